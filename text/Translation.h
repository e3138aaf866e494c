// The player's language for the texts the plain C++ layers write out
// themselves: the help, the refusals of the command line, the lines on
// stderr and the key lists. The game's own Hungarian is the source of every
// text; a program that chose another language installs a translator once,
// and a text without a translation stays Hungarian.
//
// lupdate reads translated() as QCoreApplication::translate, so a text
// passed to it as a literal is listed in the translations under `context`.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zardavi {

// The text in the player's language, in UTF-8: `source` itself unless the
// installed translator has it.
std::string translated(const char* context, const char* source);

// What a translator answers for a source text: its translation, or empty
// for none. Called from any thread that writes a text, so it must be safe
// to call from several at once.
using Translator = std::function<std::string(const char* context, const char* source)>;

// Installs `translator` for every later call; an empty one leaves the texts
// Hungarian. Made once before anything writes, not while a text is looked up.
void setTranslator(Translator translator);

// `text` with each %N (1 to 9) replaced by the Nth of `arguments`; a %N
// with no argument, and any other %, stays as it is. A translation may have
// them in another order than the source: withArguments(translated(...), {...})
// (lupdate reads translated() only with its two literals).
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace zardavi
