# vormholt-cli play --record writes the attempt as a replay file, and
# vormholt-cli replay plays it back to the same end: a stage played to its
# clear gives the same summary and, frame by frame, the same trace; a run
# that ends in game over saves its last attempt, whose replay ends with the
# miss. A write into a missing folder is refused.
# Called with -DCLI=<vormholt-cli> -DDATA=<golden folder> -DWORK=<scratch folder>.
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
