// The language the running program writes in: Hungarian, the game's own,
// unless the player chose another (language= in the settings, --language for
// one run). Chosen before Qt starts, for what is written before a window
// opens; chosen again from the settings window, it applies at once: every
// widget hears QEvent::LanguageChange and writes its texts again.
#pragma once

#include <QString>

#include <string_view>

namespace zardavi {

// Loads the translation of `code` (one of kLanguages'; none for Hungarian or
// an unknown code), and installs it for the plain C++ layers' texts and, once
// there is an application, for Qt's. Returns false, leaving Hungarian, when
// the program has no translation of it.
bool chooseLanguage(std::string_view code);

// Installs the translation chosen before the application was made into it.
void languageForApplication();

// The code chosen last: "hu" until another is.
QString chosenLanguage();

} // namespace zardavi
