#include "info/MoreKeys.h"

#include "info/InfoTexts.h"

#include "text/Translatable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace zardavi {

namespace {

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
    QStringList text{said(kMoreKeysTitle)};
    for (const char* line : kMoreKeys)
        text << keepTogether(said(line));
    if (!ownKeys_.isEmpty()) {
        text << QString() << said(kOwnKeysTitle);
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
