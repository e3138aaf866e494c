// The player's pad buttons, as the settings name them ("A", "Start"), for
// every front end: the desktop's and the page's pads do the same.
#pragma once

#include "pad/PadControls.h"
#include "settings/Settings.h"

namespace zardavi {

PadButtons padButtonsFor(const Settings& settings);

} // namespace zardavi
