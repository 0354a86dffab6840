# A form in the classic look renders the same pixels on Qt Quick as on widgets: quorvel-form's
# and quorvel-quick's screenshots of one form file, compared pixel for pixel.
#   cmake -DFORM_APP=<quorvel-form> -DQUICK_APP=<quorvel-quick> -DSAME=<same_pixels>
#         -DFORM=<form file> -DOUT=<directory> -P classic_alike_test.cmake
file(MAKE_DIRECTORY ${OUT})
foreach(app FORM_APP QUICK_APP)
  file(REMOVE ${OUT}/${app}.png)
  execute_process(COMMAND ${${app}} --screenshot ${OUT}/${app}.png ${FORM}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${${app}} --screenshot failed (${rc}):\n${err}")
  endif()
endforeach()
execute_process(COMMAND ${SAME} ${OUT}/FORM_APP.png ${OUT}/QUICK_APP.png
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the pictures differ (${OUT}): ${err}")
endif()
