// The key names a player may write in zardavi.conf: those QKeySequence writes
// in portable text for a key without Ctrl, Alt or Meta, which is how the game
// window names every key it hands on. Read in any case, as the replay bed
// reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

// The name as QKeySequence spells it ("left" gives "Left", "w" gives "W"),
// or none for a name that is no key the game window can hand on.
std::optional<std::string> keyName(std::string_view written);

// Whether two names are the same key.
bool sameKey(std::string_view a, std::string_view b);

} // namespace zardavi
