# Installs the libraries, their public headers and a package, so that a host can say find_package(Dayloom) and
# link Dayloom::Dayloom with no source tree. Images are compiled into the libraries.
include(CMakePackageConfigHelpers)

get_property(libraries GLOBAL PROPERTY DAYLOOM_LIBRARIES)
install(TARGETS ${libraries} EXPORT DayloomTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(tree IN ITEMS platform/ Dayloom)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${tree} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/dayloom
        FILES_MATCHING PATTERN "*.h" PATTERN "*Private.h" EXCLUDE)
endforeach()

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/Dayloom)
install(EXPORT DayloomTargets NAMESPACE Dayloom:: DESTINATION ${package})
configure_package_config_file(cmake/DayloomConfig.cmake.in DayloomConfig.cmake INSTALL_DESTINATION ${package})
write_basic_package_version_file(DayloomConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/DayloomConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/DayloomConfigVersion.cmake
    DESTINATION ${package})
