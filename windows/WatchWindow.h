// A kept game watched again: the replay played back into a game session of
// its own at the recorded pace, in a window of 1024 × 768 that shows its
// scene as the game window does, with a banner saying it is a replay. p
// pauses and resumes it, q or Escape ends it; no other key reaches the
// game, which plays only what was recorded. Where the game no longer plays
// as recorded, the banner says so and the replay stops there.
#pragma once

#include "screen/Notice.h"
#include "screen/PauseOverlay.h"
#include "screen/PictureSet.h"
#include "screen/SceneView.h"
#include "game/Cue.h"
#include "time/FailureSink.h"
#include "session/SilentFrontEnd.h"
#include "records/Playback.h"
#include "records/ReplayFile.h"
#include "records/Watching.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zardavi {

// What a replay tells whoever plays the music over it: when it stands still
// (the watcher's pause or the recorded game's) and its cues, of which only
// the end is heard, as the music's fade.
struct WatchMusic {
    std::function<void(bool held)> held = [](bool) {};
    std::function<void(Cue)> cue = [](Cue) {};
};

class WatchWindow final : public QWidget, private SilentFrontEnd, private FailureSink, private CueSink {
public:
    // `name` is the replay's file, for the line that says where a replay
    // departs. `closed` runs when the window closes; `music` hears of its
    // pauses and cues. `quits`, when given,
    // is asked first of every key but p and Escape, and tells whether it
    // took the key to quit: over a game (v), the player's quit key quits
    // the game from either window.
    using Quits = std::function<bool(const QKeyEvent&)>;
    WatchWindow(Replay replay, QString name, std::function<void()> closed, QWidget* parent = nullptr,
                Quits quits = {}, WatchMusic music = {});
    ~WatchWindow() override;

    bool paused() const { return paused_; }
    bool over() const { return playback_->over(); }
    const Playback& playback() const { return *playback_; }
    const Notice& banner() const { return *banner_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void setPaused(bool paused);
    // Plays what is due by the time watched so far, and waits for the next.
    void playDue();
    Micros watched() const;

    // A played-back game asks nothing else of the windows. The recorded
    // game's pauses show as the player saw them: a game quit while paused
    // ends its replay under "SZÜNET".
    void pausedChanged(bool paused) override;
    // A failure in the played-back game is the watcher's to hear of, once.
    void report(const std::string& text) override;
    // Its effects are not heard: only the music plays over a replay.
    void cue(Cue cue) override { music_.cue(cue); }
    void showPaused();

    Replay replay_;
    QString name_;
    std::function<void()> closed_;
    Quits quits_;
    WatchMusic music_;
    std::unique_ptr<Playback> playback_;
    PictureSet pictures_;
    SceneView* view_;
    PauseOverlay* pause_;
    Notice* banner_;
    QTimer next_;
    QElapsedTimer clock_;
    // The time watched before the present run of the clock.
    Micros watchedBefore_ = 0;
    bool paused_ = false;
    bool gamePaused_ = false;
    bool failed_ = false;
};

} // namespace zardavi
