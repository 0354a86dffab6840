# Runs PROGRAM with ARGS (a ;-list) followed by SCRIPT and compares standard output with
# EXPECTED. The exit status must be 2 when the expected transcript reports a syntax error,
# else 0. Runs in WORKDIR, where the script may write files.
foreach(var PROGRAM SCRIPT EXPECTED WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${PROGRAM} ${ARGS} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)

set(expected_status 0)
if(expected MATCHES "(^|\n)syntax error: ")
  set(expected_status 2)
endif()

set(failed FALSE)
if(NOT actual STREQUAL expected)
  set(failed TRUE)
  file(WRITE ${WORKDIR}/actual.out "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${WORKDIR}/actual.out OUTPUT_VARIABLE diff)
  message("transcript differs (- expected, + actual):\n${diff}")
endif()
if(NOT status STREQUAL expected_status)
  set(failed TRUE)
  message("exit status ${status}, expected ${expected_status}\nstandard error:\n${errors}")
endif()
if(failed)
  message(FATAL_ERROR "transcript test failed")
endif()
