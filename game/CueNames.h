// The cues by name, as the replay tool lists them and the tests print them.
#pragma once

#include "game/Cue.h"

#include <array>
#include <string_view>

namespace zardavi {

inline constexpr std::array<std::string_view, kCueCount> kCueNames = {
    "MissilesLaunched", "MissilesReady", "EnemyFired", "EnemyDestroyed",
    "PlayerHit",        "CitySaved",     "CityFallen", "LaunchRefused",
};

inline constexpr std::string_view cueName(Cue cue)
{
    return kCueNames[static_cast<std::size_t>(cue)];
}

} // namespace zardavi
