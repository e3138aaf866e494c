#include "app/SpeedNote.h"

#include "shell/ResultsText.h"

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

void SpeedNote::gameRecorded(const GameRecord& record, int percent)
{
    if (!endSaysSpeed(record, percent))
        return;
    percent_ = percent;
    setText(QString::fromStdString(speedText(percent)));
    adjustSize();
    move(8, 8);
    show();
    raise();
}

void SpeedNote::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && percent_) {
        setText(QString::fromStdString(speedText(percent_)));
        adjustSize();
    }
}

void SpeedNote::gameRuns(bool running)
{
    if (running && !isHidden())
        hide();
}

} // namespace zardavi
