# Builds a one-file program with the flags pkg-config gives for quorvel-qt from the installed
# tree, runs it, and checks the version it prints.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs quorvel-qt
                OUTPUT_VARIABLE flags RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config quorvel-qt failed: ${rc}")
endif()
execute_process(COMMAND pkg-config --modversion quorvel-qt
                OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
execute_process(COMMAND ${CXX} -std=c++20 -fPIC ${SOURCE} -o ${WORK_DIR}/one ${flags}
                        -Wl,-rpath,${PREFIX}/${LIBDIR} ${link_flags}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "compiling with the pkg-config flags (${flags}) failed: ${rc}")
endif()
execute_process(COMMAND ${WORK_DIR}/one OUTPUT_VARIABLE out RESULT_VARIABLE rc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0 OR NOT out STREQUAL version OR NOT version STREQUAL "0.2.0")
  message(FATAL_ERROR "the program printed '${out}' (status ${rc}); pkg-config says ${version}")
endif()
