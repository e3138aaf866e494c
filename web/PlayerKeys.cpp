/*
 * Builds one line per action, in the order of allActions(); an action without keys ends right
 * after its text.
 */
#include "web/PlayerKeys.h"

namespace zardavi {

std::string playerKeysText(const Settings& settings)
{
    std::string out;
    for (KeyAction action : allActions()) {
        out += actionEntry(action);
        out += '\t';
        out += actionText(action);
        for (const std::string& key : settings.keysOf(action))
            out += '\t' + key;
        out += '\n';
    }
    return out;
}

} // namespace zardavi
