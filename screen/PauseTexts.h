// What the pause's dimming says, in plain C++: the desktop's view
// (PauseOverlay) and the page draw the same two lines.
#pragma once

#include "text/Translatable.h"

namespace zardavi {

//: Over the paused game, in 72-pixel letters.
inline constexpr const char* kPauseTitle = ZARDAVI_TEXT("PauseOverlay", "SZÜNET");
inline constexpr const char* kPauseHint = ZARDAVI_TEXT("PauseOverlay", "P: folytatás");

} // namespace zardavi
