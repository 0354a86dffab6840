# The layer check on a small tree of its own: the clean tree passes; an include reaching up, in
# either spelling, one reaching from a folder into a layer nested in it, and one between two
# layers over the same lower one (as the Widgets and Qt Quick backends over the QtGui layer) are
# refused, each named by its file.
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P layers_check_test.cmake
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/table.cmake [[
set(QUORVEL_LAYERS low high top side)
set(low_FOLDERS src/low)
set(low_ALLOWED low)
set(high_FOLDERS src/high)
set(high_ALLOWED high low)
set(top_FOLDERS src/high/top)
set(top_ALLOWED top high low)
set(side_FOLDERS src/side)
set(side_ALLOWED side low)
]])
file(WRITE ${tree}/src/low/a.h "#include <vector>\n#include \"low/b.h\"\n")
file(WRITE ${tree}/src/high/c.cpp "#include \"low/a.h\"\n#include \"quorvel/version.h\"\n")
file(WRITE ${tree}/src/high/top/d.cpp
  "#include \"high/top/e.h\"\n#include \"high/c.h\"\n#include \"low/a.h\"\n")
file(WRITE ${tree}/src/side/f.cpp "#include \"side/g.h\"\n#include \"low/a.h\"\n")

function(check expect_ok)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -DTABLE=${tree}/table.cmake
                          -P ${CHECK}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "the clean tree was refused:\n${err}")
  endif()
  if(NOT expect_ok)
    if(rc EQUAL 0)
      message(FATAL_ERROR "the check passed a tree with an upward include (${ARGN})")
    endif()
    foreach(named ${ARGN})
      string(FIND "${err}" "${named}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "the refusal does not name ${named}:\n${err}")
      endif()
    endforeach()
  endif()
endfunction()

check(TRUE)

# Each planted include alone, then removed again.
foreach(row
    "src/low/bad.h|#include \"high/c.h\""
    "src/low/bad.cpp|#  include <high/top/d.h>"
    "src/high/bad.h|#include \"high/top/d.h\""
    "src/side/bad.cpp|#include \"high/c.h\""
    "src/high/bad.cpp|#include \"side/g.h\"")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 file)
  list(GET row 1 line)
  file(WRITE ${tree}/${file} "// planted\n${line}\n")
  check(FALSE ${file})
  file(REMOVE ${tree}/${file})
endforeach()
check(TRUE)
