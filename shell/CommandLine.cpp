/*
 * Reads argv once from left to right into a CommandLine, and prints the answer for one that is not
 * to be played. Each argument is tried as the language option first, since that still counts after
 * --help, --version or a refusal; everything else is read only while the action is still Play.
 * Qt's options are recognised so that their values can be stepped over, and only the platform and
 * the display are copied. A refusal stores its untranslated text and the argument at fault, which
 * problemText joins when the answer is printed.
 */
#include "shell/CommandLine.h"

#include "shell/KeysText.h"
#include "shell/Languages.h"
#include "text/Translatable.h"
#include "text/Translation.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace zardavi {
namespace {

// The options QApplication reads itself (given with one dash or two), and
// whether each takes the next argument as its value.
struct QtOption {
    // Without its dashes, because parseCommandLine strips them before the lookup.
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

// The pointer leads into the static table, so it stays valid; null means that Qt's table has no
// such name.
const QtOption* findQtOption(std::string_view name)
{
    const auto found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                    [name](const QtOption& option) { return option.name == name; });
    return found == std::end(kQtOptions) ? nullptr : found;
}

// Compares beginnings: "style=fusion" matches, while plain "style" does not and is left to the
// table, where it takes the next argument. A name shorter than a prefix simply fails to match, as
// substr stops at its end.
bool isQtOptionWithEquals(std::string_view name)
{
    return std::any_of(std::begin(kQtOptionsWithEquals), std::end(kQtOptionsWithEquals),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

// %1 and %2 are filled by answerWithoutPlaying with the games folder and the settings file, in
// that order, so the two places must change together.
constexpr const char* kHelp = ZARDAVI_TEXT("CommandLine",
    "Használat: zardavi [KAPCSOLÓ...]\n"
    "Védd meg vadászgépeddel az éjszakai várost az ellenséges repülőktől.\n"
    "\n"
    "  -h, --help        kiírja ezt a súgót, és kilép\n"
    "      --version     kiírja a játék változatát, és kilép\n"
    "      --fullscreen  teljes képernyőn indul\n"
    "      --mute        hang nélkül indul (az m billentyű be- és kikapcsolja)\n"
    "      --language NYELV\n"
    "                    ezúttal ezen a nyelven ír: hu (magyar, a játék saját\n"
    "                    nyelve) vagy en (angol); a beállításokban megőrizhető\n"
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
    "A játék a legjobb eredményeket és a visszajátszásokat a(z)\n"
    "%1 mappában,\n"
    "a beállításokat a(z) %2 fájlban őrzi.\n");

// The design's keys; a player's own are listed after them.
constexpr const char* kKeys = ZARDAVI_TEXT("CommandLine",
    "Billentyűk: w, a, s, d (vagy a nyilak) repülés, f (vagy szóköz) rakéta,\n"
    "i információ, q kilépés, p szünet, m hang ki/be, F2 új játék,\n"
    "F11 teljes képernyő, F3 beállítások, v a leggyorsabb győzelem\n"
    "visszajátszása.\n"
    "Játékvezérlő: D-pad vagy bal kar repülés, A rakéta, Start szünet,\n"
    "Back információ, ott Start beállítások.\n");

// --language's value, if `argument` (with what follows it) is that option;
// `i` moves past the value.
std::optional<std::string> languageOption(std::string_view argument, int& i, int argc, const char* const* argv)
{
    // The prefix is 11 characters long: "--language=en" gives "en", and a bare "--language=" gives
    // an empty string, the same result as a missing value.
    if (argument.substr(0, 11) == "--language=")
        return std::string(argument.substr(11));
    if (argument != "--language")
        return std::nullopt;
    // Empty rather than nullopt, which would tell the caller that this is some other option; the
    // caller turns the empty value into its own refusal.
    if (i + 1 == argc)
        return std::string();
    // Whatever follows is the value, even with a dash: "--language --mute" asks for a language
    // called "--mute" and does not mute.
    return std::string(argv[++i]);
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine commandLine;
    // The first thing wrong ends the reading but for the language, which
    // the refusal is written in too.
    const auto refuse = [&commandLine](const char* why, std::string_view argument = {}) {
        // Starting from a fresh CommandLine drops the full screen, mute, replay and Qt choices
        // read so far. The language is copied out before the old value is overwritten.
        CommandLine refused;
        refused.action = CommandLine::Action::Refuse;
        refused.language = commandLine.language;
        refused.problem = {why, std::string(argument)};
        commandLine = std::move(refused);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const auto language = languageOption(argument, i, argc, argv)) {
            // A later valid language replaces an earlier one, even after a refusal: "--language xx
            // --language en" is still refused, but with the language set to en. An unknown one
            // after --help is ignored, so the help is still shown.
            if (isGameLanguage(*language))
                commandLine.language = *language;
            else if (commandLine.action != CommandLine::Action::Play)
                continue;
            else if (language->empty())
                refuse(ZARDAVI_TEXT("CommandLine", "a(z) --language kapcsoló után hiányzik a nyelv (option --language needs hu or en)"));
            else
                refuse(ZARDAVI_TEXT("CommandLine", "ismeretlen nyelv: %1 (unknown language; hu or en)"), *language);
            continue;
        }
        // After --help, --version or a refusal only the language still
        // counts: the answer is given in it, whatever else follows.
        if (commandLine.action != CommandLine::Action::Play)
            continue;
        if (argument == "-h" || argument == "--help") {
            commandLine.action = CommandLine::Action::ShowHelp;
            continue;
        }
        if (argument == "--version") {
            commandLine.action = CommandLine::Action::ShowVersion;
            continue;
        }
        if (argument == "--fullscreen") {
            commandLine.fullScreen = true;
            continue;
        }
        if (argument == "--mute") {
            commandLine.muted = true;
            continue;
        }
        // A bare argument counts as a replay file. A lone "-" does not: it goes on to the Qt
        // options, where its name is empty and it is refused as unknown.
        if (argument == "--watch" || (argument.substr(0, 1) != "-" && !argument.empty())) {
            if (!commandLine.watch.empty()) {
                refuse(ZARDAVI_TEXT("CommandLine", "egyszerre egy játék játszható vissza (one replay at a time)"));
                continue;
            }
            const char* const needsAFile =
                ZARDAVI_TEXT("CommandLine", "a(z) --watch kapcsoló után hiányzik a fájl (option --watch needs a file)");
            if (argument == "--watch" && i + 1 == argc) {
                refuse(needsAFile);
                continue;
            }
            commandLine.watch = argument == "--watch" ? argv[++i] : std::string(argument);
            // Catches an empty value, as in --watch "", because an empty watch elsewhere means
            // that no replay was asked for.
            if (commandLine.watch.empty())
                refuse(needsAFile);
            continue;
        }
        // Qt reads its options with one dash or two.
        std::string_view name = argument;
        // Two dashes are tested before one; the other way round, "--platform" would keep a dash
        // and not be found in the table.
        if (name.substr(0, 2) == "--")
            name.remove_prefix(2);
        else if (name.substr(0, 1) == "-")
            name.remove_prefix(1);
        else {
            // Only an empty argument gets here, since any other without a dash was taken as a
            // replay file above.
            refuse(ZARDAVI_TEXT("CommandLine", "fölösleges argumentum: %1 (unexpected argument; see zardavi --help)"),
                   argument);
            continue;
        }
        // The value is inside the argument, so nothing more is skipped. This comes before the
        // table lookup, which would not find "style=fusion" and would have it refused.
        if (isQtOptionWithEquals(name))
            continue;
        const QtOption* qtOption = findQtOption(name);
        if (!qtOption) {
            refuse(ZARDAVI_TEXT("CommandLine", "ismeretlen kapcsoló: %1 (unknown option; see zardavi --help)"), argument);
            continue;
        }
        if (!qtOption->takesValue)
            continue;
        if (i + 1 == argc) {
            refuse(ZARDAVI_TEXT("CommandLine", "a(z) %1 kapcsoló után hiányzik az érték (option %1 needs a value)"),
                   argument);
            continue;
        }
        // Taken even for options the game does not use; otherwise the "Foo" of "-title Foo" would
        // be read next as a replay file.
        const std::string value = argv[++i];
        if (qtOption->name == "platform") {
            commandLine.qt.platform = value;
            // By now i stands on the value, not the option: for "zardavi -platform xcb" this is 2.
            // If the option is repeated, the last value and its place win together.
            commandLine.qt.platformAt = i;
        } else if (qtOption->name == "display")
            commandLine.qt.display = value;
    }
    return commandLine;
}

std::string problemText(const CommandLine& commandLine)
{
    // A null why marks a command line that was not refused.
    if (!commandLine.problem.why)
        return {};
    return withArguments(translated("CommandLine", commandLine.problem.why), {commandLine.problem.argument});
}

int answerWithoutPlaying(const CommandLine& commandLine, const Settings& settings, const KeptFolders& folders)
{
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        // Written with fputs, so a percent sign in a folder's name is printed as it is and never
        // read as a format.
        std::fputs(withArguments(translated("CommandLine", kHelp), {folders.games, folders.settings}).c_str(), stdout);
        std::fputs(translated("CommandLine", kKeys).c_str(), stdout);
        if (const auto own = ownKeyLines(settings); !own.empty()) {
            std::fputs(translated("CommandLine", "Saját billentyűk (zardavi.conf), a fentiek helyett:\n").c_str(), stdout);
            for (const std::string& line : own)
                std::printf("  %s\n", line.c_str());
        }
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("zardavi %s\n", gameVersion());
        return 0;
    case CommandLine::Action::Refuse:
    // Play shares the refusal's way out, with status 2 and an empty problem, so callers check the
    // action before coming here.
    case CommandLine::Action::Play:
        break;
    }
    std::fprintf(stderr, "zardavi: %s\n", problemText(commandLine).c_str());
    return 2;
}

const char* gameVersion()
{
    return ZARDAVI_VERSION;
}

} // namespace zardavi
