#include "shell/Watching.h"

namespace zardavi {

WatchKey watchKeyOf(std::string_view key, bool autoRepeat)
{
    if (autoRepeat)
        return WatchKey::None;
    if (key == "P")
        return WatchKey::Pause;
    if (key == "Q" || key == "Esc")
        return WatchKey::End;
    // The player's keys do not steer a replay.
    return WatchKey::None;
}

} // namespace zardavi
