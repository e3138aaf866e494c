// Telling a pad from a keyboard or a mouse by the kernel's button bitmaps,
// in its notifications and under /sys.
#include "pad/PadDevices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zardavi {
namespace {

using namespace std::string_literals;

// Bitmaps as the kernel printed them for real devices (64-bit words).
const std::string kPad = "7cdb000000000000 0 0 0 0";          // BTN_SOUTH and friends
const std::string kJoystick = "fff00000000 0 0 0 0";          // BTN_TRIGGER upwards
const std::string kMouse = "1f0000 0 0 0 0";                  // BTN_LEFT to BTN_EXTRA
const std::string kKeyboard = "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe";

TEST(PadDevices, KnowsAPadByItsButtons)
{
    const struct {
        const char* name;
        std::string bitmap;
        bool pad;
    } cases[] = {
        {"gamepad", kPad, true},
        {"joystick", kJoystick, true},
        {"only the highest pad button", "4000000000000000 0 0 0 0", true},
        {"mouse", kMouse, false},
        {"keyboard", kKeyboard, false},
        {"a lid switch's empty map", "0", false},
        {"nothing", "", false},
        {"not hexadecimal", "zz 0 0 0 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasPadButtons(c.bitmap), c.pad);
    }
}

std::string notice(const std::string& header, std::initializer_list<std::string> lines)
{
    std::string message = header;
    for (const std::string& line : lines)
        message += '\0' + line;
    return message + '\0';
}

TEST(PadDevices, HearsOnlyAPadBeingPluggedIn)
{
    const std::string path = "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/input/input23";
    const struct {
        const char* name;
        std::string message;
        bool pad;
    } cases[] = {
        {"a pad plugged in",
         notice("add@" + path, {"ACTION=add", "DEVPATH=" + path, "SUBSYSTEM=input", "EV=20000b", "KEY=" + kPad}), true},
        {"a pad pulled out",
         notice("remove@" + path, {"ACTION=remove", "DEVPATH=" + path, "SUBSYSTEM=input", "KEY=" + kPad}), false},
        {"a mouse plugged in",
         notice("add@" + path, {"ACTION=add", "DEVPATH=" + path, "SUBSYSTEM=input", "KEY=" + kMouse}), false},
        {"the pad's event node, which lists no buttons",
         notice("add@" + path + "/event7", {"ACTION=add", "SUBSYSTEM=input", "DEVNAME=input/event7"}), false},
        {"a USB device that is not an input",
         notice("add@/devices/usb1/1-2", {"ACTION=add", "SUBSYSTEM=usb", "KEY=" + kPad}), false},
        {"cut short", "add@" + path + "\0ACTION=add\0SUBSYS"s, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(announcesPad(c.message), c.pad);
    }
}

class ClassInputDir : public testing::Test {
protected:
    std::filesystem::path dir;

    // A folder of its own for each run: ctest runs the cases side by side,
    // and other build trees run them too.
    void SetUp() override
    {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "pad_class_input.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void device(const std::string& name, const std::string& keyBitmap)
    {
        std::filesystem::create_directories(dir / name / "capabilities");
        std::ofstream(dir / name / "capabilities" / "key") << keyBitmap << '\n';
    }
};

TEST_F(ClassInputDir, FindsAPadAlreadyPluggedIn)
{
    device("input0", kKeyboard);
    device("input1", kMouse);
    EXPECT_FALSE(padPresent(dir.string()));
    // The event nodes beside the devices are not devices themselves.
    device("event9", kPad);
    EXPECT_FALSE(padPresent(dir.string()));
    device("input2", kPad);
    EXPECT_TRUE(padPresent(dir.string()));
}

TEST_F(ClassInputDir, NoSuchDirectoryIsNoPad)
{
    EXPECT_FALSE(padPresent((dir / "missing").string()));
}

} // namespace
} // namespace zardavi
