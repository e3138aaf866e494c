// Stands in until the rendered effects are embedded: every cue is silent.
#include "sound/SoundBank.h"

namespace zardavi {
std::span<const std::int16_t> soundFor(Cue)
{
    return {};
}
}
