// zardavi.conf as a player may leave it: each bad entry keeps its default
// and is named, the rest applies, a key given twice is given to neither
// entry that asked for it, and reading never writes.
#include "settings/SettingsFile.h"
#include "settings/SettingsText.h"
#include "tests/bed/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zardavi {
namespace {

using Keys = std::vector<std::string>;

// Pins the defaults that other tests compare against through Settings().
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
    // Only the order of the two volumes is fixed here, so either may be tuned as long as the music
    // stays below the effects.
    EXPECT_LT(Settings().music, Settings().effects);
}

TEST(SettingsText, EveryEntryReadsAsWrittenByHand)
{
    // One text with the liberties a hand-written file takes: both comment signs, a key in small
    // letters, several spaces, a CRLF ending, quotes, a space after the equals sign and no newline
    // at the end. W may go to `info` because `forward` has given it up in the same file.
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
    // The streamed front() is evaluated only if the check fails, that is when there is a problem
    // to show; on an empty list it would be undefined.
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    const Settings& settings = reading.settings;
    EXPECT_EQ(settings.keysOf(KeyAction::Forward), (Keys{"I", "Up"}));
    EXPECT_EQ(settings.keysOf(KeyAction::Left), (Keys{"J"}));
    EXPECT_EQ(settings.keysOf(KeyAction::Info), (Keys{"W"}));
    // An action the file does not mention keeps its default keys, even though others in its group
    // were changed.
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
    // Speed, steering, language and mute are moved off their defaults, so an entry the writer left
    // out would read back as a different value.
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

// One bad entry and the problem it must cause. The text opens its own group and ends with a
// newline, because the test sets good entries directly before and after it.
struct BadEntry {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // What the problem's line begins with.
    const char* named;
};

// A problem quotes the entry as group/name=value with the reason in brackets. Keys are compared
// without regard to case, so "J j" is one key twice. A key also clashes with a default the file
// does not mention: "left=W" is refused because W is still one of Forward's keys.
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
    // Quoted with what a terminal would act on escaped, and a backslash
    // doubled so that the two cannot be told apart.
    {"EscapeSequence", "[controls]\nleft=\x1b]0;x\x07J\n", "controls/left=\\x1B]0;x\\x07J (no such key: \\x1B]0;x\\x07J)"},
    {"MalformedUtf8AndC1", "[game]\nlanguage=\xFF\xC2\x9B\xC3\xA9\\\n", "game/language=\\xFF\\xC2\\x9B\xC3\xA9\\\\ (not hu or en)"},
};

class BadSettingsEntry : public testing::TestWithParam<BadEntry> {};

// Each bad entry among good ones: named, kept at its default, and the good
// entry around it still applies.
TEST_P(BadSettingsEntry, KeepsItsDefaultAndTheRestApplies)
{
    // Groups may be opened more than once, and a bad entry does not block a good one of the same
    // name later: in the Speed case 60 is reported and the 75 after it applies.
    const std::string text = "[controls]\nright=L\n" + std::string(GetParam().text) + "[game]\nspeed=75\n";
    const SettingsReading reading = readSettings(text);
    // Exactly one, so a bad entry must not bring further problems with the entries around it. The
    // ASSERT also guards the index below.
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0], GetParam().named);
    Settings expected;
    expected.keysOf(KeyAction::Right) = {"L"};
    expected.speed = 75;
    EXPECT_EQ(reading.settings, expected);
}

// Without the name function the cases would be numbered, and a failure would not say which entry
// it was.
INSTANTIATE_TEST_SUITE_P(Cases, BadSettingsEntry, testing::ValuesIn(kBadEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsText, ANulInTheFileIsShownNotEndingTheLine)
{
    // The length is given because a string made from the literal alone would end at the NUL. The
    // 19 bytes stop after "ue", so the value also ends with the text and not with a newline.
    const SettingsReading reading = readSettings(std::string("[sound]\nmuted=tr\0ue\n", 19));
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0], "sound/muted=tr\\x00ue (not true or false)");
}

// Some editors begin a UTF-8 file with a byte-order mark; it once spoilt the
// first group, and the next save wrote the default keys over the player's.
TEST(SettingsText, AByteOrderMarkIsPassedOver)
{
    const SettingsReading reading = readSettings("\xEF\xBB\xBF[controls]\nleft=J\n");
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    EXPECT_EQ(reading.settings.keysOf(KeyAction::Left), (Keys{"J"}));
    // The mark is not something a save would lose, so it alone gives no reason to keep the old
    // file aside.
    EXPECT_TRUE(reading.savedWhole);
}

TEST(SettingsText, TwoActionsGivenOneKeyBothKeepTheirDefaults)
{
    // `back` fails by itself, as K2 is no key. `forward` and `launch` then clash over J, and
    // `launch` loses its K as well: an entry is taken whole or not at all.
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
    // Clashes are judged on what the whole file asks for, not entry by entry against the defaults.
    // Otherwise `back=W` would be refused for a W that `forward` has already given up.
    const SettingsReading reading = readSettings("[controls]\nforward=S\nback=W\n");
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_EQ(reading.settings.keysOf(KeyAction::Forward), (Keys{"S"}));
    EXPECT_EQ(reading.settings.keysOf(KeyAction::Back), (Keys{"W"}));
}

// One that gives up its default to a key the first one held back: settled
// in rounds, it too keeps its default.
TEST(SettingsText, AConflictSettledCanMakeAnotherOne)
{
    // First `forward` and `left` clash over J and go back to their defaults. That returns W to
    // `forward`, so `right=W`, fine until then, clashes too: three problems and nothing changed.
    const SettingsReading reading = readSettings("[controls]\nforward=J\nleft=J\nright=W\n");
    EXPECT_EQ(reading.problems.size(), 3u);
    EXPECT_EQ(reading.settings, Settings());
}

// The settings lie in a subfolder that does not exist at first. A test that puts a file there
// itself makes the subfolder beforehand, since an ofstream creates no folders. `path` is built
// from `folder`, and that from `temp`, so their order matters.
class SettingsFileTest : public testing::Test {
protected:
    TempFolder temp{"zardavi-settings"};
    std::string folder = temp.path;
    std::string path = folder + "/zardavi/zardavi.conf";
    // Reads the file anew at each call. A file that cannot be opened gives an empty string.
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
    // Neither the file nor its folder is there, as on a first start.
    const SettingsFromFile loaded = loadSettingsFile(path);
    EXPECT_FALSE(loaded.found);
    EXPECT_FALSE(loaded.problem());
    EXPECT_EQ(loaded.settings, Settings());
}

TEST_F(SettingsFileTest, BadEntriesAreOneLineAndTheFileIsLeftAsItWas)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    const std::string text = "[controls]\nleft=Foo\n[game]\nspeed=30\npauseWhenInactive=true\n";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before it is loaded.
    std::ofstream(path) << text;
    const SettingsFromFile loaded = loadSettingsFile(path);
    ASSERT_TRUE(loaded.problem());
    // The bad entries are joined with "; " behind the path, so that however many there are, the
    // player gets a single line.
    EXPECT_EQ(*loaded.problem(), path
                                   + ": hibás beállítás, helyette az alapértelmezett (controls/left=Foo (no such "
                                     "key: Foo); game/speed=30 (not 100, 75 or 50))");
    EXPECT_EQ(loaded.problem()->find('\n'), std::string::npos);
    EXPECT_TRUE(loaded.settings.pauseWhenInactive);
    // Loading must not tidy the file: the bad entries stay as the player wrote them.
    EXPECT_EQ(contents(), text);
}

TEST_F(SettingsFileTest, ASaveMakesTheFolderAndReadsBack)
{
    Settings settings;
    settings.speed = 50;
    // The folder is missing here, so the save has to create it. There was no earlier file to keep
    // aside, hence no lines.
    const SavedSettings saved = saveSettingsFile(path, settings);
    ASSERT_TRUE(saved.saved);
    EXPECT_EQ(saved.lines, std::vector<std::string>{});
    const SettingsFromFile loaded = loadSettingsFile(path);
    EXPECT_TRUE(loaded.found);
    EXPECT_FALSE(loaded.problem());
    EXPECT_EQ(loaded.settings, settings);
}

TEST_F(SettingsFileTest, AFolderWhereTheFileShouldBeIsOneLineAndTheDefaults)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
    // A folder at the path fails to read even for root, which file permissions would not stop.
    const SettingsFromFile loaded = loadSettingsFile(path);
    ::rmdir(path.c_str());
    // The folder is removed before this, so a failed check does not leave it behind.
    ASSERT_TRUE(loaded.problem());
    EXPECT_EQ(loaded.problem()->rfind(path + ": nem olvasható", 0), 0u) << *loaded.problem();
    EXPECT_EQ(loaded.settings, Settings());
}

// A file the player edited by hand: what the game reads of it applies, and a
// save that would write less than the file holds first keeps it whole, as
// zardavi.conf.old-N, said in one line. A file the game wrote is replaced
// with nothing kept aside, and so is one kept aside once.
TEST_F(SettingsFileTest, ASaveKeepsTheFileAsideWhenItWouldWriteLess)
{
    // One comment line of 18 KiB: long, but still within what the game reads, since the case using
    // it expects speed 75 to apply.
    const std::string comments(18 * 1024, '#');
    // `keptAside` says whether the save must first put the old file by, and `speedRead` what the
    // load makes of it. The file over the limit reads as speed 100, the default: it is not applied
    // in part, although its speed stands in the first 16 bytes. The last case lacks most entries
    // and is still not kept, because leaving out a default loses nothing.
    const struct {
        const char* name;
        std::string text;
        bool keptAside;
        int speedRead;
    } cases[] = {
        {"long, mostly comments", "[game]\nspeed=75\n" + comments + "\n[controls]\nleft=J\n", true, 75},
        {"a byte-order mark", "\xEF\xBB\xBF" + writeSettings([] {
             Settings s;
             s.speed = 75;
             return s;
         }()),
         false, 75},
        {"a comment", "; mine\n[game]\nspeed=75\n", true, 75},
        {"an entry of a later version", "[game]\nspeed=75\n[sound]\nvolume=3\n", true, 75},
        {"a bad entry", "[game]\nspeed=75\nlanguage=de\n", true, 75},
        {"longer than the game reads", "[game]\nspeed=75\n" + std::string(kMaxSettingsBytes, '#'), true, 100},
        {"as the game writes it", "[game]\nspeed=75\n", false, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty folder. A .old-1 left from the case before would push
        // this one's copy to .old-2.
        std::filesystem::remove_all(folder + "/zardavi");
        ::mkdir((folder + "/zardavi").c_str(), 0700);
        std::ofstream(path, std::ios::binary) << c.text;
        const SettingsFromFile loaded = loadSettingsFile(path);
        EXPECT_EQ(loaded.settings.speed, c.speedRead);
        // Saves what was read with one thing changed, as the game would after the player mutes it.
        Settings mine = loaded.settings;
        mine.muted = true;
        const SavedSettings saved = saveSettingsFile(path, mine);
        EXPECT_TRUE(saved.saved);
        const std::string aside = path + ".old-1";
        if (c.keptAside) {
            ASSERT_EQ(saved.lines.size(), 1u);
            // The line names the file and the copy; the reason in brackets is left open, as it
            // differs from case to case.
            EXPECT_EQ(saved.lines[0].rfind(path + ": a régi fájl megőrizve itt: " + aside + " (", 0), 0u) << saved.lines[0];
            std::ifstream in(aside, std::ios::binary);
            std::ostringstream kept;
            kept << in.rdbuf();
            // Compared byte for byte, so comments, the unknown entry and the part beyond the limit
            // must all be in the copy.
            EXPECT_EQ(kept.str(), c.text);
        } else {
            EXPECT_EQ(saved.lines, std::vector<std::string>{});
            EXPECT_FALSE(std::filesystem::exists(aside));
        }
        // The mute must be in the file now, together with whatever was read from the old one.
        EXPECT_EQ(loadSettingsFile(path).settings, mine);
        // What the save wrote is all there is: the next save keeps nothing more.
        EXPECT_EQ(saveSettingsFile(path, mine).lines, std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(path + ".old-2"));
    }
}

TEST_F(SettingsFileTest, AFileKeptAsideNeverReplacesOneKeptBefore)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    // The first number is taken, so the copy must go to .old-2 and leave this one as it is.
    std::ofstream(path + ".old-1") << "; kept before\n";
    std::ofstream(path) << "; mine\n";
    const SavedSettings saved = saveSettingsFile(path, Settings());
    ASSERT_TRUE(saved.saved);
    std::ifstream before(path + ".old-1"), now(path + ".old-2");
    std::ostringstream beforeText, nowText;
    beforeText << before.rdbuf();
    nowText << now.rdbuf();
    EXPECT_EQ(beforeText.str(), "; kept before\n");
    EXPECT_EQ(nowText.str(), "; mine\n");
}

// A settings file linked in from elsewhere (a dotfiles repository): the file
// it points at is kept aside beside itself, and the link stays a link.
TEST_F(SettingsFileTest, ALinkedFileIsKeptAsideWhereItIs)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    ::mkdir((folder + "/dotfiles").c_str(), 0700);
    // The real file lies in another folder than the link, so the test can tell whether the copy
    // was put beside the file or beside the link.
    const std::string target = folder + "/dotfiles/zardavi.conf";
    std::ofstream(target) << "; mine\n[game]\nspeed=50\n";
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    Settings mine;
    mine.speed = 50;
    mine.muted = true;
    const SavedSettings saved = saveSettingsFile(path, mine);
    ASSERT_TRUE(saved.saved);
    ASSERT_EQ(saved.lines.size(), 1u);
    // The player is told the place of the copy by the target's path, not by that of the link.
    EXPECT_NE(saved.lines[0].find(target + ".old-1"), std::string::npos) << saved.lines[0];
    // Putting a new file in place of `path` itself would turn the link into a plain file and leave
    // the linked one out of date.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(loadSettingsFile(path).settings, mine);
    std::ifstream in(target + ".old-1");
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "; mine\n[game]\nspeed=50\n");
}

// A file the player may not even read: kept aside (a second name for it, as
// it is) before the save replaces it. Root reads everything, so as root the
// save is made by a child that has become nobody.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsKeptAsideBeforeASave)
{
    ::mkdir((folder + "/zardavi").c_str(), 0700);
    std::ofstream(path) << "[game]\nspeed=50\n";
    ::chmod(path.c_str(), 0);
    // Giving up root cannot be undone within a process, so a child does it and the test runner
    // keeps its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            // The order matters: the files are handed over while the process is still root, and
            // the group is changed before the user, because after setuid it may no longer do
            // either. Both folders go too, since a save has to create files in them.
            if (::chown(folder.c_str(), kNobody, kNobody) != 0
                || ::chown((folder + "/zardavi").c_str(), kNobody, kNobody) != 0
                || ::chown(path.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0
                || ::setuid(kNobody) != 0)
                ::_exit(3);
        }
        // A failed check in the child would not reach the parent's test, so the result travels as
        // the exit code: 2 if the file could be read after all, 1 if the save failed, 0 if both
        // went as they should.
        const bool unreadable = loadSettingsFile(path).trouble == SettingsFromFile::Trouble::Unreadable;
        ::_exit(!unreadable ? 2 : saveSettingsFile(path, Settings()).saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so that is ruled out first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the file was read; 1: not saved; 3: could not become nobody";
    EXPECT_TRUE(std::filesystem::exists(path + ".old-1"));
    // The path now leads to a new, readable file with the defaults, not to the locked one with
    // speed 50.
    EXPECT_EQ(loadSettingsFile(path).settings, Settings());
}

} // namespace
} // namespace zardavi
