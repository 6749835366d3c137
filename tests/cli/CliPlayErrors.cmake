# vormholt-cli play refuses what it cannot use with exit code 1 and a message
# naming the problem: a missing stage file, a bad input script line, a trace
# file that cannot be written. A good run exits with 0 and prints its summary.
# With the game's data folder the drawing pass saves the asked-for pictures.
# Called with -DCLI=<vormholt-cli> -DSTAGE=<compact stage> -DWORK=<scratch folder>
# -DGAME=<the generated data folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/root")
execute_process(COMMAND "${CLI}" stage build "${STAGE}" -o "${WORK}/s.stg3p432" RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "stage build failed")
endif()
file(WRITE "${WORK}/bad.script" "0 Right\n5 NoSuchKey\n")
file(WRITE "${WORK}/good.script" "0 Right\n")

# expect(<exit code> <stderr regex> args...)
function(expect want pattern)
  execute_process(COMMAND "${CLI}" play ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY "${WORK}")
  if(NOT code EQUAL want OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "play ${ARGN}: exit ${code}, stderr: ${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

expect(1 "missing.stg3p432 does not exist \\(looked for .*/missing.stg3p432 and .*/root/missing.stg3p432\\)" missing.stg3p432 --root root)
expect(1 "bad.script: line 2: " s.stg3p432 --root root --script bad.script)
expect(1 "cannot write no/such/folder/t.jsonl" s.stg3p432 --root root --frames 3 --no-draw
       --trace no/such/folder/t.jsonl)
expect(1 "cannot load the game's pictures from " s.stg3p432 --root root --frames 3)
expect(1 "--screenshot needs the drawing pass" s.stg3p432 --root root --frames 3 --no-draw --screenshot 1:a.png)
expect(0 "^$" s.stg3p432 --root "${GAME}" --script good.script --frames 40 --screenshot 30:shot.png)
if(NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "no picture of frame 30")
endif()
expect(0 "^timedemo: 120 frames in .* frames per second\n$" s.stg3p432 --root root --script good.script --frames 120
       --timedemo --no-draw)
if(NOT out MATCHES "^{\"frames\":120,\"state\":2,\"result\":\"running\",\"misses\":0,\"lives\":2,")
  message(FATAL_ERROR "unexpected summary: ${out}")
endif()
