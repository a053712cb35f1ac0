include(GNUInstallDirs)

# Where the modules lie, beside the libraries, in the build tree and in the installed package.
set(DAYLOOM_MODULE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/dayloom)
set(DAYLOOM_MODULE_INSTALL_DIRECTORY ${CMAKE_INSTALL_LIBDIR}/dayloom)

set(DAYLOOM_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <string>
    <string_view> <unordered_map> <variant> <vector>)

# dayloom_precompile(TARGET headers...)
# Precompiles the standard headers and the given ones, which must all be the system's. No two precompiled files are
# ever byte for byte the same, so the compiler cache gets a description of the contents to go by.
function(dayloom_precompile target)
    target_precompile_headers(${target} PRIVATE ${DAYLOOM_STANDARD_HEADERS} ${ARGN})
    file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${DAYLOOM_STANDARD_HEADERS} ${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${GTest_VERSION}")
endfunction()

# dayloom_add_library(NAME FOLDER [PUBLIC targets...] [PRIVATE targets...] [PRECOMPILE headers...])
# Makes the static library NAME, also known as Dayloom::NAME, from every source below FOLDER.
function(dayloom_add_library name folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        add_library(Dayloom::${name} ALIAS ${name})
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
        set_property(GLOBAL APPEND PROPERTY DAYLOOM_LIBRARIES ${name})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    add_library(Dayloom::${name} ALIAS ${name})
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/dayloom>)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    dayloom_precompile(${name} ${ARG_PRECOMPILE})
    set_property(GLOBAL APPEND PROPERTY DAYLOOM_LIBRARIES ${name})
endfunction()

# dayloom_add_module(NAME FOLDER [PRIVATE targets...] [FOR libraries...])
# Makes the module libdayloom-NAME.so from every source below FOLDER, in the lib/dayloom folder that the libraries
# load it from (UxModule). It exports its entry point alone and links none of our libraries, only what it wraps. The
# libraries FOR are built after it, so that every program that links them finds it.
function(dayloom_add_module name folder)
    cmake_parse_arguments(ARG "" "" "PRIVATE;FOR" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(dayloom-${name} MODULE ${sources})
    set_target_properties(dayloom-${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${DAYLOOM_MODULE_OUTPUT_DIRECTORY}
        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_compile_features(dayloom-${name} PRIVATE cxx_std_20)
    target_compile_definitions(dayloom-${name} PRIVATE QT_NO_KEYWORDS)
    target_include_directories(dayloom-${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(dayloom-${name} PRIVATE ${ARG_PRIVATE})
    # A module that misses a symbol must fail to build, not to load. Clang leaves the sanitizers' runtime to the
    # program that loads the module, so there the check would fail on the runtime's own symbols.
    if(NOT (DAYLOOM_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
        target_link_options(dayloom-${name} PRIVATE -Wl,--no-undefined)
    endif()
    foreach(library IN LISTS ARG_FOR)
        add_dependencies(${library} dayloom-${name})
    endforeach()
    install(TARGETS dayloom-${name} LIBRARY DESTINATION ${DAYLOOM_MODULE_INSTALL_DIRECTORY})
endfunction()
