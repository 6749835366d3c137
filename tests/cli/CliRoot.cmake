# Every command that reads a file takes --root the same way: run from another
# folder, a relative name under the data folder is found there, and a name
# found nowhere is refused naming both places looked at.
# Called with -DCLI=<vormholt-cli> -DGAME=<the generated data folder> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Each row: a command and its arguments, with @FILE@ for the file it reads,
# then | and that file's name in the data folder.
set(rows
  "stage dump @FILE@|data/通常1-1.stg3p432"
  "stage convert @FILE@ -o ${WORK}/converted.stg3p432|data/通常1-1.stg3p432"
  "palette dump @FILE@|user_data/plt3/default.plt3p"
  "palette build @FILE@ -o ${WORK}/built.plt3p|user_data/plt3/default.plt3p"
  "bitmap @FILE@ -o ${WORK}/picture.png|bmp/Accessory.bmp"
  "play @FILE@ --frames 2 --no-draw|data/通常1-1.stg3p432"
  "text abc -o ${WORK}/text.png|")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^([^|]*)\\|(.*)$" _ "${row}")
  separate_arguments(parts UNIX_COMMAND "${CMAKE_MATCH_1}")
  set(file "${CMAKE_MATCH_2}")
  string(REPLACE "@FILE@" "${file}" found "${parts}")
  execute_process(COMMAND "${CLI}" ${found} --root "${GAME}" RESULT_VARIABLE code ERROR_VARIABLE err
                  OUTPUT_QUIET WORKING_DIRECTORY "${WORK}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${found} --root: exit ${code}: ${err}")
  endif()
  if(file STREQUAL "")
    continue()
  endif()
  string(REPLACE "@FILE@" "none/${file}" missing "${parts}")
  execute_process(COMMAND "${CLI}" ${missing} --root "${GAME}" RESULT_VARIABLE code ERROR_VARIABLE err
                  OUTPUT_QUIET WORKING_DIRECTORY "${WORK}")
  if(NOT code EQUAL 1 OR NOT err MATCHES "none/${file} does not exist \\(looked for ${WORK}/none/.* and ${GAME}/none/")
    message(FATAL_ERROR "${missing} --root: exit ${code}: ${err}")
  endif()
endforeach()
