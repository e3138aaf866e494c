# Builds the committed sounds of assets/sounds into the static library
# zardavi_sounds (sound/SoundBank.h): each WAV becomes an array of samples in
# the program's read-only data, so the game opens no sound file at run time.
#
# The same file, run as a script, makes one such array:
#   cmake -DWAV=<x.wav> -DNAME=<x> -DOUT=<x.cpp> -P EmbeddedSounds.cmake
# It accepts only the plain 44-byte header the synthesiser writes, for 48 kHz
# mono 16-bit PCM, so a sound saved any other way fails the build, not the game.

if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${WAV} header LIMIT 44 HEX)
  file(SIZE ${WAV} bytes)
  math(EXPR data_bytes "${bytes} - 44")
  math(EXPR data_size "${data_bytes}" OUTPUT_FORMAT HEXADECIMAL)
  # The size, as the header holds it: four bytes, least significant first.
  string(REGEX REPLACE "^0x" "" data_size ${data_size})
  string(LENGTH ${data_size} digits)
  math(EXPR pad "8 - ${digits}")
  string(REPEAT 0 ${pad} zeros)
  string(TOLOWER ${zeros}${data_size} data_size)
  string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" data_size ${data_size})
  # RIFF, WAVE, a 16-byte fmt chunk: PCM, 1 channel, 48000 Hz, 96000 bytes/s,
  # 2-byte frames, 16 bits; then the data chunk with the rest of the file.
  string(SUBSTRING "${header}" 0 8 riff)
  string(SUBSTRING "${header}" 16 64 format)
  string(SUBSTRING "${header}" 72 16 data)
  set(expected_format "57415645666d74201000000001000100" "80bb000000770100" "02001000" "64617461")
  string(CONCAT expected_format ${expected_format})
  if(NOT riff STREQUAL "52494646" OR NOT format STREQUAL expected_format OR NOT data STREQUAL "64617461${data_size}"
     OR bytes LESS 46)
    message(FATAL_ERROR "${WAV} is not a plain 48 kHz mono 16-bit PCM WAV as zardavi-synth writes them")
  endif()

  file(READ ${WAV} samples OFFSET 44 HEX)
  # Little-endian pairs of bytes into 16-bit words, sixteen to a line.
  string(REGEX REPLACE "(..)(..)" "0x\\2\\1," samples "${samples}")
  string(REGEX REPLACE "((0x....,){16})" "\\1\n" samples "${samples}")
  file(WRITE ${OUT} "// Made from ${NAME}.wav by cmake/EmbeddedSounds.cmake; do not edit.
#include <cstdint>
#include <span>

namespace zardavi::sounds {
namespace {
// The samples' bits as written; an int16_t may be read through its unsigned
// twin, so no conversion is spelt out per sample.
const std::uint16_t bits[] = {
${samples}};
} // namespace

std::span<const std::int16_t> ${NAME}()
{
    return {reinterpret_cast<const std::int16_t*>(bits), std::size(bits)};
}
} // namespace zardavi::sounds
")
  return()
endif()

set(ZARDAVI_SOUNDS missiles_launched missiles_ready enemy_fired enemy_destroyed player_hit city_saved city_fallen
    launch_refused)
set(embedded_sounds)
foreach(name IN LISTS ZARDAVI_SOUNDS)
  set(wav ${PROJECT_SOURCE_DIR}/assets/sounds/${name}.wav)
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/embedded_sounds/${name}.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DWAV=${wav} -DNAME=${name} -DOUT=${cpp} -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${wav} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Embedding the sound ${name}"
    VERBATIM)
  list(APPEND embedded_sounds ${cpp})
endforeach()

# Each sound is its own file, with its samples under the same local name: not
# to be compiled together.
set_source_files_properties(${embedded_sounds} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
add_library(zardavi_sounds STATIC ${PROJECT_SOURCE_DIR}/sound/SoundBank.cpp ${embedded_sounds})
target_include_directories(zardavi_sounds PUBLIC ${PROJECT_SOURCE_DIR})
