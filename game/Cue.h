// The things the rules do that a player should hear. The rules only name them;
// whoever listens (the sound, the replay bed) decides what they sound like.
#pragma once

namespace zardavi {

enum class Cue { MissilesLaunched, MissilesReady, EnemyFired, EnemyDestroyed, PlayerHit, CitySaved, CityFallen, LaunchRefused };
inline constexpr int kCueCount = 8;

class CueSink {
public:
    virtual ~CueSink() = default;
    virtual void cue(Cue cue) = 0;
};

} // namespace zardavi
