// The embedded fonts are the ones actually used: a missing family would fall
// back silently to some other font.
#include "screen/Fonts.h"
#include "screen/LabelFonts.h"

#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

#include <string_view>

namespace zardavi {
namespace {

TEST(EmbeddedFonts, EachDesignFontResolvesToItsEmbeddedFamily)
{
    const std::pair<const char*, const char*> rows[] = {
        {"Tahoma", "Zardavi Label"},
        {"MS Sans Serif", "Zardavi Text"},
        {"Algerian", "Zardavi Display"},
    };
    for (const auto& [design, family] : rows) {
        QFont font(familyFor(design));
        font.setPixelSize(20);
        EXPECT_EQ(QFontInfo(font).family(), family) << design;
        // Every text of the game is Hungarian.
        const QRawFont raw = QRawFont::fromFont(font);
        for (char32_t letter : std::u32string_view(U"őűŐŰáéíóöúüÁÉÍÓÖÚÜ"))
            EXPECT_TRUE(raw.supportsCharacter(letter)) << design << " lacks U+" << std::hex << unsigned(letter);
    }
}

TEST(EmbeddedFonts, TheLabelFontIsCloseToTheDesignWidths)
{
    // The design's label boxes were measured in the original 8-point font; the
    // stand-in should keep the captions within a few pixels of them.
    LabelFonts fonts;
    const QFontMetrics& m = fonts.get("Tahoma", 8).metrics;
    const std::pair<const char*, int> rows[] = {
        {"Találatok:", 47}, {"Élet:", 22}, {"Rakéta Betöltése", 82}, {"Rakéták Száma:", 77}, {"Label1", 31}};
    for (const auto& [text, width] : rows)
        EXPECT_NEAR(m.horizontalAdvance(QString::fromUtf8(text)), width, 4) << text;
    EXPECT_NEAR(m.height(), 13, 1);
}

} // namespace
} // namespace zardavi
