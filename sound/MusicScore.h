// The game's music as its score's text (assets/music/night.score), built
// into the program (cmake/EmbeddedScore.cmake); read with readScore.
#pragma once

#include <string_view>

namespace zardavi {

std::string_view musicScore();

} // namespace zardavi
