/*
 * Vets the two scale variables Qt reads from the environment, QT_SCALE_FACTOR and
 * QT_SCREEN_SCALE_FACTORS, and takes out values that do not parse, lie out of range or would make
 * the window larger than the screen. The general factor is settled first, because each per-screen
 * factor is then judged by its product with whatever general factor is left. Parsing and sorting
 * work on plain strings; only refuseBadScaleFactors touches the environment and stderr. It has to
 * run before Qt reads these variables.
 */
#include "desktop/ScaleFactors.h"

#include "text/Translation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zardavi {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    // Both positions are indices, hence the + 1: "  2 " has first and last at 2, so one character
    // is kept.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

constexpr char kWhy[] = "not a number from 0.25 to 8";

// A value as the line shows it: on that one line, and not too long.
std::string shown(std::string_view value)
{
    constexpr std::size_t kLongest = 40;
    std::string text;
    // The cast keeps UTF-8 bytes from 0x80 up: as a signed char they would be negative and turn
    // into '?'.
    for (const char c : value.substr(0, kLongest))
        text += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (value.size() > kLongest)
        text += "...";
    return text;
}

} // namespace

std::optional<double> saneScaleFactor(std::string_view text)
{
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus. A lone "+" becomes empty here and is refused
    // below.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    // Parsing must use up the whole text, so "2x" and "1,5" are refused. NaN needs the finiteness
    // test, since it compares false with both bounds.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(factor)
        || factor < kLeastScaleFactor || factor > kGreatestScaleFactor)
        return std::nullopt;
    return factor;
}

ScreenScaleFactors checkScreenScaleFactors(std::string_view value, double scale, double largest)
{
    ScreenScaleFactors checked;
    while (!value.empty()) {
        const std::size_t semicolon = value.find(';');
        const std::string_view entry = value.substr(0, semicolon);
        // Without the npos case, npos + 1 would wrap to 0 and the loop would never end.
        value = semicolon == std::string_view::npos ? std::string_view() : value.substr(semicolon + 1);
        // An empty entry (after a last ';', say) Qt passes over, and so do we.
        if (trimmed(entry).empty())
            continue;
        const std::size_t equals = entry.rfind('=');
        const std::string_view factor = equals == std::string_view::npos ? entry : entry.substr(equals + 1);
        const std::optional<double> sane = saneScaleFactor(factor);
        const bool fits = sane && *sane * scale <= largest;
        // Unparsable entries go to refused, sane ones over the limit to tooLarge. With scale 2 and
        // largest 2.5, "HDMI-1=1.5" gives 3 and is too large.
        std::string& into = fits ? checked.kept : sane ? checked.tooLarge : checked.refused;
        // Kept entries are joined with ';' so that they can go straight back into the variable;
        // the other two lists are only shown.
        if (!into.empty())
            into += fits ? ";" : ", ";
        into += entry;
    }
    return checked;
}

double largestScaleFor(std::optional<ScreenPixels> screen)
{
    if (!screen)
        return kGreatestScaleFactor;
    // The tighter side decides: 2560 x 1440 gives min(2.5, 1.875) = 1.875. On a screen smaller
    // than 1024 x 768 the clamp raises the limit to 1, so factor 1 always passes.
    const double fits = std::min(screen->width / 1024.0, screen->height / 768.0);
    return std::clamp(fits, 1.0, kGreatestScaleFactor);
}

void refuseBadScaleFactors(std::optional<ScreenPixels> screen)
{
    const double largest = largestScaleFor(screen);
    const auto say = [](const std::string& line) { std::fprintf(stderr, "zardavi: %s\n", line.c_str()); };
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); factor && !trimmed(factor).empty()) {
        const std::optional<double> sane = saneScaleFactor(factor);
        if (!sane) {
            say(withArguments(translated("ScaleFactors", "a QT_SCALE_FACTOR értéke nem használható, a játék nélküle indul "
                                                         "(QT_SCALE_FACTOR=%1 ignored: %2)"),
                              {shown(factor), kWhy}));
            ::unsetenv("QT_SCALE_FACTOR");
        } else if (*sane > largest) {
            // Reached only with a known screen: without one, largest is the greatest factor
            // saneScaleFactor lets through.
            say(withArguments(
                translated("ScaleFactors", "a QT_SCALE_FACTOR mellett a játék ablaka nagyobb volna a képernyőnél, "
                                           "a játék nélküle indul (QT_SCALE_FACTOR=%1 ignored: the window would be "
                                           "larger than the screen's %2 pixels)"),
                {shown(factor), std::to_string(screen->width) + " × " + std::to_string(screen->height)}));
            ::unsetenv("QT_SCALE_FACTOR");
        }
    }
    const char* factors = std::getenv("QT_SCREEN_SCALE_FACTORS");
    if (!factors)
        return;
    // Read again, as the variable may have been removed above; missing or blank, it counts as 1.
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    const ScreenScaleFactors checked =
        checkScreenScaleFactors(factors, scale ? saneScaleFactor(scale).value_or(1) : 1, largest);
    if (!checked.refused.empty())
        say(withArguments(translated("ScaleFactors", "a QT_SCREEN_SCALE_FACTORS nem használható elemei kimaradnak "
                                                     "(QT_SCREEN_SCALE_FACTORS: %1 ignored: %2)"),
                          {shown(checked.refused), kWhy}));
    if (!checked.tooLarge.empty()) {
        char most[16];
        std::snprintf(most, sizeof most, "%g", largest);
        say(withArguments(translated("ScaleFactors", "a QT_SCREEN_SCALE_FACTORS túl nagy elemei a QT_SCALE_FACTOR "
                                                     "mellett kimaradnak (QT_SCREEN_SCALE_FACTORS: %1 ignored: "
                                                     "times QT_SCALE_FACTOR=%2, more than %3)"),
                          {shown(checked.tooLarge), shown(scale ? scale : "1"), most}));
    }
    if (checked.refused.empty() && checked.tooLarge.empty())
        return;
    if (checked.kept.empty())
        ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    else
        ::setenv("QT_SCREEN_SCALE_FACTORS", checked.kept.c_str(), 1);
}

} // namespace zardavi
