// zardavi.conf on disk, through the game's one way of keeping a file
// (files/KeptFile.h). Reading never writes: a file with bad entries stays as
// the player left it until the player changes a setting in the game.
#pragma once

#include "settings/Settings.h"

#include <optional>
#include <string>
#include <vector>

namespace zardavi {

struct SettingsFromFile {
    Settings settings;
    // Whether there was a file at all.
    bool found = false;

    // What to tell the player, in one line without the program's name: the
    // file and every entry that kept its default, or why it was not read.
    // Written when asked, in the language chosen by then: the file that was
    // read may be what chooses it.
    std::optional<std::string> problem() const;

    enum class Trouble { None, Unreadable, BadEntries };
    Trouble trouble = Trouble::None;
    std::string path;
    // The system's reason, or the entries that kept their defaults.
    std::string why;
};

SettingsFromFile loadSettingsFile(const std::string& path);

// Replaces the file whole with every entry. A file that held more than the
// save writes back (a comment, an entry the game could not use, or more
// than it reads at all) is first kept under a new name beside it,
// zardavi.conf.old-N; where it cannot be, nothing is saved.
struct SavedSettings {
    bool saved = false;
    // For the player, one line each: where the file as it was is kept, why
    // it was not saved (the file then stays as it was).
    std::vector<std::string> lines;
};
SavedSettings saveSettingsFile(const std::string& path, const Settings& settings);

// Far more than every entry with two long key names each and all the
// comments a player may add (a file of them is a valid file): a file longer
// than this is not a settings file. A read costs what the file holds.
inline constexpr std::size_t kMaxSettingsBytes = 1 << 20;

} // namespace zardavi
