# Install rules: the libraries, their headers, the CMake package Quorvel and the pkg-config
# files, so that a Qt program finds the widget with
#     find_package(Quorvel 0.2 REQUIRED)
#     target_link_libraries(app PRIVATE Quorvel::quorvel_qt)
# or with `pkg-config --cflags --libs quorvel-qt`.
include(CMakePackageConfigHelpers)

set(QUORVEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/quorvel)
set(QUORVEL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvel)

set(quorvel_installed_targets quorvel_core)
if(TARGET quorvel_qt)
  list(APPEND quorvel_installed_targets quorvel_qtgui quorvel_qt)
endif()
if(TARGET quorvel_quick)
  list(APPEND quorvel_installed_targets quorvel_quick)
endif()
# Relocatable: the libraries find each other, and the programs find them, from where they lie.
file(RELATIVE_PATH quorvel_bin_to_lib /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_LIBDIR})
set_target_properties(${quorvel_installed_targets} PROPERTIES INSTALL_RPATH "$ORIGIN")
foreach(app quorvel-shell quorvel-form quorvel-quick)
  if(TARGET ${app})
    set_target_properties(${app} PROPERTIES INSTALL_RPATH "$ORIGIN/${quorvel_bin_to_lib}")
  endif()
endforeach()
install(TARGETS ${quorvel_installed_targets}
  EXPORT QuorvelTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The installed API: the core's headers in their folders, as the core includes them
# ("model/quorvel.h"), the generated <quorvel/version.h> and export macros, and the widget's
# include/quorvel (<QuorvelWidget>, <quorvel/quorvel_widget.h>).
foreach(header ${QUORVEL_CORE_HEADERS})
  get_filename_component(dir ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR}/${dir})
endforeach()
install(FILES
  ${QUORVEL_GENERATED_DIR}/version.h
  ${QUORVEL_GENERATED_DIR}/core_export.h
  DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR})
if(TARGET quorvel_qt)
  # quorvel_widget.h in include/quorvel forwards to the header in the sources; installed, the
  # header itself takes its name.
  install(FILES ${QUORVEL_GENERATED_DIR}/qt_export.h ${QUORVEL_GENERATED_DIR}/qtgui_export.h
    ${PROJECT_SOURCE_DIR}/include/quorvel/QuorvelWidget
    ${PROJECT_SOURCE_DIR}/src/qt/quorvel_widget.h ${PROJECT_SOURCE_DIR}/src/qtgui/quorvel_translations.h
    DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR})
endif()

# The QML module beside Qt's own (Debian's QML import path), found by any program that imports
# Quorvel; its plugin finds the library two folders up.
if(TARGET quorvel_quick)
  set(QUORVEL_INSTALL_QMLDIR ${CMAKE_INSTALL_LIBDIR}/qt6/qml/Quorvel)
  file(RELATIVE_PATH quorvel_qml_to_lib /prefix/${QUORVEL_INSTALL_QMLDIR} /prefix/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(quorvel_quickplugin PROPERTIES INSTALL_RPATH "$ORIGIN/${quorvel_qml_to_lib}")
  install(TARGETS quorvel_quickplugin LIBRARY DESTINATION ${QUORVEL_INSTALL_QMLDIR})
  install(FILES ${QUORVEL_QML_DIR}/Quorvel/qmldir ${QUORVEL_QML_DIR}/Quorvel/quorvel_quick.qmltypes
    DESTINATION ${QUORVEL_INSTALL_QMLDIR})
  install(FILES ${QUORVEL_GENERATED_DIR}/quick_export.h DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/src/quick/quorvel_item.h
    DESTINATION ${QUORVEL_INSTALL_INCLUDEDIR}/quick)
endif()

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

# pkg-config: relocatable, the prefix found from where the .pc file lies.
file(RELATIVE_PATH QUORVEL_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
set(pc_names quorvel-core)
if(TARGET quorvel_qt)
  list(APPEND pc_names quorvel-qt)
endif()
foreach(pc ${pc_names})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
