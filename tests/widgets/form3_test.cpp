// The information window on its own: its controls, their boxes, colours and
// texts, where the focus goes, and which keys and closings hide it.
#include "info/Unit3.h"
#include "screen/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zardavi {
namespace {

// Exercises the information window against a real, activated window behind it, with a new pair and
// a zero count for each test. SetUp gives the background window the activation, showIt() then has
// to win it for the form, and press() types into whichever window holds the focus. Hiding the form
// runs the callback given to it, which counts the hiding and activates the background window
// again, so a test can call showIt() over and over. Tests that repeat a scenario must leave the
// form hidden before the next round.
class Form3Test : public testing::Test {
protected:
    // Declared before the form, like the window below, because the form's callback uses both:
    // members are destroyed in reverse order, so they outlive the form.
    int hidings = 0;
    // Stands for the game window, which takes the activation back.
    QWidget behind;
    TForm3 form{[this] {
        ++hidings;
        behind.activateWindow();
    }};

    void SetUp() override
    {
        behind.setGeometry(0, 0, 1024, 768);
        behind.show();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // the background window being active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
    }

    void showIt()
    {
        form.showOn(QGuiApplication::primaryScreen());
        // Activation arrives through the event loop, so both conditions are waited for: the widget
        // side is what the tests assert, and the focus window is where press() sends its keys. A
        // failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return QApplication::activeWindow() == &form && QGuiApplication::focusWindow() == form.windowHandle();
        }));
    }

    // Keys go where the window system sends them: the active window's focus.
    void press(Qt::Key key)
    {
        // With no focus window there is nothing to send the key to, so the helper records a
        // failure and returns before using the pointer.
        ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
        QTest::keyClick(QGuiApplication::focusWindow(), key);
    }
};

TEST_F(Form3Test, IsMadeHiddenAndShowsBorderlessOverTheWholeWorkArea)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "Info");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);

    showIt();
    EXPECT_EQ(form.geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(QApplication::activeWindow(), &form);
}

TEST_F(Form3Test, ControlsKeepTheirBoxesFromTheCorner)
{
    showIt();
    // Child geometry is relative to the form, so these numbers hold wherever the work area begins
    // on the screen.
    EXPECT_EQ(form.Button1->geometry(), QRect(496, 432, 73, 25));
    EXPECT_EQ(form.Memo1->geometry(), QRect(272, 104, 513, 305));

    // The title's box fits the text as drawn, in capitals, plus 2 pixels all round.
    const QFontMetrics title(form.StaticText1->font());
    EXPECT_EQ(form.StaticText1->geometry(),
              QRect(408, 32, title.horizontalAdvance(QStringLiteral("ZARDAVI")) + 4, title.height() + 4));
}

TEST_F(Form3Test, TextsAndFontsAreTheGamesOwn)
{
    EXPECT_EQ(form.Button1->text(), "Kilépés");
    // The stored text keeps its small letters; the capitals on screen come from the font's
    // capitalization, checked below. That is why the letter check further down converts the title
    // to upper case first.
    EXPECT_EQ(form.StaticText1->text(), "Zardavi");

    const QFont title = form.StaticText1->font();
    // QFontInfo tells which font was really matched, while the QFont itself would only repeat the
    // family asked for.
    EXPECT_EQ(QFontInfo(title).family(), familyFor("Algerian"));
    EXPECT_EQ(title.pixelSize(), 40);
    EXPECT_EQ(title.capitalization(), QFont::AllUppercase);
    EXPECT_FALSE(title.bold() || title.italic() || title.underline() || title.strikeOut());

    for (const QWidget* w : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Button1),
                             static_cast<QWidget*>(form.Memo1)}) {
        EXPECT_EQ(QFontInfo(w->font()).family(), familyFor("MS Sans Serif")) << w->metaObject()->className();
        EXPECT_EQ(w->font().pixelSize(), 11) << w->metaObject()->className();
    }

    // The embedded fonts are cut down: every letter shown must have survived.
    const std::pair<const QWidget*, QString> texts[] = {
        {form.Button1, form.Button1->text()},
        {form.StaticText1, form.StaticText1->text().toUpper()},
        {form.Memo1, form.Memo1->toPlainText().remove(u'\n')},
    };
    // Line breaks were taken out of the memo's text because they are not drawn and need no glyph.
    // Going through UCS-4 checks whole code points instead of UTF-16 halves.
    for (const auto& [widget, text] : texts) {
        const QRawFont raw = QRawFont::fromFont(widget->font());
        for (char32_t letter : text.toUcs4())
            EXPECT_TRUE(raw.supportsCharacter(letter))
                << widget->metaObject()->className() << " lacks U+" << std::hex << unsigned(letter);
    }
}

// A row of the memo as a reader sees it: where its first letter stands, in
// pixels from the left of the memo's text area, and its text from there on.
struct Row {
    int x;
    QString text;
};

// Walks the document block by block and takes each laid-out line as one row, so a wrapped
// paragraph would give several rows and upset the count the caller expects. A block without
// laid-out lines adds no row.
std::vector<Row> rowsShown(const QPlainTextEdit& memo)
{
    std::vector<Row> rows;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            // Indentation made of spaces is skipped to find the first letter. For a line of three
            // spaces and "ab", this ends at 3; for an empty or blank line it ends at the line's
            // length and the row's text is empty.
            qsizetype first = 0;
            while (first < text.size() && text.at(first) == u' ')
                ++first;
            QTextCursor at(block);
            // A cursor position counts from the start of the document, so the block's start, the
            // line's start within the block and the skipped spaces are added up.
            at.setPosition(block.position() + line.textStart() + static_cast<int>(first));
            rows.push_back({memo.cursorRect(at).left(), text.mid(first).trimmed()});
        }
    }
    return rows;
}

TEST_F(Form3Test, TheMemoShowsTheTitleTheKeysAndTheNoticesRowByRow)
{
    showIt();
    // Row by row from the top, each line of the text one row: nothing wraps.
    const std::pair<int, const char*> expected[] = {
        {239, "Zardavi"},
        {0, ""},
        {0, ""},
        {211, "MORVIK"},
        {0, ""},
        {0, ""},
        {4, "Irányítás:   ' w ' : Előre"},
        {56, "' a ' : Balra"},
        {56, "' s ' : Hátra"},
        {56, "' d ' : Jobra"},
        {56, "' q ' : Kilépés"},
        {56, "' i ' : Információ"},
        {56, "' f ' : Rakéta"},
        {0, ""},
        {80, "Morvik semmilyen felelőséget nem válal a játék álltal okozott bármely kárért!"},
        {0, ""},
        {153, nullptr}, // the rights notice, worded freely
    };
    const std::vector<Row> rows = rowsShown(*form.Memo1);
    // Fatal on purpose: the loop indexes the expected rows by the same counter, so the sizes must
    // agree first.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [x, text] = expected[i];
        SCOPED_TRACE("row " + std::to_string(i + 1));
        // A null text in the table selects the looser check, which looks for one phrase instead of
        // comparing the whole row.
        if (text) {
            EXPECT_EQ(rows[i].text, QString::fromUtf8(text));
        } else {
            EXPECT_TRUE(rows[i].text.contains(QStringLiteral("Minden jog fenntartva"))) << rows[i].text.toStdString();
        }
        // An empty row has no letter to stand anywhere.
        if (!rows[i].text.isEmpty()) {
            EXPECT_NEAR(rows[i].x, x, 1);
        }
    }
}

TEST_F(Form3Test, TheMemoIsAReadOnlyBoxWrappedAtItsWidthWithoutScrollBars)
{
    showIt();
    QPlainTextEdit& memo = *form.Memo1;
    EXPECT_TRUE(memo.isReadOnly());
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Every laid-out line starts at the left margin and stays inside the box,
    // and the whole text fits without scrolling.
    const qreal margin = memo.document()->documentMargin();
    // The document margin lies on both sides of the text, so it is taken off the viewport's width
    // twice.
    const qreal width = memo.viewport()->width() - 2 * margin;
    int height = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        ASSERT_NE(layout, nullptr);
        for (int i = 0; i < layout->lineCount(); ++i) {
            EXPECT_LE(layout->lineAt(i).naturalTextWidth(), width) << block.text().toStdString();
            EXPECT_EQ(layout->lineAt(i).x(), margin);
        }
        height += static_cast<int>(memo.document()->documentLayout()->blockBoundingRect(block).height());
    }
    EXPECT_LE(height, memo.viewport()->height());
    // The scroll bar is hidden but still has a range; a maximum of 0 means there is nothing to
    // scroll to.
    EXPECT_EQ(memo.verticalScrollBar()->maximum(), 0);
}

// Compares channel by channel, limits included: with the default tolerance a red of 192 accepts
// 180 to 204 and refuses 205.
bool near(QRgb pixel, const QColor& colour, int tolerance = 12)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

TEST_F(Form3Test, PaintsSkyBlueWithAMoneyGreenMemoAndAMaroonTitle)
{
    showIt();
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Equal sizes mean one image pixel per widget pixel, which lets the widget geometry below
    // serve as image coordinates.
    ASSERT_EQ(image.size(), form.size());
    const QColor sky(166, 202, 240), money(192, 220, 192), maroon(128, 0, 0);

    // Besides two corners, these points lie just off the controls: x 260 is 12 pixels left of the
    // memo, x 600 is past the button's last column at 568, and x 400 is 8 pixels left of the
    // title.
    for (const QPoint p : {QPoint(5, 5), QPoint(image.width() - 5, image.height() - 5), QPoint(260, 300),
                           QPoint(600, 440), QPoint(400, 60)})
        EXPECT_EQ(image.pixel(p), sky.rgb()) << p.x() << "," << p.y();

    // A one-pixel border, then the memo's green right up to it.
    const QRect memo = form.Memo1->geometry();
    // QRect's right and bottom are the last pixels inside: for this memo bottomRight() is (784,
    // 408), so one pixel in from the border is (783, 407).
    for (const QPoint p : {memo.topLeft() + QPoint(1, 290), memo.bottomRight() - QPoint(1, 1),
                           memo.bottomRight() - QPoint(200, 1), memo.topRight() + QPoint(-1, 200)})
        EXPECT_EQ(image.pixel(p), money.rgb()) << p.x() << "," << p.y();
    // The same edges without the step inwards hit the border itself. Its colour is left open, as
    // long as it is clearly not the memo's green.
    for (const QPoint p : {memo.topLeft() + QPoint(0, 290), memo.bottomRight(), memo.topRight() + QPoint(0, 200)})
        EXPECT_FALSE(near(image.pixel(p), money)) << p.x() << "," << p.y();

    // The title's ink is maroon, on the sky, inside its box only.
    const QRect box = form.StaticText1->geometry();
    int inside = 0, outside = 0;
    // The scan stops at y 103, the row above the memo, so only the title and the sky around it are
    // counted. The wider tolerance also takes in ink slightly blended with the sky.
    for (int y = 0; y < 104; ++y)
        for (int x = 300; x < 800; ++x)
            if (near(image.pixel(x, y), maroon, 30))
                ++(box.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

TEST_F(Form3Test, ShowingFocusesTheButtonAndTabKeepsTheFocusThere)
{
    showIt();
    EXPECT_EQ(QApplication::focusWidget(), form.Button1);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        press(key);
        EXPECT_EQ(QApplication::focusWidget(), form.Button1) << key;
    }
}

TEST_F(Form3Test, ArrowKeysMoveTheFocusToTheMemoWhichKeepsThemForItsCaret)
{
    // Each round ends by hiding the form, so the next showing must put the focus back on the
    // button before another arrow is tried.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        SCOPED_TRACE(key);
        showIt();
        ASSERT_EQ(QApplication::focusWidget(), form.Button1);
        press(key);
        EXPECT_EQ(QApplication::focusWidget(), form.Memo1);

        // The caret is compared with its own place just before the key, so it does not matter
        // where earlier rounds left it, provided there is a row below.
        const int caret = form.Memo1->textCursor().position();
        press(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
        EXPECT_NE(form.Memo1->textCursor().position(), caret);

        // Tab leads back to the only tab stop.
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form.Button1);
        form.Button1Click();
    }
    EXPECT_TRUE(form.isHidden());
}

TEST_F(Form3Test, AClickIntoTheMemoKeepsTheFocusThereUntilTheNextShowing)
{
    showIt();
    QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_I, Qt::Key_Escape})
        press(key);
    // Gives a hiding that was merely queued time to happen; without the wait the checks below
    // could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::focusWidget(), form.Memo1);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(hidings, 0);

    form.Button1Click();
    showIt();
    EXPECT_EQ(QApplication::focusWidget(), form.Button1);
}

TEST_F(Form3Test, OnlyThePressesOfTheButtonHideTheWindow)
{
    const std::pair<Qt::Key, bool> keys[] = {
        {Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Space, true},
        {Qt::Key_Escape, false}, {Qt::Key_I, false},   {Qt::Key_Q, false},
    };
    for (const auto& [key, hides] : keys) {
        SCOPED_TRACE(key);
        // The click that ends each round counts as a hiding when the key did not hide the form:
        // after Escape the count goes from 0 to 1. It therefore starts afresh here.
        hidings = 0;
        showIt();
        press(key);
        EXPECT_EQ(form.isHidden(), hides);
        EXPECT_EQ(hidings, hides ? 1 : 0);
        form.Button1Click();
    }
}

TEST_F(Form3Test, EveryWayOfClosingHidesItOnceAndItCanBeShownAgain)
{
    // The last two ways differ in where they enter: one closes the widget, the other its native
    // window handle, and both must end in the same single callback.
    const std::pair<const char*, std::function<void(TForm3&)>> ways[] = {
        {"button click", [](TForm3& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); }},
        {"close", [](TForm3& f) { f.close(); }},
        {"the window system's close", [](TForm3& f) { f.windowHandle()->close(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        hidings = 0;
        showIt();
        close(form);
        EXPECT_TRUE(form.isHidden());
        EXPECT_EQ(hidings, 1);
        // A late second close of the hidden window returns nothing more.
        form.close();
        form.Button1Click();
        EXPECT_EQ(hidings, 1);
    }
    // Closing only hides the form, so the same object is shown once more after all the rounds.
    showIt();
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace zardavi
