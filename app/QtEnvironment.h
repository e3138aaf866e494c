// Settings Qt reads from the environment and the command line, made before
// the QApplication exists.
#pragma once

#include <string>

namespace zardavi {

// What the command line asks of Qt itself (Qt reads these arguments, with one
// dash or two): its platform and, for X11, the display. Empty when not given.
struct QtArguments {
    std::string platform;
    std::string display;
};

QtArguments qtArguments(int argc, const char* const* argv);

// The platform Qt will run on: the one asked for on the command line, else
// in QT_QPA_PLATFORM, else X11, which the game relies on (its window's place
// and the keyboard focus).
std::string chosenPlatform(const QtArguments& arguments);

// The X display Qt will open: -display, else DISPLAY. Empty when neither.
std::string chosenDisplay(const QtArguments& arguments);

void prepareQtEnvironment(const QtArguments& arguments = {});

} // namespace zardavi
