#include "shell/CommandLine.h"

#include "shell/KeysText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <utility>

namespace zardavi {
namespace {

// The options QApplication reads itself (given with one dash or two), and
// whether each takes the next argument as its value.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"display", true},     {"geometry", true},           {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true}, {"title", true},             {"name", true},          {"visual", true},
    {"session", true},     {"style", true},              {"stylesheet", true},    {"reverse", false},
    {"nograb", false},     {"dograb", false},            {"sync", false},         {"widgetcount", false},
};

// Options Qt takes only in the form -option=value.
constexpr std::string_view kQtOptionsWithEquals[] = {"style=", "stylesheet=", "qmljsdebugger=", "dialogs="};

const QtOption* findQtOption(std::string_view name)
{
    const auto found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                    [name](const QtOption& option) { return option.name == name; });
    return found == std::end(kQtOptions) ? nullptr : found;
}

bool isQtOptionWithEquals(std::string_view name)
{
    return std::any_of(std::begin(kQtOptionsWithEquals), std::end(kQtOptionsWithEquals),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

CommandLine refuse(std::string problem)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.problem = std::move(problem);
    return refused;
}

constexpr const char* kHelp =
    "Használat: zardavi [KAPCSOLÓ...]\n"
    "Védd meg vadászgépeddel az éjszakai várost az ellenséges repülőktől.\n"
    "\n"
    "  -h, --help        kiírja ezt a súgót, és kilép\n"
    "      --version     kiírja a játék változatát, és kilép\n"
    "      --fullscreen  teljes képernyőn indul\n"
    "      --mute        hang nélkül indul (az m billentyű be- és kikapcsolja)\n"
    "      --watch FÁJL  visszajátssza a megőrzött játékot (.zardavi-replay);\n"
    "                    a FÁJL magában is elég\n"
    "\n"
    "A Qt saját kapcsolóit (például -platform, -display, -qwindowgeometry,\n"
    "-style) a játék továbbadja a Qt-nek.\n"
    "Wayland asztalon 1-es nagyításnál a játék XWaylanden fut; 2-es vagy\n"
    "nagyobb nagyításnál, vagy XWayland nélkül közvetlenül a Waylanden, ha a\n"
    "Qt Wayland-bővítménye (qt6-wayland) telepítve van; X11 asztalon X11-en.\n"
    "A -platform xcb mindig az X11-et, a -platform wayland a Waylandet\n"
    "választja.\n"
    "A játék a legjobb eredményeket és a visszajátszásokat a\n"
    "~/.local/share/zardavi mappában őrzi.\n";

// The design's keys; a player's own are listed after them.
constexpr const char* kKeys =
    "Billentyűk: w, a, s, d (vagy a nyilak) repülés, f (vagy szóköz) rakéta,\n"
    "i információ, q kilépés, p szünet, m hang ki/be, F2 új játék,\n"
    "F11 teljes képernyő, F3 beállítások, v a leggyorsabb győzelem\n"
    "visszajátszása.\n"
    "Játékvezérlő: D-pad vagy bal kar repülés, A rakéta, Start szünet,\n"
    "Back információ, ott Start beállítások.\n";

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine commandLine;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            commandLine.action = CommandLine::Action::ShowHelp;
            return commandLine;
        }
        if (argument == "--version") {
            commandLine.action = CommandLine::Action::ShowVersion;
            return commandLine;
        }
        if (argument == "--fullscreen") {
            commandLine.fullScreen = true;
            continue;
        }
        if (argument == "--mute") {
            commandLine.muted = true;
            continue;
        }
        if (argument == "--watch" || (argument.substr(0, 1) != "-" && !argument.empty())) {
            if (!commandLine.watch.empty())
                return refuse("egyszerre egy játék játszható vissza (one replay at a time)");
            if (argument == "--watch" && i + 1 == argc)
                return refuse("a(z) --watch kapcsoló után hiányzik a fájl (option --watch needs a file)");
            commandLine.watch = argument == "--watch" ? argv[++i] : std::string(argument);
            if (commandLine.watch.empty())
                return refuse("a(z) --watch kapcsoló után hiányzik a fájl (option --watch needs a file)");
            continue;
        }
        // Qt reads its options with one dash or two.
        std::string_view name = argument;
        if (name.substr(0, 2) == "--")
            name.remove_prefix(2);
        else if (name.substr(0, 1) == "-")
            name.remove_prefix(1);
        else
            return refuse("fölösleges argumentum: " + std::string(argument)
                          + " (unexpected argument; see zardavi --help)");
        if (isQtOptionWithEquals(name))
            continue;
        const QtOption* qtOption = findQtOption(name);
        if (!qtOption)
            return refuse("ismeretlen kapcsoló: " + std::string(argument)
                          + " (unknown option; see zardavi --help)");
        if (!qtOption->takesValue)
            continue;
        if (i + 1 == argc)
            return refuse("a(z) " + std::string(argument) + " kapcsoló után hiányzik az érték (option "
                          + std::string(argument) + " needs a value)");
        const std::string value = argv[++i];
        if (qtOption->name == "platform") {
            commandLine.qt.platform = value;
            commandLine.qt.platformAt = i;
        } else if (qtOption->name == "display")
            commandLine.qt.display = value;
    }
    return commandLine;
}

int answerWithoutPlaying(const CommandLine& commandLine, const Settings& settings)
{
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(kHelp, stdout);
        std::fputs(kKeys, stdout);
        if (const auto own = ownKeyLines(settings); !own.empty()) {
            std::fputs("Saját billentyűk (zardavi.conf), a fentiek helyett:\n", stdout);
            for (const std::string& line : own)
                std::printf("  %s\n", line.c_str());
        }
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("zardavi %s\n", gameVersion());
        return 0;
    case CommandLine::Action::Refuse:
    case CommandLine::Action::Play:
        break;
    }
    std::fprintf(stderr, "zardavi: %s\n", commandLine.problem.c_str());
    return 2;
}

const char* gameVersion()
{
    return ZARDAVI_VERSION;
}

} // namespace zardavi
