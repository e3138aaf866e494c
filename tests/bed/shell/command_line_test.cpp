// What the game makes of its command line: its own options, Qt's options
// passed through, and what it refuses.
#include "settings/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zardavi {
namespace {

using Action = CommandLine::Action;

// Rows fill these fields by position, so a new field belongs at the end; put in the middle, it
// would shift the values of the existing rows. Fields a row leaves out keep their defaults.
struct CommandLineCase {
    const char* name;
    // Without the program name, which the test puts in front.
    std::vector<const char*> arguments;
    Action action;
    bool fullScreen = false;
    std::string qtPlatform = {};
    std::string qtDisplay = {};
    // A fragment the refusal's text must contain. An empty one is found in any text, so a refusing
    // row has to name something for the check to mean anything.
    std::string problemMentions = {};
    bool muted = false;
    std::string watch = {};
    std::string language = {};
};

// Some rows settle who owns an argument. In {"-qwindowtitle", "--help"} the second is the title,
// so the game plays and no help is shown. After --watch, known options are read as options until
// the file comes, yet "-x.zardavi-replay", which is no known option, is taken as the file.
const CommandLineCase kCommandLineCases[] = {
    {"NoArgumentsPlays", {}, Action::Play},
    {"HelpLong", {"--help"}, Action::ShowHelp},
    {"HelpShort", {"-h"}, Action::ShowHelp},
    {"HelpWinsOverALaterUnknownOption", {"--help", "--bogus"}, Action::ShowHelp},
    {"Version", {"--version"}, Action::ShowVersion},
    {"FullScreen", {"--fullscreen"}, Action::Play, true},
    {"QtPlatformAndDisplayAreRecorded", {"-platform", "offscreen", "-display", ":3"}, Action::Play, false,
     "offscreen", ":3"},
    {"QtOptionsWithTwoDashes", {"--platform", "xcb", "--fullscreen"}, Action::Play, true, "xcb"},
    {"QtValueLooksLikeAnOption", {"-qwindowtitle", "--help"}, Action::Play},
    {"QtOptionsWithoutValue", {"-reverse", "-nograb", "-sync"}, Action::Play},
    {"QtOptionsWithEquals", {"-style=fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}, Action::Play},
    {"QtWindowOptions", {"-qwindowgeometry", "800x600", "-style", "fusion", "-name", "z"}, Action::Play},
    {"Mute", {"--mute"}, Action::Play, false, "", "", "", true},
    {"MuteWithOtherOptions", {"--fullscreen", "-platform", "xcb", "--mute"}, Action::Play, true, "xcb", "", "", true},
    // A file alone is a replay to watch, as a file manager opens one: its
    // reading says what is wrong with it.
    {"MuteTakesNoValueTheRestIsAFile", {"--mute", "on"}, Action::Play, false, "", "", "", true, "on"},
    {"UnknownOption", {"--bogus"}, Action::Refuse, false, "", "", "--bogus"},
    {"UnknownShortOption", {"-x"}, Action::Refuse, false, "", "", "-x"},
    {"UnknownAfterAGoodOne", {"--fullscreen", "--full-screen"}, Action::Refuse, false, "", "", "--full-screen"},
    {"PlainArgumentIsAReplay", {"best.zardavi-replay"}, Action::Play, false, "", "", "", false, "best.zardavi-replay"},
    {"Watch", {"--watch", "-x.zardavi-replay", "--fullscreen"}, Action::Play, true, "", "", "", false, "-x.zardavi-replay"},
    {"WatchMissingItsFile", {"--watch"}, Action::Refuse, false, "", "", "--watch"},
    // Options and --watch FILE in any order, as the help lists them.
    {"OptionsBetweenWatchAndItsFile", {"--watch", "--mute", "--language", "en", "-platform", "xcb", "F"},
     Action::Play, false, "xcb", "", "", true, "F", "en"},
    {"WatchAfterItsFile", {"F", "--mute", "--watch"}, Action::Refuse, false, "", "", "one replay"},
    {"WatchFollowedOnlyByOptions", {"--watch", "--fullscreen", "--mute"}, Action::Refuse, false, "", "", "--watch"},
    {"WatchTwice", {"--watch", "--watch", "F"}, Action::Refuse, false, "", "", "one replay"},
    {"WatchWithAnEmptyFile", {"--watch", "--mute", ""}, Action::Refuse, false, "", "", "--watch"},
    {"TwoReplays", {"a.zardavi-replay", "--watch", "b.zardavi-replay"}, Action::Refuse, false, "", "", "one replay"},
    {"AnEmptyArgument", {""}, Action::Refuse, false, "", "", "unexpected argument"},
    {"EqualsOnAnOptionTakingTheNextArgument", {"-platform=xcb"}, Action::Refuse, false, "", "", "-platform=xcb"},
    {"QtOptionMissingItsValue", {"-display"}, Action::Refuse, false, "", "", "-display"},
    {"Language", {"--language", "en"}, Action::Play, false, "", "", "", false, "", "en"},
    {"LanguageWithEquals", {"--language=hu", "--mute"}, Action::Play, false, "", "", "", true, "", "hu"},
    // The help and a refusal are written in a language given after them.
    {"LanguageAfterHelp", {"--help", "--language", "en"}, Action::ShowHelp, false, "", "", "", false, "", "en"},
    {"LanguageAfterARefusal", {"--bogus", "--language=en"}, Action::Refuse, false, "", "", "--bogus", false, "", "en"},
    {"LanguageUnknown", {"--language", "de"}, Action::Refuse, false, "", "", "de"},
    {"LanguageAsTheDesktopWritesIt", {"--language", "en_US.UTF-8"}, Action::Refuse, false, "", "", "en_US.UTF-8"},
    {"LanguageMissing", {"--language"}, Action::Refuse, false, "", "", "--language"},
    {"LanguageEmpty", {"--language="}, Action::Refuse, false, "", "", "--language"},
};

// GoogleTest finds this by its argument's type and prints the row's name in failure messages
// instead of the whole struct.
void PrintTo(const CommandLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, Parses)
{
    const CommandLineCase& c = GetParam();
    // Stands in the program name's place as main would pass it, so a row's arguments begin at
    // index 1.
    std::vector<const char*> argv{"zardavi"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // Unlike main's argv, this array has no null pointer after its last entry, so the parser must
    // stop by the count.
    const CommandLine parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data());
    // All results are compared in every row, refusals too. A refusal drops what was read before
    // it: {"--fullscreen", "--full-screen"} expects fullScreen to be false. The language is the
    // exception, kept even when it follows the bad option, since the refusal is written in it.
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.fullScreen, c.fullScreen);
    EXPECT_EQ(parsed.muted, c.muted);
    EXPECT_EQ(parsed.watch, c.watch);
    EXPECT_EQ(parsed.language, c.language);
    EXPECT_EQ(parsed.qt.platform, c.qtPlatform);
    EXPECT_EQ(parsed.qt.display, c.qtDisplay);
    // Where the platform's value is, for the start to replace one it cannot use.
    if (c.qtPlatform.empty()) {
        // Index 0 is the program name and can never be a platform's value, so 0 serves as "none
        // given".
        EXPECT_EQ(parsed.qt.platformAt, 0);
    } else {
        ASSERT_GT(parsed.qt.platformAt, 0);
        ASSERT_LT(std::size_t(parsed.qt.platformAt), argv.size());
        // The index counts in the full argv, program name included: for {"-platform", "offscreen",
        // "-display", ":3"} it is 2. Checking the entry there also catches an index that points at
        // the option itself.
        EXPECT_EQ(argv[std::size_t(parsed.qt.platformAt)], c.qtPlatform);
    }
    if (c.action == Action::Refuse) {
        const std::string problem = problemText(parsed);
        EXPECT_NE(problem.find(c.problemMentions), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << "not one line: " << problem;
    }
}

// GoogleTest requires these names to be unique and made of letters, digits or underscores, so a
// row's name cannot hold spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(kCommandLineCases),
                         [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

} // namespace
} // namespace zardavi
