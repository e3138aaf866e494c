// Settings Qt reads from the environment and the command line, made before
// the QApplication exists.
#pragma once

#include "app/CommandLine.h"

#include <string>

namespace zardavi {

// The platform Qt will run on: the one asked for on the command line, else
// in QT_QPA_PLATFORM, else X11, which the game relies on (its window's place
// and the keyboard focus).
std::string chosenPlatform(const QtArguments& arguments);

// The X display Qt will open: -display, else DISPLAY. Empty when neither.
std::string chosenDisplay(const QtArguments& arguments);

void prepareQtEnvironment(const QtArguments& arguments = {});

} // namespace zardavi
