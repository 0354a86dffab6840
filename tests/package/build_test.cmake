# Configures SOURCE_DIR against the installed tree in PREFIX (or, with QUORVEL_SOURCE_DIR, with
# the project's sources included by add_subdirectory), builds it, and runs RUN from the build
# (the program, then its arguments, separated by |).
file(REMOVE_RECURSE ${WORK_DIR})
if(NOT DEFINED BUILD_TYPE)
  set(BUILD_TYPE ${CONFIG})
endif()
set(args -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G Ninja "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    -DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS} -DCMAKE_SHARED_LINKER_FLAGS=${LINK_FLAGS})
if(QUORVEL_SOURCE_DIR)
  list(APPEND args -DQUORVEL_SOURCE_DIR=${QUORVEL_SOURCE_DIR} -DBUILD_SHARED_LIBS=OFF
       -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
else()
  list(APPEND args -DCMAKE_PREFIX_PATH=${PREFIX})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring ${SOURCE_DIR} failed: ${rc}")
endif()
# Two jobs, as the test declares to ctest: several of these run beside the rest of the suite.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 2 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building ${SOURCE_DIR} failed: ${rc}")
endif()
string(REPLACE "|" ";" RUN "${RUN}")
list(POP_FRONT RUN program)
execute_process(COMMAND ${WORK_DIR}/build/${program} ${RUN} RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${program}, built from ${SOURCE_DIR}, failed: ${rc}")
endif()
