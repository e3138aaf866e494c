// Without a pad the pad costs nothing: SDL is neither loaded nor started and
// the pad's timer never wakes the program. This program is not linked with
// SDL, so only the game's own loading could bring the library in.
#include "app/QtShell.h"
#include "game/Unit1.h"
#include "pad/PadDevices.h"
#include "tests/widgets/Keyboard.h"

#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace zardavi {
namespace {

bool sdlLoaded()
{
    void* handle = dlopen(SdlPads::kLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(NoPad, TheRunningGameNeitherLoadsSdlNorWakesForThePad)
{
    if (padPresent("/sys/class/input"))
        GTEST_SKIP() << "a pad is plugged into this machine";
    QtShell shell;
    shell.start();
    ASSERT_TRUE(waitForKeyboard(shell.gameWindow()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.gamepad() != nullptr; }, 10'000));
    // The game plays on a while: the enemy's timer wakes it, the pad's never.
    const int top = shell.session().game().Image3.top();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.session().game().Image3.top() > top + 20; }, 10'000));
    EXPECT_EQ(shell.gamepad()->wakeUps(), 0);
    EXPECT_FALSE(shell.gamepad()->sdlRunning());
    EXPECT_FALSE(sdlLoaded());
}

TEST(NoPad, AKeyboardAndAMouseAreNoPad)
{
    const auto dir = std::filesystem::path(testing::TempDir()) / "no_pad_class_input";
    std::filesystem::remove_all(dir);
    for (const auto& [name, bitmap] : {std::pair{"input0", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe"},
                                       std::pair{"input1", "1f0000 0 0 0 0"}}) {
        std::filesystem::create_directories(dir / name / "capabilities");
        std::ofstream(dir / name / "capabilities" / "key") << bitmap << '\n';
    }
    Gamepad::Options options;
    options.classInputDir = dir.string();
    Gamepad gamepad({[](char32_t) {}, {}, {}}, [] { return PadControls::Focus::GameWindow; }, options);
    gamepad.start();
    QTest::qWait(200);
    EXPECT_FALSE(gamepad.sdlRunning());
    EXPECT_EQ(gamepad.wakeUps(), 0);
    EXPECT_FALSE(sdlLoaded());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zardavi
