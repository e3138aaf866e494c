/*
 * Loads the settings from disk and saves them back. Loading hands the file's bytes to readSettings
 * and records what went wrong as a kind and a reason, which problem() later words for the player.
 * Saving first reads the present file again to learn whether replacing it would lose something,
 * puts it aside if so, and then writes the new text.
 */
#include "settings/SettingsFile.h"

#include "files/KeptFile.h"
#include "settings/SettingsText.h"
#include "text/Translation.h"

#include <sys/stat.h>

namespace zardavi {

SettingsFromFile loadSettingsFile(const std::string& path)
{
    SettingsFromFile loaded;
    loaded.path = path;
    const KeptContents kept = readKeptFile(path, kMaxSettingsBytes);
    switch (kept.found) {
    // No file is no trouble: the defaults stand, found stays false and problem() gives nothing.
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
    loaded.found = true;
    // Bad entries already have their defaults in reading.settings, so the settings are taken
    // whether or not there are problems.
    SettingsReading reading = readSettings(kept.bytes);
    loaded.settings = std::move(reading.settings);
    if (!reading.problems.empty()) {
        loaded.trouble = SettingsFromFile::Trouble::BadEntries;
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

namespace {

// Whether replacing the file at PATH with what the game writes would lose
// something of the player's: all it cannot read, or the part of what it
// reads that a save does not write back. A file that is not there, or is
// no regular file (which the save refuses to replace), loses nothing.
bool saveWouldDrop(const std::string& path)
{
    const KeptContents kept = readKeptFile(path, kMaxSettingsBytes);
    switch (kept.found) {
    case KeptContents::Found::Nothing:
        return false;
    case KeptContents::Found::Contents:
        return !readSettings(kept.bytes).savedWhole;
    case KeptContents::Found::TooLong:
        return true;
    case KeptContents::Found::Unreadable:
        break;
    }
    // Unreadable does not say what is at the path, so stat decides: a regular file without read
    // permission gives true, a directory or a failed stat false.
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

SavedSettings saveSettingsFile(const std::string& path, const Settings& settings)
{
    SavedSettings saved;
    // The old file must be put aside before keepFile replaces it; if that fails, the return below
    // comes before the write.
    if (saveWouldDrop(path)) {
        const PutAside aside = putAside(path, ".old-", true);
        if (!aside.problem.empty()) {
            saved.lines.push_back(withArguments(
                translated("SettingsFile", "%1: nem menthető, mert a régi nem tehető félre (%2)"),
                {path, aside.problem}));
            return saved;
        }
        saved.lines.push_back(withArguments(
            translated("SettingsFile", "%1: a régi fájl megőrizve itt: %2 (a mentés kihagyja a megjegyzéseket és amit a játék nem tudott használni)"),
            {path, aside.path}));
    }
    // When this fails after the old file was put aside, lines holds both messages, so the player
    // still learns where the old file went.
    if (const auto problem = keepFile(path, writeSettings(settings))) {
        saved.lines.push_back(
            withArguments(translated("SettingsFile", "%1: nem menthető (%2)"), {path, *problem}));
        return saved;
    }
    saved.saved = true;
    return saved;
}

} // namespace zardavi
