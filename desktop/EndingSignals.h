// The signals a desktop or a terminal sends to end a program (SIGTERM when
// the session logs out, SIGHUP when the terminal closes, SIGINT for Ctrl+C)
// end the game as closing its window does: the game is counted and its
// replay kept before the program exits. A second one of them, should that
// closing hang, ends the program at once, as without the game's handling.
//
// A signal handler may do next to nothing, so it only writes the signal's
// number into a pipe of its own; the event loop reads it there and closes
// the window the ordinary way.
//
// SIGXFSZ (a file grown past the size limit the player's shell set) is
// ignored from the start: a write that does not fit then fails as on a full
// disk, and is said in one line, where the signal would kill the game with
// the file half written.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace zardavi {

class EndingSignals final : public QObject {
public:
    // From here on, SIGXFSZ is ignored and the three are taken; `end` runs
    // in the event loop for the first of them. Made once, after the
    // application.
    explicit EndingSignals(std::function<void()> end);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // What runs for the first signal, when another window is to close.
    void setEnd(std::function<void()> end) { end_ = std::move(end); }

private:
    void received();

    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace zardavi
