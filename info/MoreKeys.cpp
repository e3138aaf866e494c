#include "info/MoreKeys.h"

#include "text/Translatable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace zardavi {

namespace {

// One line a key; a key the game gains is one more line here.
constexpr const char* kLines[] = {
    ZARDAVI_TEXT("MoreKeys", "' p ' : Szünet"),
    ZARDAVI_TEXT("MoreKeys", "' m ' : Hang ki / be"),
    ZARDAVI_TEXT("MoreKeys", "' v ' : A leggyorsabb győzelem visszajátszása"),
    ZARDAVI_TEXT("MoreKeys", "F2 : Új játék"),
    ZARDAVI_TEXT("MoreKeys", "F11 : Teljes képernyő"),
    ZARDAVI_TEXT("MoreKeys", "F3 : Beállítások"),
    ZARDAVI_TEXT("MoreKeys", "Nyilak : Irányítás"),
    ZARDAVI_TEXT("MoreKeys", "Szóköz : Rakéta"),
    ZARDAVI_TEXT("MoreKeys", "Játékvezérlő : D-pad, A : Rakéta, Start : Szünet"),
};

QString said(const char* source)
{
    return QCoreApplication::translate("MoreKeys", source);
}

constexpr int kGameWidth = 1024;

} // namespace

void makeMemoBox(QLabel& box)
{
    box.setTextFormat(Qt::PlainText);
    box.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box.setFocusPolicy(Qt::NoFocus);
    box.setFrameStyle(QFrame::Box | QFrame::Plain);
    box.setLineWidth(1);
    box.setMargin(kBoxPadding);
    QPalette green = box.palette();
    green.setColor(QPalette::Window, kMoneyGreen);
    box.setPalette(green);
    box.setAutoFillBackground(true);
}

MoreKeys::MoreKeys(const QRect& memo, QWidget* window)
    : QLabel(window)
    , memo_(memo)
{
    makeMemoBox(*this);
    setWordWrap(true);
    layOut();
}

void MoreKeys::setOwnKeys(const QStringList& lines)
{
    ownKeys_ = lines;
    layOut();
}

void MoreKeys::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        layOut();
}

void MoreKeys::layOut()
{
    // Where a line wraps, a key stays on the line of its action.
    const auto keepTogether = [](QString line) { return line.replace(QStringLiteral(" : "), QStringLiteral("\u00A0:\u00A0")); };
    QStringList text{said(kTitle)};
    for (const char* line : kLines)
        text << keepTogether(said(line));
    if (!ownKeys_.isEmpty()) {
        text << QString() << said(kOwnTitle);
        for (const QString& line : ownKeys_)
            text << keepTogether(line);
    }
    setText(text.join(u'\n'));
    // The window's font, as the memo has it. A line too long for what is
    // left of a screen of the game's width wraps.
    const int left = memo_.right() + 1 + kBoxGap;
    const int width = std::min(sizeHint().width(), kGameWidth - left);
    setGeometry(left, memo_.top(), width, heightForWidth(width));
}

} // namespace zardavi
