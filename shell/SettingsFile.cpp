#include "shell/SettingsFile.h"

#include "shell/KeptFile.h"
#include "shell/SettingsText.h"

namespace zardavi {

SettingsFromFile loadSettingsFile(const std::string& path)
{
    SettingsFromFile loaded;
    const KeptContents kept = readKeptFile(path, kMaxSettingsBytes);
    switch (kept.found) {
    case KeptContents::Found::Nothing:
        return loaded;
    case KeptContents::Found::Unreadable:
    case KeptContents::Found::TooLong:
        loaded.problem = path + ": nem olvasható, minden beállítás az alapértelmezett (" + kept.problem + ")";
        return loaded;
    case KeptContents::Found::Contents:
        break;
    }
    loaded.found = true;
    SettingsReading reading = readSettings(kept.bytes);
    loaded.settings = std::move(reading.settings);
    if (!reading.problems.empty()) {
        std::string line = path + ": hibás beállítás, helyette az alapértelmezett (";
        for (std::size_t i = 0; i < reading.problems.size(); ++i)
            line += (i ? "; " : "") + reading.problems[i];
        loaded.problem = line + ")";
    }
    return loaded;
}

std::optional<std::string> saveSettingsFile(const std::string& path, const Settings& settings)
{
    if (const auto problem = keepFile(path, writeSettings(settings)))
        return path + ": nem menthető (not saved: " + *problem + ")";
    return std::nullopt;
}

} // namespace zardavi
