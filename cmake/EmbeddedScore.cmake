# Builds the music's score (assets/music/night.score) into the static library
# zardavi_score (sound/MusicScore.h): its text becomes an array of bytes in
# the program's read-only data, so the game opens no file for it, and the
# web page reads the same text. What the text says is checked when it is
# read (sound/Score.h); here only that it is no longer than a score may be.
#
# The same file, run as a script, makes the array:
#   cmake -DSCORE=<x.score> -DOUT=<x.cpp> -DMAX_BYTES=<n> -P EmbeddedScore.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  file(SIZE ${SCORE} bytes)
  if(bytes GREATER MAX_BYTES OR bytes EQUAL 0)
    message(FATAL_ERROR "${SCORE}: ${bytes} bytes, where a score holds 1 to ${MAX_BYTES}")
  endif()
  file(READ ${SCORE} text HEX)
  string(REGEX REPLACE "(..)" "0x\\1," text "${text}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" text "${text}")
  file(WRITE ${OUT} "// Made from ${SCORE} by cmake/EmbeddedScore.cmake; do not edit.
#include \"sound/MusicScore.h\"

namespace zardavi {
namespace {
const char text[] = {
${text}};
} // namespace

std::string_view musicScore()
{
    return {text, sizeof text};
}
} // namespace zardavi
")
  return()
endif()

# sound/Score.h's kMaxScoreBytes.
set(score ${PROJECT_SOURCE_DIR}/assets/music/night.score)
set(score_cpp ${CMAKE_CURRENT_BINARY_DIR}/embedded_score/night.cpp)
add_custom_command(OUTPUT ${score_cpp}
  COMMAND ${CMAKE_COMMAND} -DSCORE=${score} -DOUT=${score_cpp} -DMAX_BYTES=65536 -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${score} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Embedding the music's score"
  VERBATIM)
add_library(zardavi_score STATIC ${score_cpp})
target_include_directories(zardavi_score PUBLIC ${PROJECT_SOURCE_DIR})
