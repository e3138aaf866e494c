// Which platform the game asks Qt for: what the player names wins, a Wayland
// session runs natively when Qt can serve it, and everything else goes to X11
// as before, so that a session without the plugin or with a dead compositor
// name still plays through XWayland.
#include "app/Display.h"

#include <gtest/gtest.h>

#include <string>

namespace zardavi {
namespace {

struct Case {
    const char* what;
    QtArguments arguments;
    Session session;
    const char* expected;
};

const Case kCases[] = {
    {"an X11 session", {}, {"", false, true}, "xcb"},
    {"a Wayland session with the plugin", {}, {"", true, true}, "wayland"},
    {"a Wayland session without the plugin", {}, {"", true, false}, "xcb"},
    {"a compositor that does not answer", {}, {"", false, true}, "xcb"},
    {"-platform xcb in a Wayland session", {"xcb", ""}, {"", true, true}, "xcb"},
    {"QT_QPA_PLATFORM=xcb in a Wayland session", {}, {"xcb", true, true}, "xcb"},
    {"-platform over QT_QPA_PLATFORM", {"offscreen", ""}, {"xcb", true, true}, "offscreen"},
    {"QT_QPA_PLATFORM=wayland without a compositor", {}, {"wayland", false, true}, "wayland"},
    {"-display in a Wayland session", {"", ":1"}, {"", true, true}, "xcb"},
};

TEST(Platform, FollowsTheSessionUnlessThePlayerNamesOne)
{
    for (const Case& c : kCases)
        EXPECT_EQ(chosenPlatform(c.arguments, c.session), c.expected) << c.what;
}

} // namespace
} // namespace zardavi
