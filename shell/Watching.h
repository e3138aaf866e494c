// What a kept game watched again allows: p pauses and resumes it, q or
// Escape ends it, and no other key reaches the game, which plays only what
// was recorded; and what its banner says meanwhile.
#pragma once

#include "text/Translatable.h"

#include <string_view>

namespace zardavi {

enum class WatchKey { None, Pause, End };

// A key by its name alone, whatever is held with it ("P", "Esc", as
// QKeySequence spells them), and an auto-repeat does nothing.
WatchKey watchKeyOf(std::string_view key, bool autoRepeat);

// The banner: while it plays, at its end, and where the game no longer plays
// as recorded (the replay stops there). Looked up under "WatchWindow".
inline constexpr const char* kWatchBanner = ZARDAVI_TEXT("WatchWindow", "VISSZAJÁTSZÁS  ·  P: szünet  ·  Q: vége");
inline constexpr const char* kWatchOver = ZARDAVI_TEXT("WatchWindow", "A VISSZAJÁTSZÁS VÉGE  ·  Q: vége");
inline constexpr const char* kWatchDeparted = ZARDAVI_TEXT("WatchWindow", "A JÁTÉK ELTÉR A FELVÉTELTŐL  ·  Q: vége");

} // namespace zardavi
