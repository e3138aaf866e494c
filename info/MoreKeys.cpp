#include "info/MoreKeys.h"

#include <QFontMetrics>
#include <QStringList>

namespace zardavi {

namespace {

// One line a key; a key the game gains is one more line here.
constexpr const char* kLines[] = {
    "' p ' : Szünet",
    "' m ' : Hang ki / be",
    "F2 : Új játék",
    "F11 : Teljes képernyő",
    "Nyilak : Irányítás",
    "Szóköz : Rakéta",
};

const QColor kMoneyGreen(192, 220, 192);
// Between the memo and this box, and inside the box around the text.
constexpr int kGap = 16;
constexpr int kPadding = 6;

} // namespace

MoreKeys::MoreKeys(const QRect& memo, QWidget* window)
    : QLabel(window)
{
    QStringList text{QString::fromUtf8(kTitle)};
    for (const char* line : kLines)
        text << QString::fromUtf8(line);
    setText(text.join(u'\n'));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(kPadding);
    QPalette green = palette();
    green.setColor(QPalette::Window, kMoneyGreen);
    setPalette(green);
    setAutoFillBackground(true);
    // The window's font, as the memo has it.
    const QSize size = sizeHint();
    setGeometry(memo.right() + 1 + kGap, memo.top(), size.width(), size.height());
}

} // namespace zardavi
