// A system call's error in words any font of the game can show: the C
// locale's English text, never a translation in a script the embedded fonts
// lack.
#pragma once

#include <string>

namespace zardavi {

std::string systemErrorText(int error);

} // namespace zardavi
