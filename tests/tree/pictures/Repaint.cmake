# Runs the painter into a scratch directory and compares every picture, at
# both scales, with the committed one, byte for byte.
#   cmake -DPAINTER=<exe> -DASSETS=<dir> -DOUT=<dir> -P Repaint.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${PAINTER}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zardavi-painter failed: ${status}")
endif()

set(stale "")
set(names "")
foreach(suffix "" "@2x")
  foreach(base background.jpg player.png enemy.png projectile.png
               blast1.png blast2.png blast3.png blast4.png blast5.png)
    string(REGEX REPLACE "\\.(jpg|png)$" "${suffix}.\\1" name "${base}")
    list(APPEND names "${name}")
  endforeach()
endforeach()
foreach(name IN LISTS names)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ASSETS}/${name}" "${OUT}/${name}"
                  RESULT_VARIABLE differ)
  if(differ)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "assets/ differs from a fresh painting: ${stale}; run zardavi-painter and commit")
endif()
