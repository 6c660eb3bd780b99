# Runs lupdate as the update_translations target does, on copies of the .ts files in TS_DIR, and
# fails naming every text the copies then hold without a translation: a tr() text added or
# changed without running update_translations and translating it.
# Usage: cmake -DLUPDATE=<lupdate> -DSOURCES=<file listing the sources> -DTS_DIR=<dir> -DWORK=<dir>
#              -P CheckCurrent.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(GLOB tsFiles "${TS_DIR}/*.ts")
file(COPY ${tsFiles} DESTINATION "${WORK}")
file(GLOB copies "${WORK}/*.ts")
execute_process(COMMAND "${LUPDATE}" -no-obsolete -locations none "@${SOURCES}" -ts ${copies}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()

set(missing "")
foreach(copy IN LISTS copies)
  file(READ "${copy}" text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" unfinished "${text}")
  get_filename_component(name "${copy}" NAME)
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND missing "\n  ${name}: ${source}")
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "texts without a translation (cmake --build <build dir> --target "
                      "update_translations, then translate them):${missing}")
endif()
