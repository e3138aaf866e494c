// The fonts the game draws its texts in. They are embedded in the program, so
// the texts look the same on every machine; each font named in the game's
// design stands for one of them.
#pragma once

#include "text/Translatable.h"

#include <QString>

#include <string>

namespace zardavi {

// Leaves the desktop's fonts out altogether: the font matcher starts with an
// empty configuration, so it neither reads the desktop's font settings and
// caches (tens of milliseconds and half a megabyte at start-up) nor can fall
// back to an installed font. Call before the QApplication exists.
void useOnlyEmbeddedFonts();

// Registers the embedded fonts with the application and makes the window
// font (8 points) its default; once, after the QApplication exists. Returns
// false when one could not be loaded: the desktop's fonts then stand in, so
// that no text is left blank.
bool loadEmbeddedFonts();

// What the player is told when loadEmbeddedFonts has failed.
inline constexpr const char* kFontsNotLoaded = ZARDAVI_TEXT(
    "Fonts", "A játék saját betűtípusai nem tölthetők be, a feliratok a gép betűtípusaival jelennek meg.");

// The embedded family standing in for a design font name: "Tahoma" for the
// labels, "MS Sans Serif" for the information window, "Algerian" for its
// display title. An unknown name is returned as it is.
QString familyFor(const std::string& designName);

} // namespace zardavi
