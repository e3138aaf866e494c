/*
 * Keeps the result lines apart from the translated title, so new lines or a language change
 * rebuild the whole text and refit the box.
 */
#include "info/BestResults.h"

#include "info/InfoTexts.h"
#include "info/MoreKeys.h"

#include <QCoreApplication>
#include <QEvent>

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
    lines_ = lines;
    layOut();
}

void BestResults::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        layOut();
}

void BestResults::layOut()
{
    QStringList text{QCoreApplication::translate("BestResults", kBestResultsTitle)};
    text << lines_;
    setText(text.join(u'\n'));
    // One gap on each side: a memo starting at 272 gives 272 - 32 = 240, so the box spans 16 to
    // 256.
    const int width = memo_.left() - 2 * kBoxGap;
    setGeometry(kBoxGap, memo_.top(), width, heightForWidth(width));
}

} // namespace zardavi
