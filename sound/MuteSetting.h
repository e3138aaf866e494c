// Whether the player muted the game, as earlier versions kept it between runs:
// a one-word file in the user's configuration directory, "muted" or "on".
// The settings file (desktop/KeptSettings.h) keeps it now, and takes this file's
// choice over once.
#pragma once

#include <QString>

namespace zardavi {

// $XDG_CONFIG_HOME/zardavi/sound, or its equivalent on this desktop.
QString muteSettingPath();

// Muted only when the file says so. No file means sound on; a file that
// cannot be read (or is no regular file) or says something else means sound
// on too, with one line on standard error.
bool loadMuted(const QString& path);

// Replaces the file whole or not at all (see files/KeptFile.h): a crash or a
// full disk leaves the one before. On failure one line on standard error
// naming the file and why, and false; the game plays on.
bool saveMuted(const QString& path, bool muted);

} // namespace zardavi
