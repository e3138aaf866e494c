// The texts and colours the game window shows.
#pragma once

#include "scene/Components.h"

namespace zardavi {

inline constexpr const char* kMissileLoaded = "RAKÉTA BETÖLTVE";
inline constexpr const char* kMissileFault = "RAKÉTÁIDDAL PROBLÉMA MERÜLT FEL!";
inline constexpr const char* kGameOver = "GAME OVER";
inline constexpr const char* kPlaneDestroyed = "A GÉPED MEGSEMMISÜLT!";
inline constexpr const char* kCityTaken = "A VÁROST ELFOGLALTÁK!";
inline constexpr const char* kYouWon = "NYERTÉL";
inline constexpr const char* kCitySaved = "A VÁROS MEGMENEKÜLT!";
inline constexpr const char* kQuitHint = "Kilépés: \" q \"";

inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kWhite{255, 255, 255};

// Font sizes in points.
inline constexpr int kStatusSize = 30;
inline constexpr int kOutcomeSize = 40;

} // namespace zardavi
