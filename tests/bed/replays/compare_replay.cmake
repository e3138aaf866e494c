# Plays one replay script through zardavi-replay and compares what it prints
# with the expected output kept beside the script (the dumps, or with
# -DOPTION=--cues the cues).
#   cmake -DREPLAY=<tool> [-DOPTION=<option>] -DSCRIPT=<x.replay> -DEXPECTED=<x.expected> -P compare_replay.cmake
execute_process(COMMAND ${REPLAY} ${OPTION} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zardavi-replay failed (${status}) on ${SCRIPT}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(name ${SCRIPT} NAME_WE)
  set(got ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${got} "${actual}")
  execute_process(COMMAND diff -u ${EXPECTED} ${got})
  message(FATAL_ERROR "the replay of ${SCRIPT} differs from ${EXPECTED} (see the diff above; got ${got})")
endif()
