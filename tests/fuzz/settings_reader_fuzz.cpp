// The settings reader under libFuzzer. zardavi.conf is the player's to edit,
// or a copy from another machine, or cut short by a full disk, and the reader
// refuses nothing: whatever it cannot use keeps its default. So beyond not
// crashing, the settings it gives back must be ones the game can play with
// (every action with a key of its own, keys and buttons as the window names
// them, a speed and a language the game has), every problem must fit the
// one line that tells the player, and written out the settings must read
// back the same, with nothing to complain of: the file the game saves is
// the one it reads.
#include "settings/KeyNames.h"
#include "settings/SettingsText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zardavi::Settings;

[[noreturn]] void violated(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "readSettings gave back settings that break a reader's promise: %s (%s)\n", what,
                 detail.c_str());
    std::abort();
}

// Each holder's names: one or two, each as `canonical` gives it, and none
// held by two holders, so that a key never does two things.
template <typename Holders, typename Canonical>
void checkBindings(const Holders& holders, const Canonical& canonical, const char* kind)
{
    std::vector<std::string> seen;
    for (const std::vector<std::string>& names : holders) {
        if (names.empty() || names.size() > zardavi::kKeysPerAction)
            violated("an action with no key or too many", kind);
        for (const std::string& name : names) {
            if (canonical(name) != name)
                violated("a name not as the game window spells it", name);
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                violated("a name held twice", name);
            seen.push_back(name);
        }
    }
}

void checkSettings(const Settings& s)
{
    checkBindings(s.keys, [](const std::string& name) { return zardavi::keyName(name).value_or(""); }, "key");
    checkBindings(s.padButtons, [](const std::string& name) { return zardavi::padButtonName(name); }, "button");
    if (std::find(zardavi::kSpeeds.begin(), zardavi::kSpeeds.end(), s.speed) == zardavi::kSpeeds.end())
        violated("a speed the game does not have", std::to_string(s.speed));
    if (!zardavi::isGameLanguage(s.language))
        violated("a language the game does not speak", s.language);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zardavi::SettingsReading reading = zardavi::readSettings(text);
    for (const std::string& problem : reading.problems) {
        if (problem.empty() || problem.find('\n') != std::string::npos)
            violated("a problem that is not one line", problem);
    }
    checkSettings(reading.settings);

    const std::string written = zardavi::writeSettings(reading.settings);
    const zardavi::SettingsReading again = zardavi::readSettings(written);
    if (!again.problems.empty()) {
        std::fprintf(stderr, "--- written:\n%s---\n", written.c_str());
        violated("the written settings read back with a problem", again.problems.front());
    }
    if (!(again.settings == reading.settings)) {
        std::fprintf(stderr, "--- written:\n%s---\n", written.c_str());
        violated("the settings read back from writeSettings differ", "");
    }
    return 0;
}
