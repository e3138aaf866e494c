// The scale Qt is told to draw at through the environment, checked before
// Qt reads it. Qt takes any positive number it can read: at 0, nan or inf it
// never shows a window and says nothing, and at 1000 it makes the largest
// window X allows and gigabytes of memory behind it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

inline constexpr double kLeastScaleFactor = 0.25;
inline constexpr double kGreatestScaleFactor = 8;

// The factor TEXT gives, when it is a finite number from 0.25 to 8 (with
// white space around it, as Qt allows).
std::optional<double> saneScaleFactor(std::string_view text);

// QT_SCREEN_SCALE_FACTORS: factors separated by ';', each for the screen in
// that place or, as NAME=FACTOR, for the screen of that name.
// Qt draws a screen at the two factors multiplied, so an entry is kept only
// where its product with `scale` (QT_SCALE_FACTOR's, 1 when unset) is at
// most `largest` (8, or less on a small screen): at 8 and 8, each sane
// alone, the game took 4 GB in 15 s.
struct ScreenScaleFactors {
    // The sane entries, as they were written; empty when none is.
    std::string kept;
    // The others, separated by ", "; empty when all are sane.
    std::string refused;
    // Those sane alone but too large times `scale`, separated by ", ".
    std::string tooLarge;
};
ScreenScaleFactors checkScreenScaleFactors(std::string_view value, double scale = 1,
                                           double largest = kGreatestScaleFactor);

// A screen's size in device pixels.
struct ScreenPixels {
    int width = 0;
    int height = 0;
};

// The largest scale at which the game's 1024 × 768 window fits SCREEN (at
// least 1: a small screen is no matter of scale), and never more than 8.
double largestScaleFor(std::optional<ScreenPixels> screen);

// Takes a QT_SCALE_FACTOR or a QT_SCREEN_SCALE_FACTORS entry that is not
// sane out of the environment, or one that (with the other) would make the
// window larger than SCREEN, with one line for each reason each of the two
// had, so that Qt draws as if it had never been set.
void refuseBadScaleFactors(std::optional<ScreenPixels> screen = {});

} // namespace zardavi
