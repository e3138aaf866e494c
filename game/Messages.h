// The texts and colours the game window shows.
#pragma once

#include "scene/Components.h"
#include "text/Translatable.h"

namespace zardavi {

// The rules keep them as they are, in the scene and in every dump; the view
// writes them in the player's language.
//: Top left, in 30-point letters; the missile loaded.
inline constexpr const char* kMissileLoaded = ZARDAVI_TEXT("Form1", "RAKÉTA BETÖLTVE");
//: Top middle, in the labels' small letters: a missile launched while reloading.
inline constexpr const char* kMissileFault = ZARDAVI_TEXT("Form1", "RAKÉTÁIDDAL PROBLÉMA MERÜLT FEL!");
//: Top left, in 40-point letters.
inline constexpr const char* kGameOver = ZARDAVI_TEXT("Form1", "GAME OVER");
//: Under the end text, in 30-point letters from a third of the width: no wider than this.
inline constexpr const char* kPlaneDestroyed = ZARDAVI_TEXT("Form1", "A GÉPED MEGSEMMISÜLT!");
//: Under the end text, in 30-point letters from a third of the width: no wider than this.
inline constexpr const char* kCityTaken = ZARDAVI_TEXT("Form1", "A VÁROST ELFOGLALTÁK!");
//: Top left, in 40-point letters.
inline constexpr const char* kYouWon = ZARDAVI_TEXT("Form1", "NYERTÉL");
//: Under the end text, in 30-point letters from a third of the width: no wider than this.
inline constexpr const char* kCitySaved = ZARDAVI_TEXT("Form1", "A VÁROS MEGMENEKÜLT!");
inline constexpr const char* kQuitHint = ZARDAVI_TEXT("Form1", "Kilépés: \" q \"");

// Setup and a finished reload set this on Label5 again, since a win turns it green.
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kWhite{255, 255, 255};

// Font sizes in points.
inline constexpr int kStatusSize = 30;
inline constexpr int kOutcomeSize = 40;

} // namespace zardavi
