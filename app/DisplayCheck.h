// Whether a display can be reached before Qt tries, so that a machine without
// one gets a clear line instead of Qt's abort.
#pragma once

#include <optional>
#include <string>

namespace zardavi {

// Why no window can be shown, or nothing when a display is there (or when a
// Qt platform has been chosen explicitly, which Qt then checks itself).
std::optional<std::string> missingDisplay();

} // namespace zardavi
