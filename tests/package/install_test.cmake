# Installs the build into PREFIX and checks the libraries' names and what they export.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                        --config ${CONFIG}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()

set(lib ${PREFIX}/${LIBDIR})
foreach(f libquorvel_core.so libquorvel_qt.so libquorvel_qt.so.0.2 libquorvel_qt.so.0.2.0
          libquorvel_qtgui.so libquorvel_qtgui.so.0.2
          pkgconfig/quorvel-qt.pc pkgconfig/quorvel-core.pc cmake/Quorvel/QuorvelConfig.cmake)
  if(NOT EXISTS ${lib}/${f})
    message(FATAL_ERROR "not installed: ${lib}/${f}")
  endif()
endforeach()
# The QML module beside Qt's own, with its library.
if(QUICK)
  foreach(f libquorvel_quick.so qt6/qml/Quorvel/qmldir qt6/qml/Quorvel/quorvel_quick.qmltypes
            qt6/qml/Quorvel/libquorvel_quickplugin.so)
    if(NOT EXISTS ${lib}/${f})
      message(FATAL_ERROR "not installed: ${lib}/${f}")
    endif()
  endforeach()
endif()
# The Designer plugin goes under the prefix (by default where Qt keeps its own plugins).
if(PLUGIN_DIR AND NOT EXISTS ${PREFIX}/${PLUGIN_DIR}/libquorvel_designer.so)
  message(FATAL_ERROR "the Designer plugin is not in ${PREFIX}/${PLUGIN_DIR}")
endif()
foreach(f version.h qt_export.h qtgui_export.h core_export.h QuorvelWidget quorvel_widget.h
        quorvel_translations.h model/quorvel.h host/memory/site.h)
  if(NOT EXISTS ${PREFIX}/include/quorvel/${f})
    message(FATAL_ERROR "not installed: include/quorvel/${f}")
  endif()
endforeach()
# The tree's internals are not: the widget's private headers, the containers' parts.
foreach(f qt qtgui headless automation formfile qt_convert.h)
  if(EXISTS ${PREFIX}/include/quorvel/${f})
    message(FATAL_ERROR "installed, though internal: include/quorvel/${f}")
  endif()
endforeach()

foreach(f LICENSE CHANGELOG.md)
  if(NOT EXISTS ${PREFIX}/share/doc/Quorvel/${f})
    message(FATAL_ERROR "not installed: share/doc/Quorvel/${f}")
  endif()
endforeach()
if(DOCS AND NOT EXISTS ${PREFIX}/share/doc/Quorvel/api/classQuorvelWidget.html)
  message(FATAL_ERROR "the API reference is not installed")
endif()

# The widget's public API is exported, its internals are not; the pictures and the choice of
# language are the QtGui library's, which both backends share.
function(exported lib wanted internal)
  execute_process(COMMAND nm -D -C --defined-only ${lib}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm ${lib} failed: ${rc}")
  endif()
  foreach(w ${wanted})
    string(FIND "${symbols}" "${w}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${lib} does not export ${w}")
    endif()
  endforeach()
  foreach(i ${internal})
    string(FIND "${symbols}" "${i}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${lib} exports the internal ${i}")
    endif()
  endforeach()
endfunction()
exported(${lib}/libquorvel_qt.so "QuorvelWidget::setCols(int);QuorvelWidget::staticMetaObject"
  "quorvel::qt::SceneIndex;QuorvelWidget::Private;quorvel::qt::setAnnounceHook")
exported(${lib}/libquorvel_qtgui.so
  "quorvel::resources::image(;quorvel::qt::setLanguage(QString const&)" "QuorvelWidget")
