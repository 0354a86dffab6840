# The layers of the tree, lowest first. Each layer is a target and names the layers directly
# below it; its files may include headers of its own folders and of the layers below, and the
# build refuses anything else (check_layers.cmake runs before any layer compiles).
#
#   quorvel_layer(<target> FOLDERS <folder>... [BELOW <layer target>...])
#
# Folders are relative to the source tree; a folder nested in another layer's folder belongs to
# the layer that names it.
function(quorvel_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;BELOW")
  set(allowed ${target})
  foreach(below ${arg_BELOW})
    get_property(known GLOBAL PROPERTY QUORVEL_LAYERS)
    if(NOT below IN_LIST known)
      message(FATAL_ERROR "quorvel_layer(${target}): ${below} is not a layer declared before it")
    endif()
    get_property(more GLOBAL PROPERTY QUORVEL_LAYER_${below}_ALLOWED)
    list(APPEND allowed ${more})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL APPEND PROPERTY QUORVEL_LAYERS ${target})
  set_property(GLOBAL PROPERTY QUORVEL_LAYER_${target}_FOLDERS ${arg_FOLDERS})
  set_property(GLOBAL PROPERTY QUORVEL_LAYER_${target}_ALLOWED ${allowed})
  add_dependencies(${target} quorvel_layers)
endfunction()

# The check, as a build step every layer waits for: the table of the layers declared, and a
# stamp made when no include reaches up.
function(quorvel_layers_check)
  get_property(layers GLOBAL PROPERTY QUORVEL_LAYERS)
  set(table "set(QUORVEL_LAYERS ${layers})\n")
  set(globs)
  foreach(layer ${layers})
    get_property(folders GLOBAL PROPERTY QUORVEL_LAYER_${layer}_FOLDERS)
    get_property(allowed GLOBAL PROPERTY QUORVEL_LAYER_${layer}_ALLOWED)
    string(APPEND table "set(${layer}_FOLDERS ${folders})\nset(${layer}_ALLOWED ${allowed})\n")
    foreach(folder ${folders})
      list(APPEND globs ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    endforeach()
  endforeach()
  set(table_file ${PROJECT_BINARY_DIR}/quorvel_layers.cmake)
  file(CONFIGURE OUTPUT ${table_file} CONTENT "${table}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${globs})
  set(stamp ${PROJECT_BINARY_DIR}/quorvel_layers.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DTABLE=${table_file} -DSTAMP=${stamp}
      -P ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${sources} ${table_file} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that no include reaches a higher layer"
    VERBATIM)
  add_custom_target(quorvel_layers DEPENDS ${stamp})
endfunction()
