// The labels' font at the sizes the game uses, in pixels of a 96-dpi desktop,
// whatever the screen's own density: 8 pt is 11 px, 30 pt 40 px, 40 pt 53 px.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <string>

namespace zardavi {

// Points at 96 dots per inch, rounded to the nearest pixel.
constexpr int pixelsForPoints(int points) { return (points * 96 + 36) / 72; }

class LabelFonts {
public:
    struct Entry {
        QFont font;
        QFontMetrics metrics;
    };

    // The font for a label's font name and size; made once per pair.
    const Entry& get(const std::string& name, int points);

private:
    std::map<std::pair<std::string, int>, Entry> fonts_;
};

} // namespace zardavi
