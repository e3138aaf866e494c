#include "info/BestResults.h"

#include "info/MoreKeys.h"

namespace zardavi {

BestResults::BestResults(const QRect& memo, QWidget* window)
    : QLabel(window)
    , memo_(memo)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(kBoxPadding);
    setWordWrap(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, kMoneyGreen);
    setPalette(green);
    setAutoFillBackground(true);
    setLines({});
}

void BestResults::setLines(const QStringList& lines)
{
    QStringList text{QString::fromUtf8(kTitle)};
    text << lines;
    setText(text.join(u'\n'));
    const int width = memo_.left() - 2 * kBoxGap;
    setGeometry(kBoxGap, memo_.top(), width, heightForWidth(width));
}

} // namespace zardavi
