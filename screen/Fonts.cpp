#include "screen/Fonts.h"

#include <QFontDatabase>

namespace zardavi {

namespace {

struct EmbeddedFont {
    const char* designName;
    const char* resource;
    const char* family;
};

// DejaVu Sans Condensed comes close to Tahoma's width at 11 px; Liberation
// Sans suits small dialog text; Linux Libertine Display set in capitals makes
// a dignified stand-in for a decorative all-capitals face. All three have the
// Hungarian ő, ű, Ő and Ű.
constexpr EmbeddedFont kFonts[] = {
    {"Tahoma", ":/fonts/DejaVuSansCondensed.ttf", "DejaVu Sans Condensed"},
    {"MS Sans Serif", ":/fonts/LiberationSans-Regular.ttf", "Liberation Sans"},
    {"Algerian", ":/fonts/LinLibertine_DR.otf", "Linux Libertine Display O"},
};

} // namespace

bool loadEmbeddedFonts()
{
    bool all = true;
    for (const EmbeddedFont& font : kFonts)
        all = QFontDatabase::addApplicationFont(QString::fromLatin1(font.resource)) >= 0 && all;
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
