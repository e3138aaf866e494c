// The yardstick for start-up and memory: the least a Qt 6 Widgets program
// can be, one empty 1024 x 768 window; with ZARDAVI_BENCH_FULLSCREEN set,
// one covering the screen.
//   zardavi-bench-minimal SECONDS
#include "bench/Probe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[])
{
    using namespace zardavi::bench;
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 2;
    QWidget window;
    window.setGeometry(0, 0, 1024, 768);
    if (qEnvironmentVariableIsSet("ZARDAVI_BENCH_FULLSCREEN")) {
        // Without a window manager the window takes the screen itself.
        window.setWindowState(Qt::WindowFullScreen);
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
    return showAndMeasure(window, seconds);
}
