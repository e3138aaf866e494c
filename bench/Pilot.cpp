#include "bench/Pilot.h"

#include "game/Unit1.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zardavi::bench {

Pilot::Pilot(const TForm1& game, QWidget& window)
    : game_(game)
    , window_(window)
{
    // About the pace of a held key's repeat.
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, &Pilot::act);
}

void Pilot::type(char key)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QCoreApplication::sendEvent(&window_, &press);
}

void Pilot::act()
{
    const int enemy = game_.Image3.left();
    const int plane = game_.Image2.left();
    // From enemy + 49 to enemy + 64 the left missile rises into the enemy's
    // square and both bullets fall to the plane's left. An enemy too far
    // right for that is shot at from below, bullets or not.
    const int target = enemy + 56 <= 930 ? enemy + 56 : enemy - 20;
    if (plane < target - 5 && plane < 930)
        type('d');
    else if (plane > target + 5 && plane > 10)
        type('a');
    else if (game_.state.LoadLevel == 100 && game_.Image3.top() > 0) {
        type('f');
        ++launches_;
    }
}

} // namespace zardavi::bench
