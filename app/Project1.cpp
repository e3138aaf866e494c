// Start-up: the application and its title, the game window with its timers,
// then the event loop until the game window closes.
#include "app/AppTitle.h"
#include "app/Display.h"
#include "app/KeptSettings.h"
#include "app/Language.h"
#include "app/QtShell.h"
#include "app/WatchWindow.h"
#include "screen/Fonts.h"
#include "screen/PictureSet.h"
#include "shell/CommandLine.h"
#include "shell/KeptGames.h"
#include "shell/SettingsFile.h"
#include "sound/MuteSetting.h"
#include "text/Translation.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace {

// Where the games played are kept: $XDG_DATA_HOME/zardavi.
QString gamesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zardavi");
}

} // namespace

int main(int argc, char* argv[])
{
    const zardavi::CommandLine commandLine = zardavi::parseCommandLine(argc, argv);
    // The language comes first, for every line written from here on: the
    // command line's, else the settings'. What is wrong with the file is said
    // when the game starts, in that language.
    zardavi::SettingsFromFile kept =
        zardavi::loadSettingsFile(QFile::encodeName(zardavi::settingsPath()).toStdString());
    zardavi::chooseLanguage(commandLine.language.empty() ? kept.settings.language : commandLine.language);
    if (commandLine.action != zardavi::CommandLine::Action::Play) {
        // The help names the keys and the places in force.
        return zardavi::answerWithoutPlaying(
            commandLine, kept.settings,
            {QFile::encodeName(gamesFolder()).toStdString(), QFile::encodeName(zardavi::settingsPath()).toStdString()});
    }
    // A replay that cannot be watched is said before any window is opened.
    std::optional<zardavi::Replay> replay;
    if (!commandLine.watch.empty()) {
        auto read = zardavi::KeptGames::readReplayFile(commandLine.watch);
        if (const auto* why = std::get_if<std::string>(&read)) {
            std::fprintf(stderr, "zardavi: %s: %s\n", commandLine.watch.c_str(), why->c_str());
            return 2;
        }
        replay = std::get<zardavi::Replay>(std::move(read));
    }
    zardavi::DisplayCheck display(commandLine.qt, zardavi::DisplayCheck::Later{});
    const zardavi::PlatformChoice platform = zardavi::choosePlatform(commandLine.qt, zardavi::currentSession(display));
    display.check(platform.platform);
    // One line, however it ends: without X either, why Wayland was not used
    // goes on the same line.
    const std::string fallback = platform.fallback ? *platform.fallback : "";
    if (display.problem()) {
        std::fprintf(stderr, "zardavi: %s%s%s\n", fallback.c_str(), fallback.empty() ? "" : "; ",
                     display.problem()->c_str());
        return 1;
    }
    if (platform.fallback) {
        std::fprintf(stderr, "zardavi: %s\n", fallback.c_str());
        zardavi::overrideAskedPlatform(platform.platform, commandLine.qt, argv);
    }
    zardavi::prepareQtEnvironment(platform.platform);
    zardavi::useOnlyEmbeddedFonts();
    zardavi::PictureSet::decodeAhead();

    QApplication application(argc, argv);
    zardavi::languageForApplication();
    display.release();
    QApplication::setApplicationName(QStringLiteral("zardavi"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(kAppTitle));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
    const bool fontsLoaded = zardavi::loadEmbeddedFonts();

    if (replay) {
        zardavi::WatchWindow watch(std::move(*replay), QString::fromLocal8Bit(commandLine.watch.c_str()),
                                   [] { QCoreApplication::quit(); });
        watch.show();
        return QApplication::exec();
    }

    try {
        const bool fullScreen = commandLine.fullScreen;
        const QString settingsFile = zardavi::settingsPath();
        const zardavi::Settings settings =
            zardavi::loadKeptSettings(settingsFile, zardavi::muteSettingPath(), std::move(kept));
        const bool muted = commandLine.muted || settings.muted;
        zardavi::QtShell shell({muted, settingsFile}, settings, gamesFolder());
        if (!fontsLoaded)
            shell.failures().report(zardavi::translated("Fonts", zardavi::kFontsNotLoaded));
        shell.start(fullScreen);
        return QApplication::exec();
    } catch (const std::exception& failure) {
        // Only a damaged build gets here: the pictures are part of the program.
        QMessageBox::critical(nullptr, QString::fromUtf8(kAppTitle), QString::fromUtf8(failure.what()));
        return 1;
    }
}
