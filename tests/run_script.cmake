# Runs one driver script with an empty data directory; fails when the script does.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --headless --seed 7 --data-dir ${DATA} --script ${SCRIPT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed (status ${status})")
endif()
