# Refuses an include that reaches up the layers: the files of a layer may include the headers of
# their own layer and of the layers below it, nothing else of the project.
#   cmake -DROOT=<source tree> -DTABLE=<layer table> [-DSTAMP=<file>] -P check_layers.cmake
# The table sets QUORVEL_LAYERS (the layers' names) and, for each layer L, L_FOLDERS (its
# folders, relative to ROOT) and L_ALLOWED (L and every layer below it). Includes name headers
# from src/ ("model/quorvel.h"); one that names no layer's folder (a system or third-party
# header, a generated one) is not this check's business.
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

# A folder's include prefix ("src/model" is included as "model/..."), longest first, so that
# a folder nested in another layer's folder counts as its own.
set(prefixes)
foreach(layer ${QUORVEL_LAYERS})
  foreach(folder ${${layer}_FOLDERS})
    string(REGEX REPLACE "^src/" "" prefix ${folder})
    string(LENGTH ${prefix} n)
    math(EXPR n "1000 - ${n}")
    list(APPEND prefixes "${n}|${prefix}/|${layer}")
  endforeach()
endforeach()
list(SORT prefixes)

# The layer a path (an include, or a file relative to ROOT with src/ dropped) belongs to.
function(layer_of path out)
  set(${out} "" PARENT_SCOPE)
  foreach(p ${prefixes})
    string(REPLACE "|" ";" p ${p})
    list(GET p 1 prefix)
    list(GET p 2 layer)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(refused)
foreach(layer ${QUORVEL_LAYERS})
  foreach(folder ${${layer}_FOLDERS})
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(f ${files})
      string(REGEX REPLACE "^src/" "" path ${f})
      layer_of(${path} owner)
      if(NOT owner STREQUAL layer)
        continue() # in a folder nested in this one, checked with its own layer
      endif()
      file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line ${lines})
        string(REGEX MATCH "include[ \t]*[\"<]([^\">]+)[\">]" _ "${line}")
        layer_of("${CMAKE_MATCH_1}" target)
        if(target AND NOT target IN_LIST ${layer}_ALLOWED)
          string(STRIP "${line}" line)
          list(JOIN ${layer}_ALLOWED ", " may)
          list(APPEND refused "${f}: ${line}: ${layer} may include only ${may}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " text)
  message(FATAL_ERROR "includes that reach a higher layer:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
