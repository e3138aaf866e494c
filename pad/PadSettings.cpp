/*
 * Turns Qt's key repeat rate and one environment variable into a Gamepad's options.
 */
#include "pad/PadSettings.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace zardavi {

KeyRepeat keyRepeatFromRate(int rate)
{
    KeyRepeat repeat;
    // 25 a second gives 40 ms; above 1000 the division gives 0, raised to 1.
    if (rate > 0 && rate != kQtUntoldRepeatRate)
        repeat.intervalMs = std::max(1, 1000 / rate);
    return repeat;
}

Gamepad::Options padOptions()
{
    Gamepad::Options options;
    options.repeat = keyRepeatFromRate(QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    options.virtualPad = qEnvironmentVariable("ZARDAVI_TEST_VIRTUAL_PAD") == QLatin1String("1");
    return options;
}

} // namespace zardavi
