#include "screen/Fonts.h"

#include "screen/EmbeddedData.h"

#include <QApplication>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace zardavi {

namespace {

struct EmbeddedFont {
    const char* designName;
    const char* resource;
    const char* family;
};

// Made from Debian's fonts when the game is built: DejaVu Sans Condensed comes
// close to Tahoma's width at 11 px; Liberation Sans suits small dialog text;
// Linux Libertine Display set in capitals makes a dignified stand-in for a
// decorative all-capitals face. All three have the Hungarian ő, ű, Ő and Ű.
constexpr EmbeddedFont kFonts[] = {
    {"Tahoma", ":/fonts/label.ttf", "Zardavi Label"},
    {"MS Sans Serif", ":/fonts/text.ttf", "Zardavi Text"},
    {"Algerian", ":/fonts/display.otf", "Zardavi Display"},
};

} // namespace

void useOnlyEmbeddedFonts()
{
    FcConfig* empty = FcConfigCreate();
    if (empty && !FcConfigSetCurrent(empty))
        FcConfigDestroy(empty);
}

namespace {

bool registerEmbeddedFonts()
{
    bool all = true;
    for (const EmbeddedFont& font : kFonts)
        all = QFontDatabase::addApplicationFontFromData(embeddedBytes(font.resource)) >= 0 && all;
    return all;
}

} // namespace

bool loadEmbeddedFonts()
{
    const bool all = registerEmbeddedFonts();
    if (!all) {
        // With the desktop's fonts left out, a missing font would leave its
        // texts blank: let them in again, and Qt read them afresh.
        FcConfigSetCurrent(FcInitLoadConfigAndFonts());
        QFontDatabase::removeAllApplicationFonts();
        registerEmbeddedFonts();
    }
    // Everything else (message boxes, the gauge's measurements) uses the
    // window font too, so the desktop's own fonts are never read.
    QFont windowFont(familyFor("MS Sans Serif"));
    windowFont.setPixelSize(11);
    QApplication::setFont(windowFont);
    return all;
}

QString familyFor(const std::string& designName)
{
    for (const EmbeddedFont& font : kFonts)
        if (designName == font.designName)
            return QString::fromLatin1(font.family);
    return QString::fromStdString(designName);
}

} // namespace zardavi
