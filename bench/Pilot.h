// The benchmark's pilot: types into the game window as a player would,
// keeping just right of the enemy (where its bullets miss and the left
// missile hits) and launching whenever the pair is loaded and aimed. Its keys go through
// the window's own key handling, as typed ones do.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace zardavi {
class TForm1;
}

namespace zardavi::bench {

class Pilot : public QObject {
public:
    Pilot(const TForm1& game, QWidget& window);
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    int launches() const { return launches_; }

private:
    void act();
    void type(char key);

    const TForm1& game_;
    QWidget& window_;
    QTimer timer_;
    int launches_ = 0;
};

} // namespace zardavi::bench
