// What the page's touch controls press: each action with its text and the
// keys the player has given it. A control presses the action's first key
// as the keyboard would, so the player's keys, the steering's repeat or
// steady beat and the record all come from the same C++ as a key's.
#pragma once

#include "settings/Settings.h"

#include <string>

namespace zardavi {

// One line an action: "entry<tab>text<tab>key<tab>key", the entry as
// [controls] writes it, the text in the player's language, the keys as the
// desktop names them.
std::string playerKeysText(const Settings& settings);

} // namespace zardavi
