// Why a file the game reads line by line was refused, in the player's
// language: the line it went wrong on, then what was wrong there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zardavi {

// `why` is a text marked with ZARDAVI_TEXT in `context`, with `argument`
// for its %1.
std::string lineProblem(std::size_t line, const char* context, const char* why, std::string_view argument = {});

} // namespace zardavi
