// The keys in force as the player reads them, for --help and the information
// window: a letter as it is typed, the arrows and Space in the player's
// words (Hungarian, unless another language is chosen), any
// other key by its name. Only the actions whose keys the player changed are
// listed: the rest are the keys the design's texts already name.
#pragma once

#include "settings/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace zardavi {

// "w", "bal nyíl", "szóköz", "F5".
std::string keyForPlayer(std::string_view key);

// One line an action whose keys differ from the design's: "Balra : j, bal
// nyíl", then the pad's: "Játékvezérlő, Rakéta : X". None when every key and
// button is the design's.
std::vector<std::string> ownKeyLines(const Settings& settings);

} // namespace zardavi
