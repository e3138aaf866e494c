#include "info/Unit3.h"

#include "text/Translatable.h"

#include "info/BestResults.h"
#include "info/InfoTexts.h"
#include "info/MoreKeys.h"

#include "screen/Fonts.h"
#include "screen/LabelFonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace zardavi {

namespace {

const QColor kSkyBlue(166, 202, 240);
const QColor kMaroon(128, 0, 0);

QString memoText()
{
    QStringList lines;
    for (const MemoLine& line : kMemoLines) {
        const bool name = std::find(std::begin(kMemoNames), std::end(kMemoNames), std::string_view(line.text))
            != std::end(kMemoNames);
        lines << QString(line.blanks, u' ')
                     + (name ? QString::fromUtf8(line.text) : QCoreApplication::translate("TForm3", line.text));
    }
    return lines.join(u'\n');
}

QFont pixelFont(const char* designName, int points)
{
    QFont font(familyFor(designName));
    font.setPixelSize(pixelsForPoints(points));
    return font;
}

} // namespace

TForm3::TForm3(std::function<void()> onHidden, QWidget* owner)
    : QWidget(owner)
    , Button1(new QPushButton(this))
    , StaticText1(new QLabel(this))
    , Memo1(new QPlainTextEdit(this))
    , onHidden_(std::move(onHidden))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Info"));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, kSkyBlue);
    setPalette(sky);
    setAutoFillBackground(true);
    setFont(pixelFont("MS Sans Serif", 8));

    Button1->setText(QCoreApplication::translate("TForm3", kInfoButton));
    Button1->setGeometry(496, 432, 73, 25);
    // Outside a dialog a push button takes Enter only as an auto-default one.
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Button1->installEventFilter(this);

    // The face this stands in for has capitals only; the caption keeps its case.
    QFont title = pixelFont("Algerian", 30);
    title.setCapitalization(QFont::AllUppercase);
    StaticText1->setFont(title);
    StaticText1->setText(QStringLiteral("Zardavi"));
    QPalette maroon = StaticText1->palette();
    maroon.setColor(QPalette::WindowText, kMaroon);
    StaticText1->setPalette(maroon);
    StaticText1->setMargin(2);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics metrics(title);
    StaticText1->setGeometry(408, 32, metrics.horizontalAdvance(StaticText1->text()) + 4, metrics.height() + 4);

    Memo1->setGeometry(272, 104, 513, 305);
    Memo1->setReadOnly(true);
    // Read-only, yet the caret still walks the text with the arrow keys.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Memo1->setLineWidth(1);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    QPalette green = Memo1->palette();
    green.setColor(QPalette::Base, kMoneyGreen);
    Memo1->setPalette(green);
    Memo1->setPlainText(memoText());
    Memo1->installEventFilter(this);

    moreKeys_ = new MoreKeys(Memo1->geometry(), this);
    bestResults_ = new BestResults(Memo1->geometry(), this);
}

void TForm3::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Button1->setText(QCoreApplication::translate("TForm3", kInfoButton));
    Memo1->setPlainText(memoText());
}

void TForm3::setBestResults(const std::vector<std::string>& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << QString::fromStdString(line);
    bestResults_->setLines(shown);
}

void TForm3::showOn(QScreen* screen)
{
    if (isVisible())
        return;
    // Placed rather than maximised: without a window manager nobody would
    // act on a maximised state.
    if (screen)
        setGeometry(screen->availableGeometry());
    Button1->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    // Without a window manager this is what hands the window the keyboard.
    activateWindow();
}

void TForm3::Button1Click()
{
    if (!isVisible())
        return;
    hide();
    onHidden_();
}

void TForm3::closeEvent(QCloseEvent* event)
{
    if (!isVisible()) {
        event->accept();
        return;
    }
    // The desktop's ways of closing the window hide it as the button does; it
    // is never destroyed.
    event->ignore();
    Button1Click();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // Read-only as the memo is, Qt's text control would still insert what an
    // input method commits, such as the é of a dead key, into its text.
    if (watched == Memo1 && event->type() == QEvent::InputMethod)
        return true;
    // A push button would walk only the tab stops with the arrow keys; these
    // move among all the controls that can take the focus.
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            moveFocus(false);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            moveFocus(true);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::moveFocus(bool forward)
{
    QList<QWidget*> controls;
    for (QWidget* control : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(StaticText1),
                             static_cast<QWidget*>(Memo1)}) {
        if (control->focusPolicy() != Qt::NoFocus && control->isEnabled() && control->isVisible())
            controls << control;
    }
    const qsizetype at = controls.indexOf(focusWidget());
    if (at < 0)
        return;
    const qsizetype step = forward ? 1 : controls.size() - 1;
    controls[(at + step) % controls.size()]->setFocus(Qt::OtherFocusReason);
}

} // namespace zardavi
