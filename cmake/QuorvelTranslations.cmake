# Catalogues: Qt .ts sources in the tree, compiled with lrelease and embedded as resources
# under :/quorvel/i18n/<domain>_<language>.qm.
#
#   quorvel_catalogues(<out-var> DOMAIN <domain> [TS <file.ts>...])
#
# (without TS: translations/<domain>_<language>.ts of the calling folder, for each of
# QUORVEL_LANGUAGES) sets <out-var> to the generated resource source, to be compiled into the target that loads
# them; that target calls Q_INIT_RESOURCE(<domain>_i18n) once before it loads one.
#
# The lupdate run that checks every shown text is marked and in every catalogue is the test
# i18n.catalogues (tests/i18n).
set(QUORVEL_LANGUAGES de fr es ar he pseudo)
function(quorvel_catalogues out)
  cmake_parse_arguments(arg "" "DOMAIN" "TS" ${ARGN})
  if(NOT arg_DOMAIN)
    message(FATAL_ERROR "quorvel_catalogues: DOMAIN is required")
  endif()
  if(NOT arg_TS)
    foreach(language ${QUORVEL_LANGUAGES})
      list(APPEND arg_TS ${CMAKE_CURRENT_SOURCE_DIR}/translations/${arg_DOMAIN}_${language}.ts)
    endforeach()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/i18n_${arg_DOMAIN})
  file(MAKE_DIRECTORY ${dir})
  set(qms)
  set(entries)
  foreach(ts ${arg_TS})
    get_filename_component(ts ${ts} ABSOLUTE)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${dir}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND Qt6::lrelease -silent -nounfinished -removeidentical ${ts} -qm ${qm}
      DEPENDS ${ts} Qt6::lrelease
      COMMENT "Compiling catalogue ${name}" VERBATIM)
    list(APPEND qms ${qm})
    string(APPEND entries "    <file alias=\"${name}.qm\">${qm}</file>\n")
  endforeach()
  set(qrc ${dir}/${arg_DOMAIN}_i18n.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/quorvel/i18n\">\n${entries}  </qresource>\n</RCC>\n")
  set(cpp ${dir}/qrc_${arg_DOMAIN}_i18n.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt6::rcc --name ${arg_DOMAIN}_i18n --output ${cpp} ${qrc}
    DEPENDS ${qms} ${qrc} Qt6::rcc VERBATIM)
  set(${out} ${cpp} PARENT_SCOPE)
endfunction()
