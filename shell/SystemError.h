// A system call's error in the player's language: the game's own words for
// those a player meets (a missing file, a full disk, no permission); any
// other as the C library's English text, with its number. Never a
// translation in a script the embedded fonts lack.
#pragma once

#include <string>

namespace zardavi {

std::string systemErrorText(int error);

} // namespace zardavi
