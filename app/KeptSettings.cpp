#include "app/KeptSettings.h"

#include "shell/SettingsFile.h"
#include "sound/MuteSetting.h"

#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace zardavi {

namespace {

std::string native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/zardavi/zardavi.conf");
}

Settings loadKeptSettings(const QString& path, const QString& oldMute)
{
    return loadKeptSettings(path, oldMute, loadSettingsFile(native(path)));
}

Settings loadKeptSettings(const QString& path, const QString& oldMute, SettingsFromFile loaded)
{
    const std::optional<std::string> problem = loaded.problem();
    if (problem)
        std::fprintf(stderr, "zardavi: %s\n", problem->c_str());
    if (oldMute.isEmpty() || !QFile::exists(oldMute))
        return loaded.settings;
    // A file of the new kind already says everything, the mute included.
    // Otherwise the old file is all the player has until the new one is
    // saved.
    if (!loaded.found) {
        loaded.settings.muted = loadMuted(oldMute);
        if (problem || !keepSettings(path, loaded.settings))
            return loaded.settings;
    }
    QFile::remove(oldMute);
    return loaded.settings;
}

bool keepSettings(const QString& path, const Settings& settings)
{
    if (const auto problem = saveSettingsFile(native(path), settings)) {
        std::fprintf(stderr, "zardavi: %s\n", problem->c_str());
        return false;
    }
    return true;
}

Settings settingsToKeep(const Settings& chosen, const Settings& shown, const Settings& inFile)
{
    Settings kept = chosen;
    if (chosen.muted == shown.muted)
        kept.muted = inFile.muted;
    if (chosen.language == shown.language)
        kept.language = inFile.language;
    return kept;
}

bool keepMuted(const QString& path, bool muted)
{
    const SettingsFromFile loaded = loadSettingsFile(native(path));
    // What could not be read was said at start-up; it goes as the defaults.
    Settings settings = loaded.settings;
    settings.muted = muted;
    return keepSettings(path, settings);
}

} // namespace zardavi
