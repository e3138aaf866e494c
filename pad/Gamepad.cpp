/*
 * Drives the pad from a single-shot timer: each look reads one merged sample from SDL, hands it to
 * the controls with the current focus, and arms the timer for the next. An announcement, from the
 * device watch or from start, brings SDL up if needed and opens a search period; a look that finds
 * no pad once that is over drops SDL and leaves the timer idle.
 */
#include "pad/Gamepad.h"

#include "text/Translation.h"

#include "pad/DeviceWatch.h"
#include "pad/PadDevices.h"

#include <algorithm>
#include <cstdio>

namespace zardavi {

Gamepad::Gamepad(PadControls::Actions actions, std::function<PadControls::Focus()> focus, Options options)
    : focus_(std::move(focus))
    , options_(std::move(options))
    , controls_(std::move(actions), options_.repeat)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        ++wakeUps_;
        look();
    });
    clock_.start();
}

Gamepad::~Gamepad() = default;

void Gamepad::start()
{
    if (watch_)
        return;
    watch_ = std::make_unique<DeviceWatch>([this] { padAnnounced(); }, options_.classInputDir);
    if (options_.virtualPad || padPresent(options_.classInputDir))
        padAnnounced();
}

void Gamepad::padAnnounced()
{
    if (failed_)
        return;
    if (!sdl_) {
        std::string problem;
        sdl_ = SdlPads::start(options_.library, problem, options_.virtualPad);
        if (!sdl_) {
            // Said once: the keyboard game goes on as before.
            failed_ = true;
            std::fprintf(stderr, "zardavi: %s\n",
                         withArguments(translated("Gamepad",
                                    "a játékvezérlő nem használható, a billentyűzet igen (gamepad unavailable: %1)"), {problem})
                             .c_str());
            return;
        }
    }
    // Each announcement renews the period, even with SDL running: announced at 5000, a look at
    // 7999 without a pad still goes on.
    searchUntil_ = now() + kSearchTime;
    look();
}

void Gamepad::look()
{
    if (!sdl_)
        return;
    const long t = now();
    controls_.take(sdl_->read(), focus_(), t);
    if (sdl_->padCount() == 0 && t >= searchUntil_) {
        // The last pad is gone (and what it held with it): SDL stops, and
        // the program sleeps until the kernel announces another.
        sdl_.reset();
        timer_.stop();
        return;
    }
    long next = t + kLookInterval;
    // A repeat due before the next look pulls it forward: at 1000 with one due at 1005, the timer
    // gets 5 ms, not 17.
    if (const auto due = controls_.nextDue())
        next = std::min(next, *due);
    timer_.start(int(std::max(0L, next - t)));
}

} // namespace zardavi
