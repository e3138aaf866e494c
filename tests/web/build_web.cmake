# Builds the page's folder and the replay tool for node with Debian's
# emscripten, into a build tree of the tests' own (not the web preset's, so
# that a test run and a player's build never share one).
#   cmake -DSOURCE=<tree> -DBINARY=<dir> -DJOBS=<n> -P build_web.cmake
set(ENV{NODE_PATH} /usr/share/nodejs)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY}
          -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
          -DCMAKE_BUILD_TYPE=Release -DZARDAVI_BUILD_BENCH=OFF
  OUTPUT_VARIABLE configured ERROR_VARIABLE configured RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the web build could not be configured (is emscripten installed?):\n${configured}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j${JOBS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the web build failed")
endif()
