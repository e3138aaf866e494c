/*
 * Reads the player's settings from disk into one SettingsFromFile and writes them back, with any
 * failure turned into a sentence in the player's language. Loading records the kind of trouble and
 * its details; problem() builds the message from those later, when asked, so it uses the language
 * chosen by then.
 */
#include "shell/SettingsFile.h"

#include "shell/KeptFile.h"
#include "shell/SettingsText.h"
#include "text/Translation.h"

namespace zardavi {

SettingsFromFile loadSettingsFile(const std::string& path)
{
    SettingsFromFile loaded;
    loaded.path = path;
    const KeptContents kept = readKeptFile(path, kMaxSettingsBytes);
    switch (kept.found) {
    case KeptContents::Found::Nothing:
        return loaded;
    case KeptContents::Found::Unreadable:
    case KeptContents::Found::TooLong:
        loaded.trouble = SettingsFromFile::Trouble::Unreadable;
        loaded.why = kept.problem;
        return loaded;
    case KeptContents::Found::Contents:
        break;
    }
    // Set before the entries are judged: a file with bad entries still counts as found, while one
    // that could not be read has returned above.
    loaded.found = true;
    SettingsReading reading = readSettings(kept.bytes);
    loaded.settings = std::move(reading.settings);
    if (!reading.problems.empty()) {
        loaded.trouble = SettingsFromFile::Trouble::BadEntries;
        // Joined into one line: problems "a" and "b" give "a; b", the first without a separator.
        for (std::size_t i = 0; i < reading.problems.size(); ++i)
            loaded.why += (i ? "; " : "") + reading.problems[i];
    }
    return loaded;
}

std::optional<std::string> SettingsFromFile::problem() const
{
    switch (trouble) {
    case Trouble::None:
        break;
    case Trouble::Unreadable:
        return withArguments(
            translated("SettingsFile", "%1: nem olvasható, minden beállítás az alapértelmezett (%2)"), {path, why});
    case Trouble::BadEntries:
        return withArguments(translated("SettingsFile", "%1: hibás beállítás, helyette az alapértelmezett (%2)"),
                             {path, why});
    }
    return std::nullopt;
}

std::optional<std::string> saveSettingsFile(const std::string& path, const Settings& settings)
{
    if (const auto problem = keepFile(path, writeSettings(settings)))
        return withArguments(translated("SettingsFile", "%1: nem menthető (%2)"), {path, *problem});
    return std::nullopt;
}

} // namespace zardavi
