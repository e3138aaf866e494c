// The player's language in the running program: every window speaks English
// at once when it is chosen, and Hungarian again when that is; no Hungarian
// is left on screen in English, and no text the game shows in Hungarian is
// left without its English.
#include "app/Language.h"
#include "app/QtShell.h"
#include "app/ResultsText.h"
#include "game/Unit1.h"
#include "info/BestResults.h"
#include "info/MoreKeys.h"
#include "screen/PauseOverlay.h"
#include "tests/widgets/Keyboard.h"
#include "tests/widgets/Translations.h"

#include "shell/KeptGames.h"
#include "shell/ReplayFile.h"
#include "shell/Results.h"
#include "shell/SystemError.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zardavi {
namespace {

// Letters Hungarian has and English has not.
const QRegularExpression kHungarianLetters(QString::fromUtf8("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));

// Each text on screen by where it is: a window, a widget in it, a line.
using Shown = std::map<QString, QString>;

// Walks a widget and its children depth first and files each text under a path of class names and
// child positions, such as "/QMessageBox#0/QLabel#1". The key holds no text, so the same label has
// the same key in every language and two snapshots can be compared entry by entry.
void collect(const QWidget& widget, const QString& where, Shown& shown)
{
    // A hidden widget takes its whole subtree with it. Top-level windows start out hidden, so a
    // window has to be shown before its texts count.
    if (widget.isHidden())
        return;
    // The position counts all of the parent's children, layouts included, and tells apart siblings
    // of one class. A widget without a parent gets 0.
    const QString here = where + u'/' + QString::fromLatin1(widget.metaObject()->className()) + u'#'
                         + QString::number(widget.parentWidget() ? widget.parentWidget()->children().indexOf(&widget) : 0);
    // The suffix keeps the title apart from the widget's own text, which would otherwise take the
    // same key.
    if (widget.isWindow())
        shown[here + QStringLiteral(":title")] = widget.windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        shown[here] = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        shown[here] = button->text();
    // Every entry is taken, not just the current one, so a choice nobody has opened is checked
    // too.
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < box->count(); ++i)
            shown[here + u':' + QString::number(i)] = box->itemText(i);
    }
    // One entry a line, so that a single line left untranslated is found and named; a translation
    // with more or fewer lines changes the size of the map.
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&widget)) {
        const QStringList lines = memo->toPlainText().split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            shown[here + u':' + QString::number(i)] = lines[i].trimmed();
    }
    for (const QObject* child : widget.children()) {
        if (const auto* w = qobject_cast<const QWidget*>(child))
            collect(*w, here, shown);
    }
}

class LanguageTest : public testing::Test {
protected:
    // The language belongs to the whole process and outlives the shell of a test. Other tests here
    // expect Hungarian at the start without choosing it.
    void TearDown() override { chooseLanguage("hu"); }

    // Everything the program shows now: its windows' texts, the game
    // window's labels, the pause over it.
    Shown onScreen(QtShell& shell)
    {
        // A new language reaches the widgets as a posted event.
        QCoreApplication::processEvents();
        Shown shown;
        for (const QWidget* window : QApplication::topLevelWidgets())
            collect(*window, {}, shown);
        // The game's labels are components, read through the view that shows them; the check of
        // the kind is what makes the cast to Label valid.
        TForm1& game = shell.session().game();
        for (const Component* component : game.components()) {
            if (component->kind() == ComponentKind::Label)
                shown[QString::fromStdString("Form1/" + component->name())] =
                    shell.gameWindow().view().shownText(static_cast<const Label&>(*component));
        }
        // Asked of the class itself, so the game need not be paused for these two texts.
        shown[QStringLiteral("pause")] = PauseOverlay::title();
        shown[QStringLiteral("pause hint")] = PauseOverlay::hint();
        return shown;
    }

};

// Every language beside the game's own, each on its own.
class EveryTranslation : public LanguageTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(EveryTranslation, EveryWindowSpeaksItAtOnceAndHungarianAgain)
{
    const Translations& translation = Translations::of(std::string(GetParam()));
    QtShell shell;
    shell.start();
    // The key press below has to reach the game window, so the keyboard must be there first.
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    // A lasting notice: no victory to watch.
    QTest::keyClick(&shell.gameWindow(), Qt::Key_V);
    // Both windows are opened before the first snapshot and stay open, as hidden ones would be
    // left out of the comparison.
    shell.form3().showOn(shell.gameWindow().screen());
    shell.form3().setBestResults(resultsLines({}));
    shell.showSettings();
    const Shown hungarian = onScreen(shell);
    // Makes sure the key brought up this very notice; with any other text there, the check after
    // the switch would pass without proving anything.
    ASSERT_EQ(shell.notice().text(), QString::fromUtf8("Még nincs megőrzött győzelem"));

    ASSERT_TRUE(chooseLanguage(GetParam()));
    // The lines are finished strings in the language of the moment they were made, so they are
    // made anew after each switch.
    shell.form3().setBestResults(resultsLines({}));
    const Shown translated = onScreen(shell);
    EXPECT_NE(shell.notice().text(), QString::fromUtf8("Még nincs megőrzött győzelem")) << "a notice shown";

    // Stops here on a difference, since at() below throws for a key the Hungarian snapshot lacks.
    ASSERT_EQ(translated.size(), hungarian.size()) << "the same windows, the same texts";
    for (const auto& [where, text] : translated) {
        EXPECT_FALSE(text.contains(kHungarianLetters)) << where.toStdString() << ": " << text.toStdString();
        // Hungarian words without an accented letter pass the check above, so the whole text is
        // looked up as well.
        EXPECT_FALSE(translation.isUntranslatedSource(text)) << where.toStdString() << ": " << text.toStdString();
        // A text the same in both is one that has no words to translate:
        // a name, a key, a number, or a text the language writes the same.
        const QString& before = hungarian.at(where);
        if (before == text) {
            EXPECT_TRUE(translation.needsNoTranslation(text)) << where.toStdString() << " left in Hungarian: "
                                                               << text.toStdString();
        }
    }

    ASSERT_TRUE(chooseLanguage("hu"));
    shell.form3().setBestResults(resultsLines({}));
    // Compares every key and text, so no window may have opened or closed since the first
    // snapshot.
    EXPECT_EQ(onScreen(shell), hungarian);
    shell.failures().closeAll();
}

// The code becomes the end of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, EveryTranslation, testing::ValuesIn(languageCodes(false)),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

// Checks exact wording, where the test for every language only shows that a text is no longer
// Hungarian.
TEST_F(LanguageTest, EnglishSaysWhatItShould)
{
    QtShell shell;
    shell.start();
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    // Pressed while the language is still Hungarian, so the notice has to change while it is on
    // screen.
    QTest::keyClick(&shell.gameWindow(), Qt::Key_V);
    ASSERT_TRUE(chooseLanguage("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.notice().text(), QStringLiteral("No victory kept yet")) << "made again in the new language";
    EXPECT_EQ(shell.gameWindow().view().shownText(shell.session().game().Label5), QStringLiteral("MISSILE LOADED"));
    EXPECT_EQ(PauseOverlay::title(), QStringLiteral("PAUSED"));
}

TEST_F(LanguageTest, AFailureBoxIsInTheLanguageOfItsTime)
{
    ASSERT_TRUE(chooseLanguage("en"));
    QtShell shell;
    shell.failures().report("timer");
    // The same failure twice must give one box that counts to 2.
    shell.failures().report("timer");
    QMessageBox* box = nullptr;
    // Waits with the event loop running, as the box need not be up when report returns. The cast
    // sets box to null for each window of another kind, so on success it points to the visible
    // box.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if ((box = qobject_cast<QMessageBox*>(window)) && box->isVisible())
                return true;
        }
        return false;
    }, 10000));
    EXPECT_EQ(box->text(), QStringLiteral("timer\n\n(This happened 2 times.)"));
    shell.failures().closeAll();
}

TEST_F(LanguageTest, TheSettingsWindowShowsTheLanguageChosenAndCancelTakesItBack)
{
    Settings saved;
    QtShell shell;
    SettingsWindow& window = shell.settingsWindow();
    shell.showSettings();
    ASSERT_EQ(window.windowTitle(), QString::fromUtf8("Beállítások"));
    QComboBox* language = window.languageBox();
    // Each language by its own name.
    EXPECT_EQ(language->itemText(0), QStringLiteral("magyar"));
    EXPECT_EQ(language->itemText(1), QStringLiteral("English"));

    // Choosing in the list is enough to switch the program, before anything is saved; reject then
    // has to bring Hungarian back.
    language->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(window.saveButton()->text(), QStringLiteral("Save"));
    window.reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(chosenLanguage(), QStringLiteral("hu"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Beállítások"));

    shell.showSettings();
    // The list has to be back on the first entry after the cancel, since setCurrentIndex signals
    // nothing when the index is already 1.
    language->setCurrentIndex(1);
    window.saveButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(chosenLanguage(), QStringLiteral("en"));
    EXPECT_EQ(shell.gameWindow().view().shownText(shell.session().game().Label3), QStringLiteral("Hits:"));
    // Shown again, the window has the language in force.
    shell.showSettings();
    EXPECT_EQ(language->currentIndex(), 1);
    window.reject();
}

TEST_F(LanguageTest, TheResultsAndTheEndLineInEnglish)
{
    ASSERT_TRUE(chooseLanguage("en"));
    Results results;
    results.games = 3;
    results.victories = 1;
    // Times are in microseconds: 62'300'000 is 62.3 seconds, shown as 1:02,3 with a decimal comma
    // in English too. Of the date only the day is shown, and the counts not set here read 0.
    results.fastest.push_back({.time = 62'300'000, .livesLeft = 2, .launches = 7, .date = "2027-01-02T10:00:00Z", .replay = {}});
    EXPECT_EQ(resultsLines(results),
              QStringList({QString::fromUtf8("1. 1:02,3 · lives: 2 · launches: 7 · 2027-01-02"),
                           QString::fromUtf8("Games: 3 · victories: 1"),
                           QString::fromUtf8("Shot down: 0 · city fallen: 0"), QStringLiteral("Left unfinished: 0")}));
    // With 0 as the last argument the victory is called a record; without a value, as in the next
    // check, only the new game key is left.
    EXPECT_EQ(endLineFor(GameOutcome::Victory, 62'300'000, 0),
              QString::fromUtf8("Time: 1:02,3 – a new record!  ·  New game: F2"));
    EXPECT_EQ(endLineFor(GameOutcome::CityTaken, 0, std::nullopt), QStringLiteral("New game: F2"));
}

// The lines on standard error: a replay that cannot be watched, a results
// file put aside and the system's reasons, in the language chosen.
TEST_F(LanguageTest, TheRefusalsOfAReplayAndTheSystemsReasonsInEnglish)
{
    ASSERT_TRUE(chooseLanguage("en"));
    // Throws when the replay was accepted, which fails the test, so each use also proves a
    // refusal.
    const auto refusal = [](std::variant<Replay, std::string> read) { return std::get<std::string>(read); };
    EXPECT_EQ(refusal(readReplay("")), "line 1: not a Zardavi replay");
    EXPECT_EQ(refusal(readReplay("zardavi-replay 1\ngame 1\n")), "line 3: expected the date");
    EXPECT_EQ(refusal(KeptGames::readReplayFile("/nonexistent/none.zardavi-replay")), "no such file");
    EXPECT_EQ(std::get<std::string>(readResults("zardavi-results 1\ngames x\n")), "line 2: expected the count of games");
    EXPECT_EQ(systemErrorText(ENOSPC), "the disk is full");
    EXPECT_EQ(systemErrorText(EACCES), "permission denied");
    const std::string rare = systemErrorText(ENOTSOCK);
    // Searching back from position 0 can match only at the very start. Where ENOTSOCK is 88, the
    // text must begin "system error 88 ("; what follows is left open.
    EXPECT_EQ(rare.rfind("system error " + std::to_string(ENOTSOCK) + " (", 0), 0u) << rare;
    ASSERT_TRUE(chooseLanguage("hu"));
    EXPECT_EQ(refusal(readReplay("")), "1. sor: nem Zardavi-visszajátszás");
    EXPECT_EQ(systemErrorText(ENOSPC), "megtelt a lemez");
}

TEST_F(LanguageTest, AnUnknownLanguageLeavesTheGameHungarian)
{
    EXPECT_FALSE(chooseLanguage("de"));
    EXPECT_EQ(chosenLanguage(), QStringLiteral("hu"));
    // Qt gives back the source text when it has no translation, and the source texts are
    // Hungarian.
    EXPECT_EQ(QCoreApplication::translate("Form1", "Találatok:"), QString::fromUtf8("Találatok:"));
}

} // namespace
} // namespace zardavi
