// What the command line asks for. Read before Qt starts, so that --help,
// --version and a mistyped option are answered without a display; Qt's own
// options are left in place for QApplication.
#pragma once

#include "shell/Settings.h"

#include <string>

namespace zardavi {

// What the command line asks of Qt itself (Qt reads these arguments, with one
// dash or two): its platform and, for X11, the display. Empty when not given.
struct QtArguments {
    std::string platform;
    std::string display;
    // Where the platform's value is in argv (0 when not given), so that one
    // the game cannot use can be replaced before Qt reads it.
    int platformAt = 0;
};

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    bool fullScreen = false;
    // --mute: starts with the sound off, whatever was chosen last time.
    bool muted = false;
    // --watch FILE, or FILE alone (as a file manager opens one): a kept
    // game to watch instead of playing.
    std::string watch;
    // --language CODE (or --language=CODE): the texts' language for this
    // run, over the settings'; empty when not given.
    std::string language;
    // Qt's -platform and -display, when given: the display check before Qt
    // starts must look where Qt will.
    QtArguments qt;
    // For Refuse: what was wrong, in one line, as problemText writes it
    // in the player's language: the game's own text, with its %1.
    struct Problem {
        const char* why = nullptr;
        std::string argument;
    } problem;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What a refused command line did wrong, in the player's language; empty
// for one that was not refused.
std::string problemText(const CommandLine& commandLine);

// The game's version, as --version prints it and a replay keeps it.
const char* gameVersion();

// Where the game keeps what it keeps, as the help names them.
struct KeptFolders {
    // The best results and the replays.
    std::string games;
    // The settings file.
    std::string settings;
};

// Prints the help, the version or the problem of a command line whose action
// is not Play, and returns the program's exit status: 0, or 2 for a refusal.
// The help lists the player's own keys in `settings` and the places in
// force in `folders`.
int answerWithoutPlaying(const CommandLine& commandLine, const Settings& settings = Settings(),
                         const KeptFolders& folders = {});

} // namespace zardavi
