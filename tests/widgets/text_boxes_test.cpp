// Every text in its box, in every language and at every scale: a game window
// label no wider than the room the design leaves it (up to the next thing on
// its row, or the window's edge; or as wide as the Hungarian, where the
// design's own text takes more), the memo's lines within the memo, the boxes
// beside it on a screen of the game's size, the settings window on one; and
// the game's own notices in the rooms the labels leave them.
#include "app/Language.h"
#include "app/NoticeRooms.h"
#include "app/ResultsText.h"
#include "app/SettingsWindow.h"
#include "app/SpeedNote.h"
#include "game/Messages.h"
#include "info/BestResults.h"
#include "info/MoreKeys.h"
#include "info/Unit3.h"
#include "scene/Catalogue.h"
#include "scene/Scene.h"
#include "screen/Fonts.h"
#include "screen/LabelFonts.h"
#include "screen/Notice.h"
#include "screen/PictureSet.h"
#include "screen/SceneView.h"
#include "screen/PauseOverlay.h"
#include "tests/widgets/Translations.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace zardavi {
namespace {

constexpr double kScales[] = {1, 1.25, 1.5, 2, 3};
// Between a label's text and the next thing on its row.
constexpr int kGap = 2;

// A text one of the game window's labels shows, at the size it shows it.
struct LabelText {
    const char* label;
    const char* text;
    int points;  // 0: the label's own
};

const LabelText kLabelTexts[] = {
    {"Label3", "Találatok:", 0},
    {"Label6", "Élet:", 0},
    {"Label9", "Rakéta Betöltése", 0},
    {"Label10", "Rakéták Száma:", 0},
    {"Label11", "Kilépés: \" q \"", 0},
    {"Label13", "Info:   \" i \"", 0},
    {"Label2", kMissileFault, 0},
    {"Label5", kMissileLoaded, kStatusSize},
    {"Label5", kGameOver, kOutcomeSize},
    {"Label5", kYouWon, kOutcomeSize},
    {"Label8", kPlaneDestroyed, kStatusSize},
    {"Label8", kCityTaken, kStatusSize},
    {"Label8", kCitySaved, kStatusSize},
    {"Label12", kQuitHint, 0},
};

const CatalogueEntry& entry(std::string_view name)
{
    return *std::find_if(kCatalogue.begin(), kCatalogue.end(), [&](const CatalogueEntry& e) { return name == e.name; });
}

// How far the label's text may run: to the next label or the gauge whose
// rows it shares, else to the window's right edge.
double roomFor(const CatalogueEntry& label, double height)
{
    double room = 1024 - label.box.left;
    for (const CatalogueEntry& other : kCatalogue) {
        if (other.kind == ComponentKind::Picture || &other == &label || other.box.left <= label.box.left)
            continue;
        const bool sameRows = other.box.top < label.box.top + height && label.box.top < other.box.top + other.box.height;
        if (sameRows)
            room = std::min<double>(room, other.box.left - label.box.left - kGap);
    }
    return room;
}

// The text's width in the scene's pixels, laid out at `scale`.
double widthAt(QFont font, const QString& text, double scale)
{
    font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    return QFontMetricsF(font).horizontalAdvance(text) / scale;
}

class TextBoxesTest : public testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override { ASSERT_TRUE(chooseLanguage(GetParam())); }
    void TearDown() override { chooseLanguage("hu"); }
};

TEST_P(TextBoxesTest, EveryLabelTextFitsTheRoomTheDesignLeavesIt)
{
    const Scene scene;
    LabelFonts fonts;
    for (const LabelText& shown : kLabelTexts) {
        const CatalogueEntry& place = entry(shown.label);
        const Label& label = static_cast<const Label&>(*scene.find(shown.label));
        const QFont& font = fonts.get(label.fontName(), shown.points ? shown.points : label.fontSize()).font;
        const QString hungarian = QString::fromUtf8(shown.text);
        const QString translation = QCoreApplication::translate("Form1", shown.text);
        const double height = QFontMetricsF(font).height();
        for (double scale : kScales) {
            const double room = std::max(roomFor(place, height), widthAt(font, hungarian, scale));
            EXPECT_LE(widthAt(font, translation, scale), room)
                << shown.label << " at scale " << scale << ": \"" << translation.toStdString() << "\"";
        }
    }
}

// The counters' values at their widest.
const LabelText kValueTexts[] = {{"Label1", "10", 0}, {"Label4", "10", 0}, {"Label7", "3", 0}};

// The game's own notices, each with the room it stands in: what m, v, a
// slowed game's end and a game's end say.
struct NoticeText {
    const NoticeRoom& room;
    QString text;
};

std::vector<NoticeText> noticeTexts()
{
    std::vector<NoticeText> texts;
    for (const char* source : {"Hang: ki", "Hang: be", "Még nincs megőrzött győzelem"})
        texts.push_back({kMomentRoom, QCoreApplication::translate("QtShell", source)});
    for (int percent : kSpeeds) {
        if (percent != 100)
            texts.push_back({kSpeedRoom, SpeedNote::speedText(percent)});
    }
    const Micros hour = 3'599'999'000;
    for (GameOutcome outcome : {GameOutcome::Victory, GameOutcome::ShotDown, GameOutcome::CityTaken}) {
        for (std::optional<std::size_t> place : {std::optional<std::size_t>(), std::optional<std::size_t>(0),
                                                 std::optional<std::size_t>(4)})
            texts.push_back({kEndLineRoom, endLineFor(outcome, hour, place)});
    }
    return texts;
}

TEST_P(TextBoxesTest, EveryNoticeStandsInItsRoomClearOfTheLabels)
{
    const Scene scene;
    LabelFonts fonts;
    const NoticeRoom* rooms[] = {&kMomentRoom, &kSpeedRoom, &kEndLineRoom};
    std::vector<LabelText> labels(std::begin(kLabelTexts), std::end(kLabelTexts));
    labels.insert(labels.end(), std::begin(kValueTexts), std::end(kValueTexts));
    PictureSet pictures;
    Scene shown;
    SceneView view{shown, pictures};
    for (double scale : kScales) {
        SCOPED_TRACE(scale);
        // Each room clear of every label with its widest text, and of the gauge.
        for (const LabelText& text : labels) {
            const CatalogueEntry& place = entry(text.label);
            const Label& label = static_cast<const Label&>(*scene.find(text.label));
            const QFont& font = fonts.get(label.fontName(), text.points ? text.points : label.fontSize()).font;
            for (const QString& written : {QString::fromUtf8(text.text), QCoreApplication::translate("Form1", text.text)}) {
                const QRectF box(place.box.left, place.box.top, widthAt(font, written, scale), QFontMetricsF(font).height());
                for (const NoticeRoom* room : rooms)
                    EXPECT_FALSE(room->room.intersects(box)) << text.label << " \"" << written.toStdString() << "\"";
            }
        }
        const CatalogueEntry& gauge = entry("ProgressBar1");
        for (const NoticeRoom* room : rooms)
            EXPECT_FALSE(room->room.intersects(QRectF(gauge.box.left, gauge.box.top, gauge.box.width, gauge.box.height)));

        // Each notice inside its room, as the view shows it at this scale.
        view.resize(qRound(1024 * scale), qRound(768 * scale));
        for (const NoticeText& notice : noticeTexts()) {
            Notice shownNotice(view, notice.room.room, notice.room.textPixels);
            shownNotice.showUntilHidden([&] { return notice.text; });
            const QRectF box = shownNotice.inScene();
            const QRectF room = notice.room.room.adjusted(-0.5, -0.5, 0.5, 0.5);
            EXPECT_TRUE(room.contains(box)) << "\"" << notice.text.toStdString() << "\" stands at " << box.left() << ", "
                                            << box.top() << ", " << box.width() << " x " << box.height();
        }
    }
}

TEST_P(TextBoxesTest, TheMemosLinesStayOnTheirLinesAndTheBoxesBesideItOnTheScreen)
{
    chooseLanguage("hu");
    TForm3 form{[] {}};
    form.setGeometry(0, 0, 1024, 768);
    const QStringList hungarian = form.Memo1->toPlainText().split(u'\n');
    ASSERT_TRUE(chooseLanguage(GetParam()));
    QCoreApplication::processEvents();
    const QStringList translated = form.Memo1->toPlainText().split(u'\n');
    ASSERT_EQ(translated.size(), hungarian.size());
    const QFontMetricsF metrics(form.Memo1->font());
    const double room = form.Memo1->viewport()->width() - 2 * form.Memo1->document()->documentMargin();
    for (qsizetype i = 0; i < translated.size(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(translated[i]), std::max(room, metrics.horizontalAdvance(hungarian[i])))
            << "memo line " << i << " wraps: \"" << translated[i].toStdString() << "\"";
    const QRect memo = form.Memo1->geometry();
    for (const QLabel* box : {static_cast<const QLabel*>(form.moreKeys()), static_cast<const QLabel*>(form.bestResults())}) {
        EXPECT_GE(box->geometry().left(), 0);
        EXPECT_LE(box->geometry().right(), 1023) << "a box leaves a 1024-pixel screen";
        EXPECT_LT(box->geometry().bottom(), memo.bottom()) << "a box is longer than the memo";
    }
}

TEST_P(TextBoxesTest, ThePauseAndTheSettingsWindowFitAScreenOfTheGamesSize)
{
    QFont title(familyFor("Tahoma"));
    title.setPixelSize(PauseOverlay::kTitlePixels);
    title.setBold(true);
    EXPECT_LE(QFontMetricsF(title).horizontalAdvance(PauseOverlay::title()), 1024);
    SettingsWindow window{[](const Settings&) {}};
    const QSize size = window.sizeHint();
    EXPECT_LE(size.width(), 1024);
    EXPECT_LE(size.height(), 768);
}

// Hungarian too: the design's own texts are the measure of the room.
INSTANTIATE_TEST_SUITE_P(Languages, TextBoxesTest, testing::ValuesIn(languageCodes(true)),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

} // namespace
} // namespace zardavi
