#include "game/Unit1.h"

namespace zardavi {

TForm1::TForm1(TimerService& timers, const Counter& counter, Shell& shell)
    : random(counter)
    , Timer1(timers.timer(1))
    , Timer2(timers.timer(2))
    , Timer3(timers.timer(3))
    , Timer4(timers.timer(4))
    , Timer5(timers.timer(5))
    , shell_(shell)
{
    Timer1.setHandler([this] { Timer1Timer(); });
    Timer2.setHandler([this] { Timer2Timer(); });
    Timer3.setHandler([this] { Timer3Timer(); });
    Timer4.setHandler([this] { Timer4Timer(); });
    Timer5.setHandler([this] { Timer5Timer(); });

    Timer1.setInterval(1);
    Timer2.setInterval(1100);
    Timer4.setInterval(100);
    Timer5.setInterval(100);
    Timer3.setInterval(100);
    Timer3.setEnabled(true);
}

} // namespace zardavi
