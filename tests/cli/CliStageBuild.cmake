# Runs vormholt-cli itself: a new stage dumped and built back is the same
# file; a compact stage finds its palette file beside it from any working
# folder; a refused source exits with 1 and names the file and the key.
# Called with -DCLI=<vormholt-cli> -DWORK=<scratch folder> -DPALETTE_SOURCE=<palette source>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/src")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${code}): ${err}")
  endif()
endfunction()

run("${CLI}" stage new --width 64 -o new.stg3p432)
execute_process(COMMAND "${CLI}" stage dump new.stg3p432 OUTPUT_FILE "${WORK}/new.json" WORKING_DIRECTORY "${WORK}")
run("${CLI}" stage build new.json -o again.stg3p432)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/new.stg3p432" "${WORK}/again.stg3p432"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "dump then build changed the stage file")
endif()

run("${CLI}" palette default -o src/mine.plt3p)
file(WRITE "${WORK}/src/stage.json"
  [[{"palette": {"file": "mine.plt3p"}, "legend": {"P": {"player": true}}, "map": ["P"]}]])
run("${CLI}" stage build src/stage.json -o compact.stg3p432)
if(NOT EXISTS "${WORK}/compact.stg3p432")
  message(FATAL_ERROR "the compact stage was not written")
endif()

file(WRITE "${WORK}/bad.json" [[{"legend": {"P": {"player": {"hp": 0}}}, "map": ["P"]}]])
execute_process(COMMAND "${CLI}" stage build bad.json -o bad.stg3p432
                RESULT_VARIABLE code ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
if(NOT code EQUAL 1 OR NOT err STREQUAL "bad.json: legend.P.player.hp: 0 is outside 1..255\n" OR
   EXISTS "${WORK}/bad.stg3p432")
  message(FATAL_ERROR "a refused source gave exit code ${code} and: ${err}")
endif()

# A compact stage built over a palette given on the command line: the palette
# source and the palette file built from it give the same stage, and it is not
# the stage the built-in palette gives.
run("${CLI}" palette build "${PALETTE_SOURCE}" -o shipped.plt3p)
file(WRITE "${WORK}/src/plain.json" [[{"legend": {"P": {"player": true}, "#": {"block": 5}}, "map": ["P#"]}]])
run("${CLI}" stage build src/plain.json --palette shipped.plt3p -o over-file.stg3p432)
run("${CLI}" stage build src/plain.json --palette "${PALETTE_SOURCE}" -o over-source.stg3p432)
run("${CLI}" stage build src/plain.json -o over-builtin.stg3p432)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/over-file.stg3p432" "${WORK}/over-source.stg3p432"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the palette file and its source gave different stages")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/over-file.stg3p432" "${WORK}/over-builtin.stg3p432"
                RESULT_VARIABLE differ)
if(differ EQUAL 0)
  message(FATAL_ERROR "--palette made no difference")
endif()
execute_process(COMMAND "${CLI}" stage build src/plain.json --palette missing.json -o none.stg3p432
                RESULT_VARIABLE code ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
if(NOT code EQUAL 1 OR NOT err STREQUAL "cannot open missing.json\n" OR EXISTS "${WORK}/none.stg3p432")
  message(FATAL_ERROR "a missing palette gave exit code ${code} and: ${err}")
endif()
