# Install rules: the libraries, their headers and the CMake package Quorvel, so that a Qt
# program finds the widget with
#     find_package(Quorvel REQUIRED)
#     target_link_libraries(app PRIVATE Quorvel::quorvel_qt)
include(CMakePackageConfigHelpers)

set(QUORVEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/quorvel)
set(QUORVEL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel)

# The pictures are compiled into object libraries that linking quorvel_resources pulls in;
# Qt numbers them from 1.
set(quorvel_resource_objects)
foreach(i RANGE 1 16)
  if(TARGET quorvel_resources_resources_${i})
    list(APPEND quorvel_resource_objects quorvel_resources_resources_${i})
  endif()
endforeach()

install(TARGETS quorvel_qt quorvel_resources quorvel_core quorvel_host ${quorvel_resource_objects}
  EXPORT QuorvelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/quorvel-objects
  INCLUDES DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR})
target_include_directories(quorvel_qt PUBLIC
  $<INSTALL_INTERFACE:${QUORVEL_INSTALL_INCLUDEDIR}>)

# The headers keep their folders (host/, model/, qt/, resources/), as the code includes them.
foreach(dir host model resources)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${dir}/
    DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR}/${dir}
    FILES_MATCHING PATTERN "*.h")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/src/qt/quorvel_widget.h ${PROJECT_SOURCE_DIR}/src/qt/qt_convert.h
  DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR}/qt)
install(FILES ${PROJECT_SOURCE_DIR}/src/qt/include/QuorvelWidget
  DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR})

install(EXPORT QuorvelTargets
  NAMESPACE Quorvel::
  DESTINATION ${QUORVEL_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuorvelConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/QuorvelConfig.cmake
  INSTALL_DESTINATION ${QUORVEL_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QuorvelConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/QuorvelConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/QuorvelConfigVersion.cmake
  DESTINATION ${QUORVEL_INSTALL_CMAKEDIR})
