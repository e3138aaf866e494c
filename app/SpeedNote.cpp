/*
 * Puts the speed line up when a recorded game ended in one of three outcomes at other than 100
 * percent, and hides it once a game runs.
 */
#include "app/SpeedNote.h"

#include "app/NoticeRooms.h"

#include <QCoreApplication>

namespace zardavi {

SpeedNote::SpeedNote(SceneView& view)
    : Notice(view, kSpeedRoom.room, kSpeedRoom.textPixels)
{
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
    // The lambda keeps the number, not the text, so each call translates anew.
    showUntilHidden([percent] { return speedText(percent); });
}

void SpeedNote::gameRuns(bool running)
{
    if (running && !isHidden())
        hide();
}

} // namespace zardavi
