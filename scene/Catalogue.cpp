#include "scene/Catalogue.h"

#include "text/Translatable.h"

namespace zardavi {

namespace {
constexpr auto P = ComponentKind::Picture;
constexpr auto L = ComponentKind::Label;
constexpr auto G = ComponentKind::Gauge;
constexpr auto none = PictureId::Background; // unused by labels and the gauge
} // namespace

// The labels' captions are the game's own texts; the view writes them in the
// player's language, where a translation must fit the caption's box (its
// width here, in the label's font).
const std::array<CatalogueEntry, kComponentCount> kCatalogue{{
    {"Image1", P, {0, 0, 1024, 768}, PictureId::Background, nullptr},
    {"Image2", P, {480, 592, 73, 81}, PictureId::PlayerPlane, nullptr},
    {"Image4", P, {528, 616, 17, 17}, PictureId::Projectile, nullptr},   // right missile
    {"Image5", P, {488, 616, 17, 17}, PictureId::Projectile, nullptr},   // left missile
    {"Label1", L, {624, 8, 31, 13}, none, "Label1"},                     // missiles left
    {"Label2", L, {328, 8, 3, 13}, none, ""},                            // missile fault message
    {"Image3", P, {232, 160, 73, 73}, PictureId::EnemyPlane, nullptr},
    {"Label3", L, {16, 40, 47, 13}, none, ZARDAVI_TEXT("Form1", "Találatok:")},
    {"Label4", L, {72, 40, 3, 13}, none, ""},                            // hits
    {"Label5", L, {16, 72, 3, 13}, none, ""},                            // main status message
    {"Image7", P, {112, 280, 74, 81}, PictureId::Blast4, nullptr},       // enemy explosion
    {"Image6", P, {304, 280, 65, 65}, PictureId::Blast5, nullptr},
    {"Image8", P, {136, 408, 81, 73}, PictureId::Blast3, nullptr},
    {"Image9", P, {263, 383, 68, 74}, PictureId::Blast2, nullptr},
    {"Image10", P, {360, 384, 73, 73}, PictureId::Blast1, nullptr},
    {"Image11", P, {520, 352, 9, 17}, PictureId::Projectile, nullptr},   // enemy's right bullet
    {"Image12", P, {184, 616, 9, 17}, PictureId::Projectile, nullptr},   // enemy's left bullet
    {"Image13", P, {312, 288, 65, 65}, PictureId::Blast5, nullptr},      // player explosion
    {"Image14", P, {120, 288, 74, 81}, PictureId::Blast4, nullptr},
    {"Image15", P, {144, 416, 81, 73}, PictureId::Blast3, nullptr},
    {"Image16", P, {271, 391, 68, 74}, PictureId::Blast2, nullptr},
    {"Image17", P, {368, 392, 73, 73}, PictureId::Blast1, nullptr},
    {"Label6", L, {536, 40, 22, 13}, none, ZARDAVI_TEXT("Form1", "Élet:")},
    {"Label7", L, {568, 40, 3, 13}, none, ""},                           // lives
    {"Label8", L, {320, 224, 3, 13}, none, ""},                          // secondary outcome message
    {"Label9", L, {16, 8, 82, 13}, none, ZARDAVI_TEXT("Form1", "Rakéta Betöltése")},
    {"Label10", L, {536, 8, 77, 13}, none, ZARDAVI_TEXT("Form1", "Rakéták Száma:")},
    {"Label11", L, {816, 8, 60, 13}, none, ZARDAVI_TEXT("Form1", "Kilépés: \" q \"")},
    {"Label12", L, {536, 296, 3, 13}, none, ""},                         // quit hint on victory
    {"Label13", L, {816, 40, 49, 13}, none, ZARDAVI_TEXT("Form1", "Info:   \" i \"")},
    {"ProgressBar1", G, {112, 8, 193, 17}, none, nullptr},               // load gauge, drawn last
}};

} // namespace zardavi
