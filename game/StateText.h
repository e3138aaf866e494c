// The game window's whole state as text: every component (place, visibility,
// text and font, the gauge), the five timers and the state values.
#pragma once

#include "game/Unit1.h"

#include <string>

namespace zardavi {

std::string stateText(const TForm1& game);

} // namespace zardavi
