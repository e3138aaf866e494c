// Reports a failure that escaped a handler in a message box with a stop icon
// and the application's title. The box is shown from the event loop once the
// failing handler has unwound, and does not block it: the game goes on.
#pragma once

#include "app/FailureSink.h"

#include <QObject>
#include <QStringList>

class QMessageBox;

namespace zardavi {

class MessageBoxFailures final : public QObject, public FailureSink {
    Q_OBJECT
public:
    using QObject::QObject;

    void report(const std::string& text) override;

    // The box on screen now, if any (for tests).
    QMessageBox* shownBox() const { return shown_; }

private:
    void showNext();

    QStringList waiting_;
    QMessageBox* shown_ = nullptr;
};

} // namespace zardavi
