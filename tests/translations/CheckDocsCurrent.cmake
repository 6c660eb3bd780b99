# Runs po4a as a translator would after the English changed, on a copy of the handbook, the
# window's manual page and their PO files, and fails naming each language whose copy then holds
# a message without its translation (new, changed or fuzzy): an English text changed without
# translating it. Usage: cmake -DPO4A=<po4a> -DMSGFMT=<msgfmt> -DROOT=<source tree> -DWORK=<dir>
#                              -P CheckDocsCurrent.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
foreach(file docs/po4a.cfg docs/handbook.md packaging/quillon.1.in)
  get_filename_component(folder "${file}" DIRECTORY)
  file(COPY "${ROOT}/${file}" DESTINATION "${WORK}/${folder}")
endforeach()
file(GLOB poFiles "${ROOT}/docs/po/*.po" "${ROOT}/docs/po/*.pot")
file(COPY ${poFiles} DESTINATION "${WORK}/docs/po")
execute_process(COMMAND "${PO4A}" --no-translations docs/po4a.cfg WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "po4a failed: ${errors}")
endif()
set(missing "")
file(GLOB copies "${WORK}/docs/po/*.po")
foreach(copy IN LISTS copies)
  execute_process(COMMAND "${MSGFMT}" --statistics -o /dev/null "${copy}" ERROR_VARIABLE statistics)
  if(statistics MATCHES "fuzzy|untranslated")
    get_filename_component(name "${copy}" NAME)
    string(STRIP "${statistics}" statistics)
    string(APPEND missing "\n  ${name}: ${statistics}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the handbook's translations are behind its English (po4a --no-translations "
                      "docs/po4a.cfg, then translate what docs/po/*.po mark):${missing}")
endif()
