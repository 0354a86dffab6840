# Runs PROGRAM with ARGS (a ;-list) in WORKDIR and checks that it refuses: the exit status is
# STATUS and standard error (or standard output, with IN_OUTPUT) matches the regular expression
# MESSAGE. FIFO names a FIFO made in WORKDIR first; SCRIPT_TEXT is written to WORKDIR/script.qvs.
foreach(var PROGRAM STATUS MESSAGE WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(DEFINED FIFO)
  execute_process(COMMAND mkfifo ${WORKDIR}/${FIFO} RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
  endif()
endif()
if(DEFINED SCRIPT_TEXT)
  file(WRITE ${WORKDIR}/script.qvs "${SCRIPT_TEXT}\n")
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} WORKING_DIRECTORY ${WORKDIR} TIMEOUT 60
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(where "${err}")
if(IN_OUTPUT)
  set(where "${out}")
endif()
if(NOT status STREQUAL STATUS OR NOT where MATCHES "${MESSAGE}")
  message(FATAL_ERROR "exit status ${status} (expected ${STATUS})\nstandard output:\n${out}\n"
                      "standard error:\n${err}\nexpected to match: ${MESSAGE}")
endif()
