# Runs the painter into a scratch directory and compares every picture with
# the committed one, byte for byte.
#   cmake -DPAINTER=<exe> -DASSETS=<dir> -DOUT=<dir> -P Repaint.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${PAINTER}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zardavi-painter failed: ${status}")
endif()

set(stale "")
foreach(name background.jpg player.png enemy.png projectile.png
             blast1.png blast2.png blast3.png blast4.png blast5.png)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ASSETS}/${name}" "${OUT}/${name}"
                  RESULT_VARIABLE differ)
  if(differ)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "assets/ differs from a fresh painting: ${stale}; run zardavi-painter and commit")
endif()
