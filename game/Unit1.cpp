#include "game/Unit1.h"

#include <initializer_list>

namespace zardavi {

TForm1::TForm1(TimerService& timers, const Counter& counter, Shell& shell, CueSink& cues)
    : random(counter)
    , Timer1(timers.timer(1))
    , Timer2(timers.timer(2))
    , Timer3(timers.timer(3))
    , Timer4(timers.timer(4))
    , Timer5(timers.timer(5))
    , shell_(shell)
    , cues_(cues)
{
    Timer1.setHandler([this] { Timer1Timer(); });
    Timer2.setHandler([this] { Timer2Timer(); });
    Timer3.setHandler([this] { Timer3Timer(); });
    Timer4.setHandler([this] { Timer4Timer(); });
    Timer5.setHandler([this] { Timer5Timer(); });
    // The flight ticks of a pair gone far above the window wake nobody: they
    // are delivered with whatever comes next.
    Timer1.setHeldBackWhile([this] { return FlightUnseen(); });
    startTimers();
}

// The timers as the window's creation leaves them: only Timer3 runs, its first
// tick one full interval from now. All five stop first, so that a timer that
// already has its starting setting starts its period afresh too, and no tick
// that fell due before is delivered after.
void TForm1::startTimers()
{
    for (Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5})
        timer->setEnabled(false);
    Timer1.setInterval(1);
    Timer2.setInterval(1100);
    Timer4.setInterval(100);
    Timer5.setInterval(100);
    Timer3.setInterval(100);
    Timer3.setEnabled(true);
}

} // namespace zardavi
