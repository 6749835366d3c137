# vormholt-cli play --record writes the attempt as a replay file, and
# vormholt-cli replay plays it back to the same end: a stage played to its
# clear gives the same summary and, frame by frame, the same trace; a run
# that ends in game over saves its last attempt, whose replay ends with the
# miss. A write into a missing folder is refused. A replay of a stage whose
# sign stops play with a message ends by itself: nobody presses Z, so the
# message closes after its wait, unless a script is given to close it.
# Called with -DCLI=<vormholt-cli> -DDATA=<golden folder> -DWORK=<scratch folder>
# -DGAME=<the generated data folder> -DCLEAR=<the first built-in stage's clear script>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")

function(run_cli)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY "${WORK}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${code}, stderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# record(<stage> <script> <frames> <expected result>): plays with --record.
function(record name script frames result)
  run_cli(stage build "${DATA}/${name}.json" -o ${name}.stg3p432)
  run_cli(play ${name}.stg3p432 --root root --script "${script}" --frames ${frames} --no-draw
          --trace-objects --trace ${name}.play.jsonl --record ${name}.rpl3p432)
  if(NOT out MATCHES "\"result\":\"${result}\"")
    message(FATAL_ERROR "${name}: played ${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

record(characters-alive "${DATA}/characters-alive.script" 1100 cleared)
set(played "${out}")
run_cli(replay characters-alive.rpl3p432 --root root --no-draw --trace-objects --trace replay.jsonl)
string(REGEX REPLACE "\"frames\":[0-9]+," "" played "${played}")
string(REGEX REPLACE "\"frames\":[0-9]+," "" out "${out}")
if(NOT played STREQUAL out)
  message(FATAL_ERROR "played ${played}replayed ${out}")
endif()
file(READ "${WORK}/characters-alive.play.jsonl" trace)
file(READ "${WORK}/replay.jsonl" replayed)
if(NOT trace STREQUAL replayed)
  message(FATAL_ERROR "the replay's trace differs from the play's")
endif()

file(WRITE "${WORK}/walk.script" "# walk right into the pit, again after each miss\n96 Right\n")
record(fall-out "${WORK}/walk.script" 2000 gameover)
run_cli(replay fall-out.rpl3p432 --root root --no-draw)
if(NOT out MATCHES "\"result\":\"missed\",\"misses\":1,")
  message(FATAL_ERROR "the last attempt's replay: ${out}")
endif()

execute_process(COMMAND "${CLI}" play fall-out.stg3p432 --root root --frames 10 --no-draw --record no/such/r.rpl3p432
                RESULT_VARIABLE code ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
if(NOT code EQUAL 1 OR NOT err MATCHES "r.rpl3p432")
  message(FATAL_ERROR "a replay that cannot be written: exit ${code}, stderr: ${err}")
endif()

# The first built-in stage stops at its first sign until the message closes.
set(signed "${GAME}/data/通常1-1.stg3p432")
run_cli(play "${signed}" --root "${GAME}" --script "${CLEAR}" --no-draw --record signed.rpl3p432)
set(played "${out}")
execute_process(COMMAND "${CLI}" replay signed.rpl3p432 --root "${GAME}" --no-draw TIMEOUT 120
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err WORKING_DIRECTORY "${WORK}")
string(JSON frames GET "${out}" frames)
string(JSON playedFrames GET "${played}" frames)
math(EXPR waited "${frames} - ${playedFrames}")
if(NOT code EQUAL 0 OR NOT out MATCHES "\"result\":\"cleared\"" OR waited LESS 100 OR waited GREATER 130)
  message(FATAL_ERROR "a replay through a sign: exit ${code}, ${out}${err}(played ${played})")
endif()
run_cli(replay signed.rpl3p432 --root "${GAME}" --no-draw --script "${CLEAR}")
if(NOT out STREQUAL played)
  message(FATAL_ERROR "the script that closed the sign in play closes it in the replay: ${out} against ${played}")
endif()
