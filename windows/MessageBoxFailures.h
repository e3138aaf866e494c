// Reports a failure that escaped a handler in a message box with a stop icon
// and the application's title. The box is shown from the event loop once the
// failing handler has unwound, and does not block it: the game goes on.
//
// A handler failing on every tick must not bury the desktop in boxes: the
// same failure reported again while it is shown or waiting only counts up,
// at most a few different failures wait their turn, and every box goes when
// the game window does.
#pragma once

#include "time/FailureSink.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace zardavi {

class MessageBoxFailures final : public QObject, public FailureSink {
    Q_OBJECT
public:
    // Different failures kept waiting while one is shown; later ones are
    // dropped until the queue has room again.
    static constexpr std::size_t kMostWaiting = 8;

    using QObject::QObject;
    ~MessageBoxFailures() override;

    // The window the boxes belong to: they stay above it and close with it.
    void setOwner(QWidget* owner) { owner_ = owner; }

    void report(const std::string& text) override;

    // Closes the box on screen and forgets the waiting ones; later reports
    // are ignored. Called when the game ends.
    void closeAll();

    // The box on screen now, if any (for tests).
    QMessageBox* shownBox() const { return shown_; }

private:
    struct Failure {
        QString text;
        int times;
    };

    void showNext();
    void showTimes();

    QPointer<QWidget> owner_;
    std::vector<Failure> waiting_;
    Failure current_{};
    QPointer<QMessageBox> shown_;
    bool closed_ = false;
};

} // namespace zardavi
