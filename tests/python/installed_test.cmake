# Installs the build into a scratch prefix and imports the Python package from there alone.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
                        --config ${CONFIG}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
set(site ${WORK_DIR}/${SITE_DIR})
foreach(module ${MODULES})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${site} ${PYTHON} -c
      "import ${module}, os; f = ${module}.__file__; assert f.startswith('${site}'), f"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${module} does not import from ${site}: ${rc}")
  endif()
endforeach()
# A control built from the installed package works.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${site} ${PYTHON} -c
    "import quorvel; assert quorvel.__version__ == '${VERSION}', quorvel.__version__; from quorvel.core import Control; c = Control(); c.put('Cols', 3); assert c.get('Cols') == 3; maps = open('/proc/self/maps').read(); assert '${WORK_DIR}/lib/libquorvel_core.so' in maps, 'not the installed library'"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed quorvel.core does not work: ${rc}")
endif()
