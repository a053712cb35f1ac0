# dayloom_embed_translations(TARGET)
# Builds the string tables of resources/translations/ with Qt's lrelease and compiles them into the target.
function(dayloom_embed_translations target)
    find_program(DAYLOOM_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin REQUIRED)
    file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/dayloom_*.ts)
    set(compiled "")
    foreach(table IN LISTS tables)
        cmake_path(GET table STEM name)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm)
        add_custom_command(OUTPUT ${output}
            COMMAND ${DAYLOOM_LRELEASE} -silent -nounfinished ${table} -qm ${output}
            DEPENDS ${table} VERBATIM)
        list(APPEND compiled ${output})
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedStringTables.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source} "-DTABLES=${compiled}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedStringTables.cmake
        DEPENDS ${compiled} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedStringTables.cmake VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
