/*
 * Maps each cue to the samples built into the program, one function per effect.
 */
#include "sound/SoundBank.h"

// Each defined in a file made from assets/sounds/<name>.wav when the program
// is built (cmake/EmbeddedSounds.cmake).
namespace zardavi::sounds {
// These names must match the generated definitions; a mismatch shows only when the program is
// linked.
std::span<const std::int16_t> missiles_launched();
std::span<const std::int16_t> missiles_ready();
std::span<const std::int16_t> enemy_fired();
std::span<const std::int16_t> enemy_destroyed();
std::span<const std::int16_t> player_hit();
std::span<const std::int16_t> city_saved();
std::span<const std::int16_t> city_fallen();
std::span<const std::int16_t> launch_refused();
} // namespace zardavi::sounds

namespace zardavi {

std::span<const std::int16_t> soundFor(Cue cue)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a cue added without its sound.
    switch (cue) {
    case Cue::MissilesLaunched: return sounds::missiles_launched();
    case Cue::MissilesReady: return sounds::missiles_ready();
    case Cue::EnemyFired: return sounds::enemy_fired();
    case Cue::EnemyDestroyed: return sounds::enemy_destroyed();
    case Cue::PlayerHit: return sounds::player_hit();
    case Cue::CitySaved: return sounds::city_saved();
    case Cue::CityFallen: return sounds::city_fallen();
    case Cue::LaunchRefused: return sounds::launch_refused();
    }
    // Reached only by a value that no case names.
    return {};
}

} // namespace zardavi
