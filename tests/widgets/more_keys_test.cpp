// The keys beyond the memo's seven on the information window: a box of its
// own beside the memo, written as the memo writes its keys, which leaves the
// design's controls where and as they are.
#include "app/ResultsText.h"
#include "info/BestResults.h"
#include "info/MoreKeys.h"
#include "info/Unit3.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zardavi {
namespace {

TEST(MoreKeys, ListsTheKeysUnderTheirTitleOneALine)
{
    TForm3 form{[] {}};
    // Each key is bound to its action by no-break spaces, shown as spaces.
    EXPECT_EQ(form.moreKeys()->text().replace(QChar(0xA0), u' ').split(u'\n'),
              QStringList({"További billentyűk a játékban:", "' p ' : Szünet", "' m ' : Hang ki / be",
                           "' v ' : A leggyorsabb győzelem visszajátszása", "F2 : Új játék",
                           "F11 : Teljes képernyő", "F3 : Beállítások", "Nyilak : Irányítás", "Szóköz : Rakéta",
                           "Játékvezérlő : D-pad, A : Rakéta, Start : Szünet"}));
    EXPECT_EQ(form.moreKeys()->font(), form.Memo1->font());
    EXPECT_EQ(form.moreKeys()->focusPolicy(), Qt::NoFocus);
}

// The player's own keys under a title of their own, after the design's.
TEST(MoreKeys, ListsThePlayersOwnKeysAfterTheFurtherKeys)
{
    TForm3 form{[] {}};
    const QString before = form.moreKeys()->text();
    const int height = form.moreKeys()->height();
    form.moreKeys()->setOwnKeys({"Balra : j, bal nyíl", "Rakéta : Return"});
    EXPECT_EQ(form.moreKeys()->text().replace(QChar(0xA0), u' '),
              QString(before).replace(QChar(0xA0), u' ')
                  + QString::fromUtf8("\n\nSaját billentyűk:\nBalra : j, bal nyíl\nRakéta : Return"));
    EXPECT_GT(form.moreKeys()->height(), height);
    form.moreKeys()->setOwnKeys({});
    EXPECT_EQ(form.moreKeys()->text(), before);
}

TEST(MoreKeys, SitsBesideTheMemoOnAScreenOfTheGamesSize)
{
    TForm3 form{[] {}};
    form.setGeometry(0, 0, 1024, 768);
    const QRect box = form.moreKeys()->geometry();
    const QRect memo = form.Memo1->geometry();
    EXPECT_EQ(memo, QRect(272, 104, 513, 305));
    EXPECT_GT(box.left(), memo.right());
    EXPECT_EQ(box.top(), memo.top());
    EXPECT_LE(box.right(), 1023) << "the box leaves a 1024-pixel screen";
    EXPECT_LT(box.bottom(), memo.bottom()) << "the box is longer than the memo";
    for (const QWidget* control : {static_cast<const QWidget*>(form.Button1),
                                   static_cast<const QWidget*>(form.StaticText1)})
        EXPECT_FALSE(box.intersects(control->geometry())) << control->metaObject()->className();

    // Every line fits: the box is drawn with ink in it, on the memo's green.
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = box.top() + 2; y < box.bottom() - 1; ++y)
        for (int x = box.left() + 2; x < box.right() - 1; ++x)
            ink += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(ink, 200);
    EXPECT_EQ(image.pixel(box.right() - 2, box.bottom() - 2), QColor(192, 220, 192).rgb());
}

// The best results, left of the memo: what the game gives it, under its
// title, clear of the window's own controls however many lines it has.
TEST(BestResults, ShowsTheGivenLinesLeftOfTheMemo)
{
    TForm3 form{[] {}};
    form.setGeometry(0, 0, 1024, 768);
    Results results;
    for (Micros seconds : {95, 61, 130, 77, 88, 140})
        count(results, GameOutcome::Victory, {seconds * 1'000'000, 2, 7, "2027-01-02T18:00:00Z", "r"});
    count(results, GameOutcome::ShotDown, {});
    const QStringList lines = resultsLines(results);
    form.setBestResults(lines);
    const QLabel* box = form.bestResults();
    EXPECT_EQ(box->text().split(u'\n').first(), "Legjobb eredmények:");
    EXPECT_EQ(lines.first(), QString::fromUtf8("1. 1:01,0 · 2 élet · 7 kilövés · 2027-01-02"));
    EXPECT_EQ(lines.last(), QString::fromUtf8("Félbehagyva: 0"));
    const QRect memo = form.Memo1->geometry();
    EXPECT_GE(box->geometry().left(), 0);
    EXPECT_LT(box->geometry().right(), memo.left());
    EXPECT_EQ(box->geometry().top(), memo.top());
    EXPECT_LE(box->geometry().bottom(), 767) << "the box leaves a 768-pixel screen";
    for (const QWidget* control : {static_cast<const QWidget*>(form.Button1),
                                   static_cast<const QWidget*>(form.StaticText1)})
        EXPECT_FALSE(box->geometry().intersects(control->geometry())) << control->metaObject()->className();
    form.setBestResults(resultsLines({}));
    EXPECT_TRUE(box->text().contains(QString::fromUtf8("Még nincs győzelem.")));
}

} // namespace
} // namespace zardavi
