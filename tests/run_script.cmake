# Runs one driver script at FPS frames a second with an empty data directory;
# fails when the script does, naming the script's own line.
file(REMOVE_RECURSE ${DATA})
file(READ ${SCRIPT} body)
set(paced ${DATA}.txt)
file(WRITE ${paced} "fps ${FPS}\n${body}")
execute_process(COMMAND ${APP} --headless --seed 7 --data-dir ${DATA} --script ${paced}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(errors MATCHES "^(.*)error: line ([0-9]+):(.*)$")
  math(EXPR line "${CMAKE_MATCH_2} - 1")  # the rate is the line before the script's first
  set(errors "${CMAKE_MATCH_1}error: line ${line}:${CMAKE_MATCH_3}")
endif()
message("${errors}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed at ${FPS} frames a second (status ${status})")
endif()
