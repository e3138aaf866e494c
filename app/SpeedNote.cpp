#include "app/SpeedNote.h"

#include <QCoreApplication>
#include <QEvent>

namespace zardavi {

SpeedNote::SpeedNote(QWidget* window)
    : QLabel(window)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("color: white; background: transparent; font-size: 18px;"));
    hide();
}

QString SpeedNote::speedText(int percent)
{
    return QCoreApplication::translate("SpeedNote", "Sebesség: %1 %").arg(percent);
}

void SpeedNote::gameRecorded(const GameRecord& record, int percent)
{
    const bool ending = record.outcome == GameOutcome::Victory || record.outcome == GameOutcome::ShotDown
                        || record.outcome == GameOutcome::CityTaken;
    if (!ending || percent == 100)
        return;
    percent_ = percent;
    setText(speedText(percent));
    adjustSize();
    move(8, 8);
    show();
    raise();
}

void SpeedNote::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && percent_) {
        setText(speedText(percent_));
        adjustSize();
    }
}

void SpeedNote::gameRuns(bool running)
{
    if (running && !isHidden())
        hide();
}

} // namespace zardavi
