// zardavi.conf as a player may leave it: each bad entry keeps its default
// and is named, the rest applies, a key given twice is given to neither
// entry that asked for it, and reading never writes.
#include "shell/SettingsFile.h"
#include "shell/SettingsText.h"
#include "tests/bed/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace zardavi {
namespace {

using Keys = std::vector<std::string>;

TEST(SettingsText, NoEntriesAreTheDesignsGame)
{
    const SettingsReading reading = readSettings("");
    EXPECT_EQ(reading.settings, Settings());
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(Settings().keysOf(KeyAction::Forward), (Keys{"W", "Up"}));
    EXPECT_EQ(Settings().steering, Steering::Desktop);
    EXPECT_EQ(Settings().speed, 100);
    EXPECT_FALSE(Settings().pauseWhenInactive);
    EXPECT_EQ(Settings().language, "hu");
    EXPECT_FALSE(Settings().muted);
    EXPECT_LT(Settings().music, Settings().effects);
}

TEST(SettingsText, EveryEntryReadsAsWrittenByHand)
{
    const SettingsReading reading = readSettings("; mine\n"
                                                 "[controls]\n"
                                                 "forward = i   up\n"
                                                 "left=J\r\n"
                                                 "info=\"W\"\n"
                                                 "steering=steady\n"
                                                 "# slower\n"
                                                 "[game]\n"
                                                 "speed=50\n"
                                                 "pauseWhenInactive=true\n"
                                                 "language=en\n"
                                                 "[pad]\n"
                                                 "launch=b x\n"
                                                 "info=Y\n"
                                                 "[sound]\n"
                                                 "muted=true\n"
                                                 "music= 0\n"
                                                 "effects=35");
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    const Settings& settings = reading.settings;
    EXPECT_EQ(settings.keysOf(KeyAction::Forward), (Keys{"I", "Up"}));
    EXPECT_EQ(settings.keysOf(KeyAction::Left), (Keys{"J"}));
    EXPECT_EQ(settings.keysOf(KeyAction::Info), (Keys{"W"}));
    EXPECT_EQ(settings.keysOf(KeyAction::Right), (Keys{"D", "Right"}));
    EXPECT_EQ(settings.steering, Steering::Steady);
    EXPECT_EQ(settings.speed, 50);
    EXPECT_TRUE(settings.pauseWhenInactive);
    EXPECT_EQ(settings.language, "en");
    EXPECT_TRUE(settings.muted);
    EXPECT_EQ(settings.music, 0);
    EXPECT_EQ(settings.effects, 35);
    EXPECT_EQ(settings.buttonsOf(PadAction::Launch), (Keys{"B", "X"}));
    EXPECT_EQ(settings.buttonsOf(PadAction::Info), (Keys{"Y"}));
    EXPECT_EQ(settings.buttonsOf(PadAction::Pause), (Keys{"Start"}));
}

TEST(SettingsText, WrittenSettingsReadBackTheSame)
{
    Settings settings;
    settings.keysOf(KeyAction::Launch) = {"Return"};
    settings.keysOf(KeyAction::Pause) = {"F5", "Pause"};
    settings.steering = Steering::Steady;
    settings.speed = 75;
    settings.language = "en";
    settings.muted = true;
    settings.music = 100;
    settings.effects = 7;
    settings.buttonsOf(PadAction::Pause) = {"Y", "Back"};
    settings.buttonsOf(PadAction::Info) = {"X"};
    const SettingsReading reading = readSettings(writeSettings(settings));
    EXPECT_EQ(reading.settings, settings);
    EXPECT_TRUE(reading.problems.empty());
}

struct BadEntry {
    const char* name;
    const char* text;
    // What the problem's line begins with.
    const char* named;
};

const BadEntry kBadEntries[] = {
    {"UnknownKey", "[controls]\nleft=Foo\n", "controls/left=Foo (no such key: Foo)"},
    {"ThreeKeys", "[controls]\nleft=J K L\n", "controls/left=J K L (more than two keys)"},
    {"NoKey", "[controls]\nleft=\n", "controls/left= (no key)"},
    {"OneKeyTwice", "[controls]\nleft=J j\n", "controls/left=J j (a key twice)"},
    {"ControlOrComma", "[controls]\nleft=Ctrl+J\n", "controls/left=Ctrl+J (no such key: Ctrl+J)"},
    {"FunctionKeyPastF35", "[controls]\nleft=F36\n", "controls/left=F36 (no such key: F36)"},
    {"Steering", "[controls]\nsteering=fast\n", "controls/steering=fast (not desktop or steady)"},
    {"Speed", "[game]\nspeed=60\n", "game/speed=60 (not 100, 75 or 50)"},
    {"SpeedWithJunk", "[game]\nspeed=50%\n", "game/speed=50% (not 100, 75 or 50)"},
    {"Pause", "[game]\npauseWhenInactive=yes\n", "game/pauseWhenInactive=yes (not true or false)"},
    {"Muted", "[sound]\nmuted=1\n", "sound/muted=1 (not true or false)"},
    {"MusicPastAHundred", "[sound]\nmusic=101\n", "sound/music=101 (not a whole percent from 0 to 100)"},
    {"MusicWithItsSign", "[sound]\nmusic=40%\n", "sound/music=40% (not a whole percent from 0 to 100)"},
    {"EffectsNegative", "[sound]\neffects=-5\n", "sound/effects=-5 (not a whole percent from 0 to 100)"},
    {"EffectsAFraction", "[sound]\neffects=50.5\n", "sound/effects=50.5 (not a whole percent from 0 to 100)"},
    {"LanguageUnknown", "[game]\nlanguage=de\n", "game/language=de (not hu or en)"},
    {"LanguageAsTheDesktopWritesIt", "[game]\nlanguage=en_GB.UTF-8\n", "game/language=en_GB.UTF-8 (not hu or en)"},
    {"UnknownEntry", "[sound]\nvolume=3\n", "sound/volume=3 (no such entry)"},
    {"EntryInTheWrongGroup", "[game]\nmuted=true\n", "game/muted=true (no such entry)"},
    {"NoEquals", "[game]\nspeed\n", "speed (no name=value)"},
    {"PadButtonUnknown", "[pad]\nlaunch=Z\n", "pad/launch=Z (no such button: Z)"},
    {"PadButtonOfAnotherAction", "[pad]\nlaunch=start\n", "pad/launch=start (a key of another action)"},
    {"PadButtonsTooMany", "[pad]\ninfo=X Y B\n", "pad/info=X Y B (more than two keys)"},
    {"KeyOfAnotherActionsDefault", "[controls]\nleft=W\n", "controls/left=W (a key of another action)"},
};

class BadSettingsEntry : public testing::TestWithParam<BadEntry> {};

// Each bad entry among good ones: named, kept at its default, and the good
// entry around it still applies.
TEST_P(BadSettingsEntry, KeepsItsDefaultAndTheRestApplies)
{
    const std::string text = "[controls]\nright=L\n" + std::string(GetParam().text) + "[game]\nspeed=75\n";
    const SettingsReading reading = readSettings(text);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0], GetParam().named);
    Settings expected;
    expected.keysOf(KeyAction::Right) = {"L"};
    expected.speed = 75;
    EXPECT_EQ(reading.settings, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSettingsEntry, testing::ValuesIn(kBadEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsText, TwoActionsGivenOneKeyBothKeepTheirDefaults)
{
    const SettingsReading reading = readSettings("[controls]\nforward=J\nlaunch=K J\nback=K2\n");
    // What is wrong with an entry itself comes first: its keys are never
    // weighed against the others'.
    EXPECT_EQ(reading.problems, (std::vector<std::string>{"controls/back=K2 (no such key: K2)",
                                                          "controls/forward=J (a key of another action)",
                                                          "controls/launch=K J (a key of another action)"}));
    EXPECT_EQ(reading.settings, Settings());
}

TEST(SettingsText, SwappedKeysAreNoConflict)
{
    const SettingsReading reading = readSettings("[controls]\nforward=S\nback=W\n");
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.settings.keysOf(KeyAction::Forward), (Keys{"S"}));
    EXPECT_EQ(reading.settings.keysOf(KeyAction::Back), (Keys{"W"}));
}

// One that gives up its default to a key the first one held back: settled
// in rounds, it too keeps its default.
TEST(SettingsText, AConflictSettledCanMakeAnotherOne)
{
    const SettingsReading reading = readSettings("[controls]\nforward=J\nleft=J\nright=W\n");
    EXPECT_EQ(reading.problems.size(), 3u);
    EXPECT_EQ(reading.settings, Settings());
}

class SettingsFileTest : public testing::Test {
protected:
    TempFolder temp{"zardavi-settings"};
    std::string folder = temp.path;
    std::string path = folder + "/zardavi/zardavi.conf";
    std::string contents() const
    {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingsFileTest, NoFileIsNoProblem)
{
    const SettingsFromFile loaded = loadSettingsFile(path);
    EXPECT_FALSE(loaded.found);
    EXPECT_FALSE(loaded.problem());
    EXPECT_EQ(loaded.settings, Settings());
}

TEST_F(SettingsFileTest, BadEntriesAreOneLineAndTheFileIsLeftAsItWas)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    const std::string text = "[controls]\nleft=Foo\n[game]\nspeed=30\npauseWhenInactive=true\n";
    std::ofstream(path) << text;
    const SettingsFromFile loaded = loadSettingsFile(path);
    ASSERT_TRUE(loaded.problem());
    EXPECT_EQ(*loaded.problem(), path
                                   + ": hibás beállítás, helyette az alapértelmezett (controls/left=Foo (no such "
                                     "key: Foo); game/speed=30 (not 100, 75 or 50))");
    EXPECT_EQ(loaded.problem()->find('\n'), std::string::npos);
    EXPECT_TRUE(loaded.settings.pauseWhenInactive);
    EXPECT_EQ(contents(), text);
}

TEST_F(SettingsFileTest, ASaveMakesTheFolderAndReadsBack)
{
    Settings settings;
    settings.speed = 50;
    ASSERT_FALSE(saveSettingsFile(path, settings));
    const SettingsFromFile loaded = loadSettingsFile(path);
    EXPECT_TRUE(loaded.found);
    EXPECT_FALSE(loaded.problem());
    EXPECT_EQ(loaded.settings, settings);
}

TEST_F(SettingsFileTest, AFolderWhereTheFileShouldBeIsOneLineAndTheDefaults)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
    const SettingsFromFile loaded = loadSettingsFile(path);
    ::rmdir(path.c_str());
    ASSERT_TRUE(loaded.problem());
    EXPECT_EQ(loaded.problem()->rfind(path + ": nem olvasható", 0), 0u) << *loaded.problem();
    EXPECT_EQ(loaded.settings, Settings());
}

} // namespace
} // namespace zardavi
