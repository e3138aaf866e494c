// The game's eight effects, described.
#pragma once

#include "Effect.h"

#include <vector>

namespace synth {

std::vector<Effect> gameEffects();

} // namespace synth
