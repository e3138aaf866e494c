// Which platform the game asks Qt for: what the player names wins, a Wayland
// session runs natively when Qt can serve it, and everything else goes to X11
// as before, so that a session without the plugin or with a dead or hung
// compositor still plays through XWayland. Then what Qt is told about the
// scale: nothing it would draw no window at, or one of thousands of pixels.
#include "app/Display.h"
#include "app/ScaleFactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zardavi {
namespace {

struct Case {
    const char* what;
    QtArguments arguments;
    // QT_QPA_PLATFORM.
    const char* asked;
    bool waylandNamed;
    bool pluginInstalled;
    bool compositorAnswers;
    const char* expected;
    // Whether the compositor is asked at all: where the game would not go
    // there, a hung one must not cost the start its time.
    bool asks;
    // Whether the player is told that the Wayland asked for is not used.
    bool fallbackLine = false;
};

const Case kCases[] = {
    {"an X11 session", {}, "", false, true, false, "xcb", false},
    {"a Wayland session with the plugin", {}, "", true, true, true, "wayland", true},
    {"a Wayland session without the plugin", {}, "", true, false, true, "xcb", false},
    // As with no compositor: the player asked for nothing, so nothing is said.
    {"a Wayland session whose compositor does not answer", {}, "", true, true, false, "xcb", true},
    {"-platform xcb in a Wayland session", {"xcb", ""}, "", true, true, true, "xcb", false},
    {"QT_QPA_PLATFORM=xcb in a Wayland session", {}, "xcb", true, true, true, "xcb", false},
    {"-platform over QT_QPA_PLATFORM", {"offscreen", ""}, "xcb", true, true, true, "offscreen", false},
    {"QT_QPA_PLATFORM=wayland with a compositor", {}, "wayland", true, true, true, "wayland", true},
    {"QT_QPA_PLATFORM=wayland without an answer", {}, "wayland", true, true, false, "xcb", true, true},
    {"-platform wayland without an answer", {"wayland", ""}, "", false, true, false, "xcb", true, true},
    {"a list of platforms, Wayland first, without an answer", {}, "wayland;xcb", true, true, false, "xcb", true, true},
    {"-display in a Wayland session", {"", ":1"}, "", true, true, true, "xcb", false},
};

TEST(Platform, FollowsTheSessionUnlessThePlayerNamesOne)
{
    for (const Case& c : kCases) {
        int asked = 0;
        Session session;
        session.askedPlatform = c.asked;
        session.waylandNamed = c.waylandNamed;
        session.waylandPluginInstalled = c.pluginInstalled;
        session.askWayland = [&] {
            ++asked;
            return c.compositorAnswers ? WaylandAnswer{true, ""} : WaylandAnswer{false, "wayland-9: hung"};
        };
        const PlatformChoice choice = choosePlatform(c.arguments, session);
        EXPECT_EQ(choice.platform, c.expected) << c.what;
        EXPECT_EQ(asked > 0, c.asks) << c.what;
        EXPECT_EQ(choice.fallback.has_value(), c.fallbackLine) << c.what;
        if (choice.fallback) {
            EXPECT_NE(choice.fallback->find("wayland-9: hung"), std::string::npos) << *choice.fallback;
            EXPECT_EQ(choice.fallback->find('\n'), std::string::npos) << *choice.fallback;
        }
    }
}

// A socket where WAYLAND_DISPLAY points, behaving in one way on the first
// connection.
enum class Compositor { Gone, Stalls, SendsGarbage, Closes, Answers };

class FakeCompositor {
public:
    FakeCompositor(Compositor way, const std::string& path)
        : way_(way)
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        bound_ = ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // Gone: the socket file is left, and no one listens.
        if (way == Compositor::Gone) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        ::listen(listener_, 4);
        if (way != Compositor::Stalls && ::pipe(stop_) == 0)
            server_ = std::thread([this] { serve(); });
    }
    ~FakeCompositor()
    {
        if (server_.joinable()) {
            ::close(stop_[1]);
            server_.join();
            ::close(stop_[0]);
        }
        if (listener_ >= 0)
            ::close(listener_);
    }
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

    bool bound() const { return bound_; }

private:
    // Waits for FD to be readable, or for the test to end.
    bool readable(int fd)
    {
        pollfd ready[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        return ::poll(ready, 2, -1) > 0 && (ready[0].revents & POLLIN) != 0;
    }

    void serve()
    {
        if (!readable(listener_))
            return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        if (way_ == Compositor::SendsGarbage) {
            const char junk[] = "HTTP/1.1 400 Bad Request\r\n\r\n";
            ::send(client, junk, sizeof junk - 1, MSG_NOSIGNAL);
        } else if (way_ == Compositor::Answers) {
            std::uint32_t request[3];
            if (readable(client) && ::recv(client, request, sizeof request, MSG_WAITALL) == sizeof request) {
                // wl_callback.done(serial) on the new callback, then
                // wl_display.delete_id for it, as a compositor answers sync.
                const std::uint32_t answer[] = {request[2], 12u << 16 | 0, 7, 1, 12u << 16 | 1, request[2]};
                ::send(client, answer, sizeof answer, MSG_NOSIGNAL);
            }
        }
        if (way_ != Compositor::Closes)
            readable(stop_[0]);
        ::close(client);
    }

    Compositor way_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    bool bound_ = false;
    std::thread server_;
};

struct ProbeCase {
    const char* name;
    Compositor way;
    bool answers;
};

const ProbeCase kProbeCases[] = {
    // The socket file of a compositor that is gone.
    {"Gone", Compositor::Gone, false},
    {"AcceptsAndStalls", Compositor::Stalls, false},
    {"SendsGarbage", Compositor::SendsGarbage, false},
    {"AcceptsAndCloses", Compositor::Closes, false},
    {"Answers", Compositor::Answers, true},
};

void PrintTo(const ProbeCase& c, std::ostream* out)
{
    *out << c.name;
}

class CompositorProbe : public testing::TestWithParam<ProbeCase> {
protected:
    std::string folder;
    std::string socket;
    std::string savedDisplay;
    bool hadDisplay = false;

    void SetUp() override
    {
        char name[] = "/tmp/zardavi-wayland.XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
        socket = folder + "/wayland-9";
        if (const char* display = std::getenv("WAYLAND_DISPLAY")) {
            hadDisplay = true;
            savedDisplay = display;
        }
        ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadDisplay)
            ::setenv("WAYLAND_DISPLAY", savedDisplay.c_str(), 1);
        else
            ::unsetenv("WAYLAND_DISPLAY");
        ::unlink(socket.c_str());
        ::rmdir(folder.c_str());
    }

    // The session as the game finds it, with the plugin there.
    static Session session(const char* asked)
    {
        Session found = currentSession();
        found.askedPlatform = asked;
        found.waylandPluginInstalled = true;
        return found;
    }
};

TEST_P(CompositorProbe, WaylandOnlyWhenTheFirstRoundTripIsAnswered)
{
    const ProbeCase& c = GetParam();
    const FakeCompositor compositor(c.way, socket);
    ASSERT_TRUE(compositor.bound());
    const Session found = session("");
    ASSERT_TRUE(found.waylandNamed);
    const PlatformChoice choice = choosePlatform({}, found);
    EXPECT_EQ(choice.platform, c.answers ? "wayland" : "xcb");
    EXPECT_FALSE(choice.fallback) << "asked for nothing, told nothing";
}

TEST_P(CompositorProbe, WaylandAskedForAndNotAnsweredIsSaidInOneLine)
{
    const ProbeCase& c = GetParam();
    const FakeCompositor compositor(c.way, socket);
    ASSERT_TRUE(compositor.bound());
    const PlatformChoice choice = choosePlatform({}, session("wayland"));
    EXPECT_EQ(choice.platform, c.answers ? "wayland" : "xcb");
    ASSERT_EQ(choice.fallback.has_value(), !c.answers);
    if (choice.fallback) {
        EXPECT_NE(choice.fallback->find(socket), std::string::npos) << "names the socket: " << *choice.fallback;
        EXPECT_EQ(choice.fallback->find('\n'), std::string::npos) << *choice.fallback;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompositorProbe, testing::ValuesIn(kProbeCases),
                         [](const testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

TEST(ScaleFactor, OnlyAFiniteNumberFromAQuarterToEight)
{
    const struct {
        const char* text;
        double factor;  // 0: refused
    } cases[] = {
        {"1", 1},       {"2", 2},      {" 1.5 ", 1.5}, {"+2", 2},   {"1e0", 1},   {"0.25", 0.25}, {"8", 8},
        {"0", 0},       {"0.24", 0},   {"8.01", 0},    {"-1", 0},   {"1000", 0},  {"nan", 0},     {"inf", 0},
        {"-inf", 0},    {"junk", 0},   {"1,5", 0},     {"2x", 0},   {"", 0},      {"0x2", 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> factor = saneScaleFactor(c.text);
        EXPECT_EQ(factor.value_or(0), c.factor) << "'" << c.text << "'";
    }
}

TEST(ScaleFactor, EachScreensEntryIsCheckedOnItsOwn)
{
    const struct {
        const char* value;
        const char* kept;
        const char* refused;
    } cases[] = {
        {"2", "2", ""},
        {"2;1.5", "2;1.5", ""},
        {"0;2", "2", "0"},
        {"HDMI-1=2;DP-1=inf", "HDMI-1=2", "DP-1=inf"},
        {"1000", "", "1000"},
        {"nan;junk", "", "nan, junk"},
        // Qt passes over an empty entry itself.
        {"2;", "2", ""},
    };
    for (const auto& c : cases) {
        const ScreenScaleFactors checked = checkScreenScaleFactors(c.value);
        EXPECT_EQ(checked.kept, c.kept) << c.value;
        EXPECT_EQ(checked.refused, c.refused) << c.value;
    }
}

// The environment Qt is then made with: what is not sane is gone, with one
// line for each variable, and a sane one is left as it was, without a word.
TEST(ScaleFactor, WhatIsNotSaneLeavesTheEnvironmentWithOneLineEach)
{
    const struct {
        const char* scale;
        const char* screens;
        const char* scaleAfter;  // null: unset
        const char* screensAfter;
        int lines;
    } cases[] = {
        {"2", "1;2", "2", "1;2", 0},
        {"0", nullptr, nullptr, nullptr, 1},
        {"1000", "HDMI-1=inf;DP-1=2", nullptr, "DP-1=2", 2},
        {"1.5", "-1", "1.5", nullptr, 1},
        {"nan\nmore", nullptr, nullptr, nullptr, 1},
    };
    auto set = [](const char* name, const char* value) {
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    auto get = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "(unset)";
    };
    for (const auto& c : cases) {
        set("QT_SCALE_FACTOR", c.scale);
        set("QT_SCREEN_SCALE_FACTORS", c.screens);
        testing::internal::CaptureStderr();
        refuseBadScaleFactors();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(get("QT_SCALE_FACTOR"), c.scaleAfter ? c.scaleAfter : "(unset)") << c.scale;
        EXPECT_EQ(get("QT_SCREEN_SCALE_FACTORS"), c.screensAfter ? c.screensAfter : "(unset)") << c.scale;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.lines) << said;
    }
    ::unsetenv("QT_SCALE_FACTOR");
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
}

} // namespace
} // namespace zardavi
