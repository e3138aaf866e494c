#pragma once

namespace zardavi {
enum class Cue { MissilesLaunched, MissilesReady, EnemyFired, EnemyDestroyed, PlayerHit, CitySaved, CityFallen, LaunchRefused };
inline constexpr int kCueCount = 8;
class CueSink { public: virtual ~CueSink() = default; virtual void cue(Cue cue) = 0; };
}
