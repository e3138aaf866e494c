// zardavi-bench-pad: what the gamepad layer costs an idle program, each case
// in a fresh process: an event loop with nothing in it (the program as it was
// before it had a pad), the same with the pad layer listening and no pad
// plugged in, and with one idle virtual pad. Prints
// "case wakeups_per_s cpu_percent pad_looks_per_s", where a wake-up is a
// voluntary context switch of the process: each return from the event
// loop's wait is one.
//   zardavi-bench-pad [SECONDS]
#include "pad/Gamepad.h"
#include "tests/widgets/VirtualPad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace zardavi;

struct Usage {
    long wakeUps;
    double cpuSeconds;
};

Usage usage()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return {r.ru_nvcsw, seconds(r.ru_utime) + seconds(r.ru_stime)};
}

int measure(const std::string& which, int seconds, int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::optional<VirtualPad> pad;
    std::unique_ptr<Gamepad> gamepad;
    if (which != "empty_loop") {
        if (which == "idle_virtual_pad")
            pad.emplace();
        gamepad = std::make_unique<Gamepad>(PadControls::Actions{[](char32_t) {}, [] {}, [] {}},
                                            [] { return PadControls::Focus::GameWindow; }, Gamepad::Options{});
        gamepad->start();
        if (pad)
            gamepad->padAnnounced();
    }
    // A second to settle (SDL's start, the first looks), then the measure.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    const Usage before = usage();
    const long looksBefore = gamepad ? gamepad->wakeUps() : 0;
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
    QCoreApplication::exec();
    const Usage after = usage();
    const double elapsed = wall.elapsed() / 1000.0;
    const long looks = gamepad ? gamepad->wakeUps() - looksBefore : 0;
    // The quit's own timer is one wake-up, not the program's.
    std::printf("%s %.1f %.3f %.1f\n", which.c_str(), (after.wakeUps - before.wakeUps - 1) / elapsed,
                100 * (after.cpuSeconds - before.cpuSeconds) / elapsed, looks / elapsed);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "--case") == 0)
        return measure(argv[2], std::atoi(argv[3]), argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    for (const char* which : {"empty_loop", "no_pad", "idle_virtual_pad"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(argv[0]),
                    {QStringLiteral("--case"), QString::fromLatin1(which), QString::number(seconds)});
        child.waitForFinished(-1);
        std::fputs(child.readAllStandardOutput().constData(), stdout);
    }
    return 0;
}
