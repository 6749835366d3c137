# vormholt-cli play --world plays a world of the data folder as the game
# does: after a clear it goes on into the next stage, it is cleared when its
# last stage is, and the world's best score and its clear go to the data
# folder's Record.rec. A stage file played on its own writes no record.
# Called with -DCLI=<vormholt-cli> -DSTAGE=<compact stage with a goal> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root/data" "${WORK}/root/user_data")

function(run_cli)
  execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY "${WORK}")
  if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${ARGN}: exit ${code}, stderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# A world of two stages; walking right clears each, Z leaves each clear display.
foreach(stage 1 2)
  run_cli(stage build "${STAGE}" -o "root/data/通常1-${stage}.stg3p432")
endforeach()
file(WRITE "${WORK}/walk.script" "96 Right\n360 Right Z\n361 Right\n760 Right Z\n761 Right\n")

run_cli(play --world 1 --root root --script walk.script --no-draw --frames 3000 --trace world.jsonl)
string(JSON result GET "${out}" result)
string(JSON stage GET "${out}" stage)
string(JSON score GET "${out}" score)
file(STRINGS "${WORK}/world.jsonl" clears REGEX "\"state\":5,")
list(LENGTH clears clearCount)
if(NOT result STREQUAL "cleared" OR NOT stage EQUAL 2 OR NOT clearCount EQUAL 2)
  message(FATAL_ERROR "the world run should clear stage 1, go on and clear stage 2 (${clearCount} clears): ${out}")
endif()

# Record.rec: the file version (4 bytes), then world n's best score at 4 n - 4
# and its cleared mark at 808 + 4 n - 4, little-endian.
function(record_value offset out_var)
  file(READ "${WORK}/root/user_data/Record.rec" bytes OFFSET ${offset} LIMIT 4 HEX)
  string(REGEX MATCHALL ".." b "${bytes}")
  list(GET b 0 b0)
  list(GET b 1 b1)
  list(GET b 2 b2)
  list(GET b 3 b3)
  math(EXPR value "0x${b3}${b2}${b1}${b0}")
  set(${out_var} ${value} PARENT_SCOPE)
endfunction()
record_value(4 best)
record_value(812 cleared)
if(NOT best EQUAL score OR NOT cleared EQUAL 1)
  message(FATAL_ERROR "Record.rec should hold world 1's score ${score} and its clear: ${best}, ${cleared}")
endif()

run_cli(play "root/data/通常1-1.stg3p432" --root root --script walk.script --no-draw)
file(GLOB marks "${WORK}/root/data/*.erc")
if(NOT out MATCHES "\"result\":\"cleared\"" OR marks)
  message(FATAL_ERROR "a stage file played to its clear writes no record: ${out} ${marks}")
endif()
