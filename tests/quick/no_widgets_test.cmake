# A Qt Quick program with the control needs no Qt Widgets: neither the library, the QML plugin
# nor the programs of LIBRARY (a list) name libQt6Widgets, directly (NEEDED) or through what they
# load (ldd), and a QGuiApplication program that imports Quorvel draws its window without the
# dynamic loader ever opening it, while it does open the plugin.
#   cmake -DLIBRARY=<libquorvel_quick.so>[;<program>...] -DPLUGIN=<libquorvel_quickplugin.so>
#         -DPROGRAM=<QML program> -DSHOT=<png> -P no_widgets_test.cmake
foreach(lib ${LIBRARY} ${PLUGIN})
  execute_process(COMMAND readelf -d ${lib} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT dynamic MATCHES "NEEDED")
    message(FATAL_ERROR "readelf -d ${lib} failed (${rc}):\n${dynamic}")
  endif()
  if(dynamic MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${lib} needs libQt6Widgets:\n${dynamic}")
  endif()
  execute_process(COMMAND ldd ${lib} OUTPUT_VARIABLE loaded RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT loaded MATCHES "libQt6Quick|libQt6Qml")
    message(FATAL_ERROR "ldd ${lib} failed (${rc}):\n${loaded}")
  endif()
  if(loaded MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${lib} brings in libQt6Widgets:\n${loaded}")
  endif()
endforeach()

file(REMOVE ${SHOT})
set(ENV{LD_DEBUG} files)
execute_process(COMMAND ${PROGRAM} --screenshot ${SHOT}
                RESULT_VARIABLE rc ERROR_VARIABLE trace OUTPUT_QUIET TIMEOUT 60)
unset(ENV{LD_DEBUG})
if(NOT rc EQUAL 0 OR NOT EXISTS ${SHOT})
  message(FATAL_ERROR "${PROGRAM} --screenshot ${SHOT} failed (${rc})")
endif()
get_filename_component(plugin_name ${PLUGIN} NAME)
string(FIND "${trace}" "${plugin_name}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} never loaded ${plugin_name}: the check proves nothing")
endif()
string(REGEX MATCH "file=[^\n]*libQt6Widgets[^\n]*" widgets "${trace}")
if(widgets)
  message(FATAL_ERROR "${PROGRAM} loaded Qt Widgets: ${widgets}")
endif()
