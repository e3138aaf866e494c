// Long random play on the replay bed. ZARDAVI_SOAK_TICKS sets how many enemy
// ticks the soak plays in all (a million by default), ZARDAVI_SOAK_KEY the key
// its run keys are drawn from, for longer or different soaks by hand.
#include "tests/bed/soak/Soak.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zardavi::soak {
namespace {

// The script and checker tests take this key as it stands and don't read the environment, so
// changing it changes both the runs replayed there and the game the faults are planted in.
constexpr std::uint64_t kSoakKey = 20240611;

// Unset and empty both give `otherwise`. Base 0 lets the text choose its own base: "0x10" is 16
// and "010" is 8. Text with no leading number, or one beyond long long, makes stoll throw, which
// fails the test instead of soaking with a wrong setting.
long long fromEnvironment(const char* name, long long otherwise)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return otherwise;
    return std::stoll(text, nullptr, 0);
}

// The last `lines` lines of a script.
std::string tail(const std::string& script, int lines)
{
    std::size_t at = script.size();
    // One pass more than `lines`, since the first is spent on the newline that ends the text. With
    // "a\nb\nc\n" and 2, the passes stop at 5, 3 and 1, and the text from 2 on is "b\nc\n".
    for (int n = 0; n <= lines && at > 0; ++n)
        at = script.rfind('\n', at - 1);
    return at == std::string::npos ? script : script.substr(at + 1);
}

TEST(Soak, TheRulesAPlayerReliesOnHoldThroughoutRandomPlay)
{
    const long long ticks = fromEnvironment("ZARDAVI_SOAK_TICKS", 1'000'000);
    const auto key = static_cast<std::uint64_t>(fromEnvironment("ZARDAVI_SOAK_KEY", kSoakKey));

    const auto started = std::chrono::steady_clock::now();
    const Report r = soak(key, ticks);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Printed before the failure is looked at, so a broken soak shows its figures too. The four
    // style labels follow the order of Run::Style.
    std::cout << "soak key " << key << ": " << r.enemyTicks << " enemy ticks in " << r.runs << " runs ("
              << r.styles[0] << " wild, " << r.styles[1] << " aiming, " << r.styles[2] << " watching, " << r.styles[3] << " ramming), "
              << r.events << " events, " << r.typed << " characters, " << r.infoReturns
              << " returns from the information window, in " << seconds << " s\n"
              << "endings: " << r.endings[static_cast<int>(Ending::ShotDown)] << " shot down, "
              << r.endings[static_cast<int>(Ending::CityTaken)] << " city taken, "
              << r.endings[static_cast<int>(Ending::Victory)] << " victories; " << r.quits << " runs quit with q, "
              << r.unfinished << " cut short at the end of the soak; " << r.stoppedOnTheWings
              << " launches stopped by a hit before their first flight tick\n";

    if (r.failedRunKey) {
        const std::filesystem::path file =
            std::filesystem::absolute("soak-failure-" + std::to_string(*r.failedRunKey) + ".replay");
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before FAIL leaves the test.
        std::ofstream(file) << r.script;
        FAIL() << r.failure << "\nin run " << *r.failedRunKey << " (counter start " << *r.failedRunKey
               << "), at its event " << r.failedEvent << " (event " << r.failedSoakEvent
               << " of the soak), the last input below. The whole run, for zardavi-replay, is in "
               << file.string() << "; its end:\n"
               << tail(r.script, 40);
    }
    EXPECT_GE(r.enemyTicks, ticks);
    // A soak this long that never saw one of the endings has not played the game.
    if (ticks >= 100'000) {
        // Below 100,000 ticks these are skipped, so a short soak by hand doesn't fail just for
        // missing a rare ending.
        EXPECT_GT(r.endings[static_cast<int>(Ending::ShotDown)], 0);
        EXPECT_GT(r.endings[static_cast<int>(Ending::CityTaken)], 0);
        EXPECT_GT(r.endings[static_cast<int>(Ending::Victory)], 0);
        EXPECT_GT(r.quits, 0);
        EXPECT_GT(r.stoppedOnTheWings, 0);
    }
}

// What a failure prints must bring the same game back in zardavi-replay:
// every character (controls, surrogates, astral ones), every pause between
// ticks and every return from the information window.
TEST(SoakScript, ReplaysToTheStateItsRunEndedIn)
{
    int styles = 0;
    // One bit for each style seen: Wild (0) and Rammer (3) alone give 0b1001. The loop stops once
    // all four bits are set, or after forty runs, and the last check then tells which it was.
    for (long long n = 0; n < 40 && styles != 0b1111; ++n) {
        const std::uint64_t key = runKeyOf(kSoakKey, n);
        // The namespace is needed: inside a TEST body a plain Run finds the private member
        // function of testing::Test.
        soak::Run run(key, 30'000);
        const soak::Run::Outcome outcome = run.play();
        ASSERT_EQ(outcome.failure, "") << "run " << key;
        styles |= 1 << static_cast<int>(outcome.style);

        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("zardavi-soak-" + std::to_string(key) + ".replay");
        std::ofstream(file, std::ios::binary) << run.script();
        // The quotes keep a path with spaces as one word for the shell.
        FILE* replay = popen(("'" + std::string(ZARDAVI_REPLAY) + "' < '" + file.string() + "'").c_str(), "r");
        ASSERT_NE(replay, nullptr);
        std::string printed;
        char buffer[4096];
        // Read to the end before pclose, so the tool is never cut off while still writing. This n
        // is the byte count and hides the run number.
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, replay))
            printed.append(buffer, n);
        // An EXPECT, so that the file is still removed and the dumps still compared when the tool
        // exits with an error.
        EXPECT_EQ(pclose(replay), 0);
        std::filesystem::remove(file);
        EXPECT_EQ(printed, run.bed().dump()) << "run " << key << " after " << outcome.events << " events";
    }
    EXPECT_EQ(styles, 0b1111) << "not every style of play was replayed";
}

TEST(SoakScript, WritesEveryCodePointTheWayTheReplayReadsIt)
{
    // Both sides of each change in encoded length: 0x7F takes one byte and 0x80 two, 0x7FF two and
    // 0x800 three, 0xFFFF three and 0x10000 four. The expected string is built by count, since
    // U+0000 would end a C string at once.
    for (char32_t c : {U'\0', U'a', U'\x7F', U'\x80', U'\xFF', U'ő', char32_t{0x7FF}, char32_t{0x800},
                       char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0xFFFF}, char32_t{0x10000},
                       char32_t{0x1F600}, char32_t{0x10FFFF}})
        EXPECT_EQ(decodeUtf8(utf8(c)), std::u32string(1, c)) << std::hex << static_cast<std::uint32_t>(c);
}

// The checks must see a broken rule: each fault below is planted into a game
// in progress, and the next harmless keystroke has to report it.
struct Fault {
    // Also the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(ReplayBed&)> plant;
    // Looked for as a part of the checker's message, so it need not be the whole text.
    const char* reported;
};

// GoogleTest finds this by its name and argument type; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

class SoakChecker : public testing::TestWithParam<Fault> {};

TEST_P(SoakChecker, ReportsTheBrokenRule)
{
    ReplayBed bed(runKeyOf(kSoakKey, 0));
    // Made before the first event, because it puts its own handler on Timer3.
    Checker checker(bed);
    auto step = [&](const Event& e) {
        checker.beforeEvent(e);
        if (e.kind == Event::Kind::Type)
            bed.type(e.character);
        else
            bed.advance(e.ms);
        return checker.afterEvent();
    };
    // The closing f launches, which gives the checker a reload deadline for the reload fault to
    // overrun.
    for (char32_t c : std::u32string_view(U"ddwf"))
        ASSERT_EQ(step({Event::Kind::Type, c, 0}), "");
    ASSERT_EQ(step({Event::Kind::Advance, 0, 2000}), "");
    ASSERT_TRUE(bed.game().Timer3.enabled());

    GetParam().plant(bed);
    // A fault in the state can show at this keystroke; one that needs a timer or a deadline shows
    // only as time passes, hence up to 15 seconds in steps of 10 ms. The first message ends the
    // loop and is the one compared.
    std::string reported = step({Event::Kind::Type, U'x', 0});
    for (int ms = 0; reported.empty() && ms < 15'000; ms += 10)
        reported = step({Event::Kind::Advance, 0, 10});
    EXPECT_NE(reported.find(GetParam().reported), std::string::npos) << "reported: \"" << reported << '"';
}

const Fault kFaults[] = {
    {"PlaneOutOfItsBand", [](ReplayBed& b) { b.game().Image2.setLeft(935); }, "the plane left its band"},
    {"PlaneOffItsGrid", [](ReplayBed& b) { b.game().Image2.setTop(600); }, "the plane left its band"},
    {"HitsNotShown", [](ReplayBed& b) { b.game().state.Hits = 2; }, "Label4 shows \"0\" for 2"},
    {"MissilesNotShown", [](ReplayBed& b) { b.game().Label1.setText("9 "); }, "Label1 shows"},
    {"LivesBelowZero",
     [](ReplayBed& b) {
         // The label is set to match, so that the report is about the value and not about a label
         // that differs from it.
         b.game().state.Lives = -1;
         b.game().Label7.setText("-1");
     },
     "Lives is -1"},
    {"GaugeApartFromTheLoad", [](ReplayBed& b) { b.game().ProgressBar1.step(+30); }, "the gauge shows"},
    {"LoadAboveFull", [](ReplayBed& b) { b.game().state.LoadLevel = 110; }, "LoadLevel is 110"},
    {"ReloadThatNeverEnds",
     [](ReplayBed& b) {
         // The flight would restart the reload.
         b.game().Timer1.setEnabled(false);
         b.game().Timer2.setEnabled(false);
     },
     "eleven reload periods after the launch"},
    {"EnemySunkOutOfReach", [](ReplayBed& b) { b.game().Image3.setTop(769); }, "the enemy is out of reach"},
    {"HiddenMidGame", [](ReplayBed& b) { b.game().Image5.hide(); }, "hidden while the game is on"},
    {"EndingWithoutItsTexts", [](ReplayBed& b) { b.game().Timer3.setEnabled(false); },
     "the game ended in no designed way"},
    {"HandlerFailure",
     [](ReplayBed& b) {
         b.game().Timer4.setHandler([] { throw std::runtime_error("planted"); });
         // The handler throws only when the timer fires, so the timer must be running.
         b.game().Timer4.setEnabled(true);
     },
     "a handler failed: planted"},
};

INSTANTIATE_TEST_SUITE_P(Planted, SoakChecker, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zardavi::soak
