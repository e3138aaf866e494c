#include "windows/MessageBoxFailures.h"

#include "windows/AppTitle.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>

namespace zardavi {
namespace {

// The text of a box for a failure reported this many times.
QString failureText(const QString& text, int times)
{
    if (times <= 1)
        return text;
    return QCoreApplication::translate("MessageBoxFailures", "%1\n\n(Ez a hiba %n alkalommal fordult elő.)", nullptr,
                                       times)
        .arg(text);
}

} // namespace

MessageBoxFailures::~MessageBoxFailures()
{
    closeAll();
}

void MessageBoxFailures::report(const std::string& text)
{
    if (closed_)
        return;
    const QString failure = QString::fromStdString(text);
    if (shown_ && failure == current_.text) {
        ++current_.times;
        showTimes();
        return;
    }
    const auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                   [&](const Failure& waiting) { return waiting.text == failure; });
    if (same != waiting_.end()) {
        ++same->times;
        return;
    }
    if (waiting_.size() >= kMostWaiting)
        return;
    waiting_.push_back({failure, 1});
    if (!shown_ && waiting_.size() == 1)
        QMetaObject::invokeMethod(this, &MessageBoxFailures::showNext, Qt::QueuedConnection);
}

void MessageBoxFailures::closeAll()
{
    closed_ = true;
    waiting_.clear();
    delete shown_.data();
}

void MessageBoxFailures::showNext()
{
    if (closed_ || shown_ || waiting_.empty())
        return;
    current_ = waiting_.front();
    waiting_.erase(waiting_.begin());
    // Owned by the game window, the box is its dialog: above it, without a
    // task bar entry of its own, and gone with it.
    shown_ = new QMessageBox(QMessageBox::Critical, kAppTitle, QString(), QMessageBox::Ok, owner_);
    // A message box is modal and takes the keyboard when shown: the game,
    // running on behind it, would get none of its keys.
    shown_->setWindowModality(Qt::NonModal);
    shown_->setAttribute(Qt::WA_ShowWithoutActivating);
    showTimes();
    connect(shown_, &QMessageBox::finished, this, [this] {
        shown_->deleteLater();
        shown_ = nullptr;
        showNext();
    });
    shown_->show();
}

void MessageBoxFailures::showTimes()
{
    shown_->setText(failureText(current_.text, current_.times));
}

} // namespace zardavi
