#include "info/BestResults.h"

#include "info/MoreKeys.h"

namespace zardavi {

BestResults::BestResults(const QRect& memo, QWidget* window)
    : QLabel(window)
    , memo_(memo)
{
    makeMemoBox(*this);
    setWordWrap(true);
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
