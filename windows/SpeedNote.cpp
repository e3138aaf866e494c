/*
 * Shows the speed text for a recorded game when endSaysSpeed accepts it, and keeps it up until a
 * game is reported running again.
 */
#include "windows/SpeedNote.h"

#include "records/ResultsText.h"
#include "windows/NoticeRooms.h"

namespace zardavi {

SpeedNote::SpeedNote(SceneView& view)
    : Notice(view, kSpeedRoom.room, kSpeedRoom.textPixels)
{
}

void SpeedNote::gameRecorded(const GameRecord& record, int percent)
{
    if (!endSaysSpeed(record, percent))
        return;
    showUntilHidden([percent] { return QString::fromStdString(speedText(percent)); });
}

void SpeedNote::gameRuns(bool running)
{
    if (running && !isHidden())
        hide();
}

} // namespace zardavi
