// zardavi.conf as text, in the INI form QSettings writes: groups in
// brackets, one "name=value" a line, ";" or "#" starting a comment, and a
// UTF-8 byte-order mark (which some editors write) passed over. Read
// trusting nothing: an entry that cannot be used keeps its default and is
// named among the problems, and every other entry still applies.
#pragma once

#include "settings/Settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace zardavi {

struct SettingsReading {
    Settings settings;
    // Each entry that kept its default, and why, in a few English words:
    // "controls/left=J J (a key twice)".
    // Quoting the file, with what a terminal could act on escaped.
    std::vector<std::string> problems;
    // Whether writing the settings back keeps all the file said: false for a
    // comment or an entry that could not be used, which a save would drop.
    bool savedWhole = true;
};

SettingsReading readSettings(std::string_view text);

// Every entry, each group in the order the manual lists them: what
// readSettings reads back as the same settings.
std::string writeSettings(const Settings& settings);

// The keys as an entry holds them: "W Up".
std::string keysText(const std::vector<std::string>& keys);

} // namespace zardavi
