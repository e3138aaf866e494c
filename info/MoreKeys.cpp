#include "info/MoreKeys.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace zardavi {

namespace {

// One line a key; a key the game gains is one more line here.
constexpr const char* kLines[] = {
    "' p ' : Szünet",
    "' m ' : Hang ki / be",
    "' v ' : A leggyorsabb győzelem visszajátszása",
    "F2 : Új játék",
    "F11 : Teljes képernyő",
    "Nyilak : Irányítás",
    "Szóköz : Rakéta",
    "Játékvezérlő : D-pad, A : Rakéta, Start : Szünet",
};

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
{
    QStringList text{QString::fromUtf8(kTitle)};
    // Where a line wraps, a key stays on the line of its action.
    for (const char* line : kLines)
        text << QString::fromUtf8(line).replace(QStringLiteral(" : "), QStringLiteral("\u00A0:\u00A0"));
    setText(text.join(u'\n'));
    makeMemoBox(*this);
    // The window's font, as the memo has it. A line too long for what is
    // left of a screen of the game's width wraps.
    const int left = memo.right() + 1 + kBoxGap;
    setWordWrap(true);
    const int width = std::min(sizeHint().width(), kGameWidth - left);
    setGeometry(left, memo.top(), width, heightForWidth(width));
}

} // namespace zardavi
