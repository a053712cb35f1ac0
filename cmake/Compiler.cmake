set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# One setting for libraries and programs alike, so that they can share precompiled headers.
add_compile_options(-fPIC -fno-semantic-interposition)

# Records are filled with designated initialisers that name only the fields they change.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Wsuggest-override)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # Optimising g++ 12 reports these inside std::string and std::optional for correct code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
if(DAYLOOM_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(DAYLOOM_SANITIZERS)
    add_compile_options(-fsanitize=${DAYLOOM_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${DAYLOOM_SANITIZERS})
endif()

find_program(DAYLOOM_CCACHE ccache)
if(DAYLOOM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths let several checkouts share one cache; the rest is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${DAYLOOM_CCACHE})
endif()

find_program(DAYLOOM_MOLD mold)
if(DAYLOOM_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
