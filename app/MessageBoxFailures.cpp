/*
 * Failures queue in waiting_ and appear one box at a time, each box's destruction bringing up the
 * next.
 */
#include "app/MessageBoxFailures.h"

#include "app/AppTitle.h"

#include <QMessageBox>
#include <QTimer>

namespace zardavi {

void MessageBoxFailures::report(const std::string& text)
{
    waiting_.append(QString::fromStdString(text));
    // Later failures of a burst need no timer of their own.
    if (!shown_ && waiting_.size() == 1)
        QTimer::singleShot(0, this, &MessageBoxFailures::showNext);
}

void MessageBoxFailures::showNext()
{
    if (shown_ || waiting_.isEmpty())
        return;
    shown_ = new QMessageBox(QMessageBox::Critical, kAppTitle, waiting_.takeFirst(), QMessageBox::Ok);
    shown_->setAttribute(Qt::WA_DeleteOnClose);
    connect(shown_, &QObject::destroyed, this, [this] {
        // Cleared first, as showNext() returns at once while shown_ is set.
        shown_ = nullptr;
        showNext();
    });
    shown_->show();
}

} // namespace zardavi
