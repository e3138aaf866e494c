/*
 * Builds a label font with its metrics on first request and keeps both, keyed by name and point
 * size.
 */
#include "screen/LabelFonts.h"

#include "screen/Fonts.h"

namespace zardavi {

const LabelFonts::Entry& LabelFonts::get(const std::string& name, int points)
{
    const auto key = std::make_pair(name, points);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        QFont font(familyFor(name));
        font.setPixelSize(pixelsForPoints(points));
        font.setStyleStrategy(QFont::PreferAntialias);
        found = fonts_.emplace(key, Entry{font, QFontMetrics(font)}).first;
    }
    // A map does not move its entries, so this reference survives later insertions.
    return found->second;
}

} // namespace zardavi
