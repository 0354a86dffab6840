# Every source file in the tree is named in some CMakeLists.txt: the build lists its sources,
# and a file added without its line would be silently left out. A fuzz target X_fuzz.cpp is
# named by quorvel_fuzzer(X).
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/src/*.cpp ${ROOT}/apps/*.cpp ${ROOT}/tests/*.cpp ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp
  ${ROOT}/examples/*.cpp ${ROOT}/designer/*.cpp)
file(GLOB_RECURSE lists ${ROOT}/CMakeLists.txt ${ROOT}/src/CMakeLists.txt
  ${ROOT}/apps/CMakeLists.txt ${ROOT}/tests/CMakeLists.txt ${ROOT}/bench/CMakeLists.txt
  ${ROOT}/fuzz/CMakeLists.txt ${ROOT}/examples/CMakeLists.txt ${ROOT}/designer/CMakeLists.txt)
set(all "")
foreach(l ${lists})
  file(READ ${l} text)
  string(APPEND all "\n${text}")
endforeach()
set(missing)
foreach(f ${sources})
  get_filename_component(name ${f} NAME)
  string(REGEX MATCH "[/ \t\n(]${name}[ \t\n)]" hit "${all}")
  if(NOT hit AND name MATCHES "^(.*)_fuzz\\.cpp$")
    string(REGEX MATCH "quorvel_fuzzer\\(${CMAKE_MATCH_1}[ )]" hit "${all}")
  endif()
  if(NOT hit)
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "sources that no CMakeLists.txt lists:\n  ${text}")
endif()
