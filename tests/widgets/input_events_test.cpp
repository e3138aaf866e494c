// Every key, character and input-method event the two windows can be sent.
// The game window acts on the characters an event carries and on nothing
// else, and of those only on its lower-case keys; the information window
// hides only when its button is pressed, and nothing typed there reaches the
// game. The game's timers are shut down, so only the input changes anything.
#include "app/QtShell.h"
#include "game/Messages.h"
#include "game/Unit1.h"
#include "tests/bed/ReplayBed.h"
#include "tests/widgets/Keyboard.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zardavi {
namespace {

// All a player could see or a rule could read.
std::string snapshot(const TForm1& g)
{
    std::ostringstream out;
    for (const Component* c : g.components()) {
        out << c->name() << ' ' << c->left() << ' ' << c->top() << ' ' << c->visible();
        if (c->kind() == ComponentKind::Label) {
            const auto& label = static_cast<const Label&>(*c);
            const Colour colour = label.fontColour();
            out << ' ' << label.fontSize() << ' ' << int{colour.red} << ',' << int{colour.green} << ','
                << int{colour.blue} << " \"" << label.text() << '"';
        } else if (c->kind() == ComponentKind::Gauge) {
            out << ' ' << static_cast<const Gauge&>(*c).position();
        }
        out << '\n';
    }
    for (const Timer* t : {&g.Timer1, &g.Timer2, &g.Timer3, &g.Timer4, &g.Timer5})
        out << "timer " << t->enabled() << ' ' << t->interval() << '\n';
    const GameState& s = g.state;
    out << s.MissilesLeft << ' ' << s.Hits << ' ' << s.Lives << ' ' << s.LoadLevel << ' ' << s.MissilesAway << ' '
        << s.EnemyHit << ' ' << s.PlayerHit << ' ' << s.Rammed << ' ' << s.EnemyFiring << ' ' << s.FireTicks << ' '
        << s.EnemyBlastFrame << ' ' << s.PlayerBlastFrame << '\n';
    return out.str();
}

// Brings `to` into the state of `from`, so that the two then take the same
// characters alike.
void mirror(const TForm1& from, TForm1& to)
{
    for (std::size_t n = 0; n < from.components().size(); ++n) {
        const Component& a = *from.components()[n];
        Component& b = *to.components()[n];
        if (a.kind() == ComponentKind::Picture) {
            static_cast<Picture&>(b).setLeft(a.left());
            static_cast<Picture&>(b).setTop(a.top());
        } else if (a.kind() == ComponentKind::Label) {
            const auto& la = static_cast<const Label&>(a);
            auto& lb = static_cast<Label&>(b);
            lb.setText(la.text());
            lb.setFontSize(la.fontSize());
            lb.setFontColour(la.fontColour());
        } else {
            auto& gauge = static_cast<Gauge&>(b);
            gauge.step(static_cast<const Gauge&>(a).position() - gauge.position());
        }
        if (!a.visible())
            b.hide();
    }
    const Timer* source[] = {&from.Timer1, &from.Timer2, &from.Timer3, &from.Timer4, &from.Timer5};
    Timer* target[] = {&to.Timer1, &to.Timer2, &to.Timer3, &to.Timer4, &to.Timer5};
    for (int n = 0; n < 5; ++n) {
        target[n]->setInterval(source[n]->interval());
        target[n]->setEnabled(source[n]->enabled());
    }
    to.state = from.state;
}

// The lower-case keys of the game that a text carries, in order; i and q
// are left to tests of their own.
std::u32string actingKeys(const QString& text)
{
    std::u32string keys;
    for (char32_t c : text.toUcs4())
        if (std::u32string_view(U"adwsf").find(c) != std::u32string_view::npos)
            keys.push_back(c);
    return keys;
}

// The keys the shell reads itself, as the player knows them: p pauses and
// resumes (a held one once), the arrows and Space stand for a, d, w, s and
// f, m switches the sound, F11 and Escape switch full screen; while paused
// nothing else acts. Held with Ctrl, Alt or Meta they are other keys, which
// only type what they carry. F2 is sent apart. What the key press makes the
// game do, and the pause after it.
bool isChord(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

std::u32string actingKeysOfPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, const QString& text,
                                 bool& paused)
{
    if (isChord(modifiers))
        return paused ? U"" : actingKeys(text);
    switch (key) {
    case Qt::Key_P:
        if (!autoRepeat)
            paused = !paused;
        return U"";
    case Qt::Key_Left:
        return paused ? U"" : U"a";
    case Qt::Key_Right:
        return paused ? U"" : U"d";
    case Qt::Key_Up:
        return paused ? U"" : U"w";
    case Qt::Key_Down:
        return paused ? U"" : U"s";
    case Qt::Key_Space:
        return paused ? U"" : U"f";
    case Qt::Key_M:
    case Qt::Key_F11:
    case Qt::Key_Escape:
        return U"";
    default:
        return paused ? U"" : actingKeys(text);
    }
}

bool hasIOrQ(const QString& text)
{
    return text.contains(u'i') || text.contains(u'q');
}

// What a keyboard would put into the event's text for the key.
QString keyboardText(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z && (modifiers & Qt::ControlModifier))
        return QString(QChar(key - 0x40));
    if (key >= 0x20 && key <= 0xFF) {
        const QChar c(key);
        return QString(modifiers & Qt::ShiftModifier ? c : c.toLower());
    }
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Delete:
        return QStringLiteral("\x7f");
    default:
        return {};
    }
}

std::vector<int> everyQtKey()
{
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    std::vector<int> codes;
    for (int n = 0; n < keys.keyCount(); ++n)
        codes.push_back(keys.value(n));
    return codes;
}

const Qt::KeyboardModifiers kModifiers[] = {
    Qt::NoModifier,
    Qt::ShiftModifier,
    Qt::ControlModifier,
    Qt::AltModifier,
    Qt::MetaModifier,
    Qt::KeypadModifier,
    Qt::GroupSwitchModifier,
    Qt::ControlModifier | Qt::AltModifier,
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
};

QString fromCodePoints(std::initializer_list<char32_t> codes)
{
    const std::u32string text(codes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts beyond the single key presses: every byte value, Hungarian and other
// letters, surrogate pairs and lone halves, and strings of several.
std::vector<QString> awkwardTexts()
{
    std::vector<QString> texts;
    for (char16_t b = 0; b <= 0xFF; ++b)
        texts.emplace_back(QChar(b));
    for (const char* s : {"áéíóöőúüű", "ÁÉÍÓÖŐÚÜŰ", "ő", "Ű", "ß€ж漢", "\u00A0\u200B\u202E\uFEFF\uFFFD\uFFFF", "d\u0301",
                          "ADWSFIQ", "dd", "adwsf", "wwwwssss", "ddddddddddddddddddddddddddddddddddddddddddddddddd",
                          "a\x01" "d\x1b" "s\r\n\t", "őd😀sÁ", "😀", "𝔸", "\U0010FFFF", "\U000E0001"})
        texts.push_back(QString::fromUtf8(s));
    texts.emplace_back(QString(QChar(0)) + u'd');
    texts.emplace_back(QChar(0xD800));
    texts.emplace_back(QChar(0xDFFF));
    texts.push_back(QString(QChar(0xDE00)) + QChar(0xD83D));
    texts.push_back(QString(QChar(0xD83D)) + u'd');
    texts.push_back(fromCodePoints({0x1F600, U'w', 0x10348, U's', 0x1D538}));
    texts.emplace_back();
    // A long run of random characters, none of them i or q.
    std::uint32_t x = 12345;
    QString random;
    while (random.size() < 200) {
        x = x * 1664525u + 1013904223u;
        const char32_t c = (x >> 8) % 0x110000;
        if (c != U'i' && c != U'q' && (c < 0xD800 || c > 0xDFFF))
            random += fromCodePoints({c});
    }
    texts.push_back(random);
    return texts;
}

// Preedit text is what an input method shows before it commits anything.
QList<QInputMethodEvent::Attribute> preeditAttributes(const QString& text)
{
    return {
        {QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, QVariant()},
        {QInputMethodEvent::TextFormat, 0, static_cast<int>(text.size()), QVariant(QTextCharFormat())},
    };
}

std::string traceOf(const QString& what, const QString& text)
{
    QString codes;
    for (char32_t c : text.toUcs4())
        codes += QStringLiteral(" U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    return (what + QStringLiteral(":") + codes).toStdString();
}

class GameWindowInput : public testing::Test {
protected:
    QtShell shell;
    TForm1& game = shell.session().game();
    ReplayBed reference;
    int sent = 0;

    void SetUp() override
    {
        shell.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.gameWindow()));
        shell.session().timers().shutDown();
        mirror(game, reference.game());
        ASSERT_EQ(snapshot(game), snapshot(reference.game()));
    }

    // Sends one event to the game window; the reference game takes the keys
    // it should have acted on. Every so often a setup refills the missiles,
    // so launches go on happening.
    void send(QEvent& event, const std::u32string& acting, const std::string& trace)
    {
        QCoreApplication::sendEvent(&shell.gameWindow(), &event);
        for (char32_t c : acting)
            reference.game().FormKeyPress(c);
        ASSERT_FALSE(shell.closed()) << trace;
        ASSERT_EQ(snapshot(game), snapshot(reference.game())) << trace;
        if (++sent % 100 == 0) {
            game.FormActivate();
            mirror(game, reference.game());
        }
    }

    // F2, the one key that acts without a character (a held one's repeats
    // do not): the game becomes a freshly started one, not paused. A launch
    // and a step first, so that an F2 that did nothing would show. The
    // enemy's column is the new game's one random draw, which the two need
    // not share.
    void sendNewGame(QEvent& event, const std::string& trace)
    {
        game.FormKeyPress(U'd');
        game.FormActivate();
        game.FormKeyPress(U'f');
        ReplayBed fresh;
        ASSERT_NE(snapshot(game), snapshot(fresh.game())) << trace;
        QCoreApplication::sendEvent(&shell.gameWindow(), &event);
        const int column = game.Image3.left();
        EXPECT_GE(column, 72) << trace;
        EXPECT_LT(column, 972) << trace;
        for (Picture* p : {&fresh.game().Image3, &fresh.game().Image11, &fresh.game().Image12})
            p->setLeft(column);
        ASSERT_EQ(snapshot(game), snapshot(fresh.game())) << trace;
        mirror(game, reference.game());
    }
};

TEST_F(GameWindowInput, EveryKeyQtDefinesActsOnlyThroughTheCharactersItCarriesOrAsTheShellsKeys)
{
    bool autoRepeat = false;
    bool paused = false;
    for (int key : everyQtKey()) {
        for (Qt::KeyboardModifiers modifiers : kModifiers) {
            const QString typed = keyboardText(key, modifiers);
            for (const QString& text : {QString(), typed}) {
                if (hasIOrQ(text))
                    continue;
                const std::string trace = traceOf(QStringLiteral("key 0x%1 modifiers 0x%2")
                                                      .arg(key, 0, 16)
                                                      .arg(modifiers.toInt(), 0, 16),
                                                  text);
                autoRepeat = !autoRepeat;
                QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
                ASSERT_NO_FATAL_FAILURE(send(override, U"", trace));
                QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
                if (key == Qt::Key_F2 && !autoRepeat && !isChord(modifiers)) {
                    ASSERT_NO_FATAL_FAILURE(sendNewGame(press, trace));
                    paused = false;
                } else {
                    ASSERT_NO_FATAL_FAILURE(send(press, actingKeysOfPress(key, modifiers, autoRepeat, text, paused), trace));
                }
                // F3 opens the settings window, which holds the game while it
                // is open; left, the game is as it was.
                if (shell.settingsWindow().isVisible()) {
                    ASSERT_TRUE(shell.session().paused()) << trace;
                    shell.settingsWindow().reject();
                }
                ASSERT_EQ(shell.session().paused(), paused) << trace;
                QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
                ASSERT_NO_FATAL_FAILURE(send(release, U"", trace));
            }
        }
    }
}

TEST_F(GameWindowInput, EveryCharacterAndStringActsOnlyThroughTheLowerCaseKeys)
{
    for (const QString& text : awkwardTexts()) {
        if (hasIOrQ(text))
            continue;
        const std::u32string acting = actingKeys(text);
        QKeyEvent unknown(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        ASSERT_NO_FATAL_FAILURE(send(unknown, acting, traceOf("key press", text)));
        QKeyEvent shifted(QEvent::KeyPress, Qt::Key_D, Qt::ShiftModifier, text, true);
        ASSERT_NO_FATAL_FAILURE(send(shifted, acting, traceOf("repeated key press", text)));
        QInputMethodEvent committed;
        committed.setCommitString(text);
        ASSERT_NO_FATAL_FAILURE(send(committed, acting, traceOf("commit", text)));
        QInputMethodEvent replacing;
        replacing.setCommitString(text, -1, 1);
        ASSERT_NO_FATAL_FAILURE(send(replacing, acting, traceOf("commit replacing", text)));
        QInputMethodEvent composing(text, preeditAttributes(text));
        ASSERT_NO_FATAL_FAILURE(send(composing, U"", traceOf("preedit", text)));
    }
    QInputMethodEvent nothing;
    ASSERT_NO_FATAL_FAILURE(send(nothing, U"", "an empty input-method event"));
    QInputMethodEvent cleared(QString(), preeditAttributes(QString()));
    ASSERT_NO_FATAL_FAILURE(send(cleared, U"", "an empty preedit"));
}

// q closes the game, whatever came before it in the same event; what follows
// it no longer matters. An upper-case Q is not q.
TEST(GameWindowQuit, QClosesTheGameAfterTheKeysBeforeIt)
{
    struct Case {
        const char* name;
        bool inputMethod;
        const char* text;
        const char32_t* before;
        bool closes;
    };
    const Case cases[] = {
        {"q", false, "q", U"", true},
        {"dq", false, "dq", U"d", true},
        {"commit sdfq", true, "sdfq", U"sdf", true},
        {"commit őq😀", true, "őq😀", U"", true},
        {"Q", false, "Q", U"", false},
        {"commit Q", true, "Q", U"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QtShell shell;
        shell.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.gameWindow()));
        shell.session().timers().shutDown();
        ReplayBed reference;
        mirror(shell.session().game(), reference.game());
        for (const char32_t* k = c.before; *k; ++k)
            reference.game().FormKeyPress(*k);

        const QString text = QString::fromUtf8(c.text);
        if (c.inputMethod) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QCoreApplication::sendEvent(&shell.gameWindow(), &event);
        } else {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&shell.gameWindow(), &event);
        }
        EXPECT_EQ(shell.closed(), c.closes);
        EXPECT_EQ(snapshot(shell.session().game()), snapshot(reference.game()));
    }
}

// The information window over the game. The enemy is set at Top 123, where
// only a setup (at -72) can move it now, so a setup shows.
class InfoWindowInput : public testing::Test {
protected:
    QtShell shell;
    TForm1& game = shell.session().game();
    TForm3* info = nullptr;
    static constexpr int kMarkTop = 123;

    void SetUp() override
    {
        shell.start();
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
        shell.session().timers().shutDown();
        info = &shell.form3();
        ASSERT_NO_FATAL_FAILURE(showInfo());
    }

    void showInfo()
    {
        QKeyEvent i(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"));
        QCoreApplication::sendEvent(&shell.gameWindow(), &i);
        ASSERT_TRUE(waitForKeyboard(*info));
        game.Image3.setTop(kMarkTop);
    }

    enum class Expect { Stays, Hides, Either };

    // Sends the event where the window system would: to the focused control,
    // an input-method event only when that control takes them. Checks that
    // the window hid, with the setup run, when expected, and that nothing
    // else changed in the game or in the memo.
    void deliver(QEvent& event, Expect expect, const std::string& trace)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == info->Button1 || focused == info->Memo1) << trace;
        const std::string before = snapshot(game);
        const QString memo = info->Memo1->toPlainText();
        if (event.type() == QEvent::InputMethod) {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(focused, &query);
            if (query.value(Qt::ImEnabled).toBool())
                QCoreApplication::sendEvent(focused, &event);
        } else {
            QCoreApplication::sendEvent(focused, &event);
        }
        // F3 opens the settings over it; left, they give it the keyboard back.
        if (shell.settingsWindow().isVisible()) {
            shell.settingsWindow().reject();
            ASSERT_TRUE(waitForKeyboard(*info)) << trace;
        }
        ASSERT_EQ(info->Memo1->toPlainText(), memo) << trace;
        ASSERT_FALSE(shell.closed()) << trace;
        if (expect == Expect::Stays || (expect == Expect::Either && info->isVisible())) {
            ASSERT_TRUE(info->isVisible()) << trace;
            ASSERT_EQ(snapshot(game), before) << trace;
            return;
        }
        ASSERT_TRUE(info->isHidden()) << trace;
        EXPECT_EQ(game.Image3.top(), -72) << trace;
        EXPECT_EQ(game.state.MissilesLeft, 10) << trace;
        EXPECT_EQ(game.Label5.text(), kMissileLoaded) << trace;
        ASSERT_TRUE(waitForKeyboard(shell.gameWindow())) << trace;
        ASSERT_NO_FATAL_FAILURE(showInfo()) << trace;
    }

    void focus(QWidget* control)
    {
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
};

TEST_F(InfoWindowInput, OnlyEnterAndSpaceOnTheButtonHideItAndNothingReachesTheGame)
{
    for (QWidget* control : {static_cast<QWidget*>(info->Button1), static_cast<QWidget*>(info->Memo1)}) {
        const bool onButton = control == info->Button1;
        for (int key : everyQtKey()) {
            for (Qt::KeyboardModifiers modifiers : kModifiers) {
                const QString typed = keyboardText(key, modifiers);
                for (const QString& text : {QString(), typed}) {
                    const std::string trace =
                        traceOf(QStringLiteral("%1: key 0x%2 modifiers 0x%3")
                                    .arg(onButton ? "button" : "memo")
                                    .arg(key, 0, 16)
                                    .arg(modifiers.toInt(), 0, 16),
                                text);
                    ASSERT_NO_FATAL_FAILURE(focus(control)) << trace;
                    // The button is pressed by Enter on the key's way down, by
                    // the space bar on its way up. Qt's buttons take the Select
                    // key as a space where the platform says so; X11 keyboards
                    // do not produce it.
                    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
                    const Expect onRelease = !onButton          ? Expect::Stays
                        : key == Qt::Key_Space                  ? Expect::Hides
                        : key == Qt::Key_Select                 ? Expect::Either
                                                                : Expect::Stays;
                    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
                    ASSERT_NO_FATAL_FAILURE(deliver(press, onButton && enter ? Expect::Hides : Expect::Stays, trace));
                    if (info->isHidden())
                        continue;
                    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
                    ASSERT_NO_FATAL_FAILURE(deliver(release, onRelease, trace));
                }
            }
        }
    }
}

TEST_F(InfoWindowInput, TypedTextAndInputMethodEventsReachNeitherTheGameNorTheMemo)
{
    std::vector<QString> texts = awkwardTexts();
    for (const char* s : {"i", "q", "f", "d", "adwsfiq", " ", "\r"})
        texts.push_back(QString::fromUtf8(s));
    for (QWidget* control : {static_cast<QWidget*>(info->Button1), static_cast<QWidget*>(info->Memo1)}) {
        for (const QString& text : texts) {
            const std::string trace = traceOf(control == info->Button1 ? "button" : "memo", text);
            ASSERT_NO_FATAL_FAILURE(focus(control)) << trace;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            ASSERT_NO_FATAL_FAILURE(deliver(press, Expect::Stays, "press " + trace));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
            ASSERT_NO_FATAL_FAILURE(deliver(release, Expect::Stays, "release " + trace));
            QInputMethodEvent committed;
            committed.setCommitString(text);
            ASSERT_NO_FATAL_FAILURE(deliver(committed, Expect::Stays, "commit " + trace));
            QInputMethodEvent composing(text, preeditAttributes(text));
            ASSERT_NO_FATAL_FAILURE(deliver(composing, Expect::Stays, "preedit " + trace));
        }
    }
}

} // namespace
} // namespace zardavi
