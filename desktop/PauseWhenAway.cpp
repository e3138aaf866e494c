#include "desktop/PauseWhenAway.h"

#include <QGuiApplication>

namespace zardavi {

PauseWhenAway::PauseWhenAway(std::function<void()> pause, bool wanted, QObject* parent)
    : QObject(parent)
    , pause_(std::move(pause))
    , wanted_(wanted)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &PauseWhenAway::applicationStateChanged);
}

void PauseWhenAway::applicationStateChanged(Qt::ApplicationState state)
{
    // Suspended and hidden are further along the way away; all pause.
    if (wanted_ && state != Qt::ApplicationActive)
        pause_();
}

} // namespace zardavi
