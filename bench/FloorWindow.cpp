// The least a Qt 6 Widgets program can do and still show what the game shows
// at every moment: the night-city photograph, decoded as the game decodes it,
// and the enemy plane coming down it one pixel a tick, at the enemy's pace,
// with only the plane's old and new place repainted. No labels, no rules, no
// player: whatever this program costs, the game cannot cost less on this
// stack. Qt is set up as the game sets it up.
//   zardavi-bench-floor SECONDS
#include "desktop/Display.h"
#include "bench/Probe.h"
#include "screen/EmbeddedData.h"
#include "screen/JpegDecoder.h"
#include "screen/PngDecoder.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {

class Floor : public QWidget {
public:
    Floor()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(0, 0, 1024, 768);
        tick_.setSingleShot(true);
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, &Floor::descend);
        tick_.start(100);
    }

    // As the game does, once the window is shown.
    void decode()
    {
        photograph_ = zardavi::decodeJpeg(zardavi::embeddedBytes(":/pictures/background.jpg"));
        enemy_ = zardavi::decodePng(zardavi::embeddedBytes(":/pictures/enemy.png"));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& area : event->region())
            painter.drawImage(area.topLeft(), photograph_, area);
        painter.drawImage(place(), enemy_);
    }

private:
    QPoint place() const { return {480, top_}; }

    // One enemy tick: a pixel down, back to the top edge at the city, the
    // next tick 1 to 50 ms away, no sooner than the 10 ms the game's timers
    // are held to.
    void descend()
    {
        const QRect before(place(), enemy_.size());
        top_ = top_ >= 491 ? -72 : top_ + 1;
        update(before.united(QRect(place(), enemy_.size())));
        tick_.start(std::max(10, int(QRandomGenerator::global()->bounded(50)) + 1));
    }

    QImage photograph_;
    QImage enemy_;
    QTimer tick_;
    int top_ = -72;
};

} // namespace

int main(int argc, char* argv[])
{
    using namespace zardavi::bench;
    zardavi::prepareQtEnvironment();
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 2;
    Floor window;
    return showAndMeasure(window, seconds, [&window] {
        zardavi::sendDisplayRequests();
        window.decode();
    });
}
