// The player's settings as the running program keeps them: read once at
// start-up, said in one line when an entry could not be used, and written
// only when the player changes one. The mute switch used to be kept alone
// in the file "sound"; the first start that finds it takes its choice over
// and removes it.
#pragma once

#include "shell/Settings.h"
#include "shell/SettingsFile.h"

#include <QString>

namespace zardavi {

// $XDG_CONFIG_HOME/zardavi/zardavi.conf, or its equivalent on this desktop.
QString settingsPath();

// The settings at PATH, with any problem on standard error in one line. When
// there is no such file yet, the choice in the old mute file at OLD_MUTE
// (if any) is kept in a new one, and the old file is removed once the new
// one is saved.
Settings loadKeptSettings(const QString& path, const QString& oldMute);
// The same with the file at PATH already read, as start-up reads it once
// for the language before anything is said.
Settings loadKeptSettings(const QString& path, const QString& oldMute, SettingsFromFile loaded);

// Replaces the file at PATH with SETTINGS; on failure one line on standard
// error, and false: the game plays on with them all the same.
bool keepSettings(const QString& path, const Settings& settings);

// What a save from the settings window keeps of CHOSEN: an entry the player
// left as the window showed it (SHOWN, what this run has in force) keeps
// what the file held (IN_FILE), so that an option given for one run alone
// (--mute, --language) is never written by a save.
Settings settingsToKeep(const Settings& chosen, const Settings& shown, const Settings& inFile);

// m's choice, changed in the file at PATH and nothing else: an entry the
// player wrote by hand stays as it was read.
bool keepMuted(const QString& path, bool muted);

} // namespace zardavi
