// Which platform the game asks Qt for: what the player names wins, a Wayland
// session runs natively when Qt can serve it and it is crisper than X11 (an
// output at scale 2 or more) or there is no X11, and everything else goes to
// X11 as before, so that a session without the plugin or with a dead or hung
// compositor still plays through XWayland. Then what Qt is told about the
// scale: nothing it would draw no window at, or one of thousands of pixels.
#include "desktop/Display.h"
#include "desktop/ScaleFactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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
    // The largest scale of the compositor's outputs.
    int scale;
    bool xAnswers;
    const char* expected;
    // Whether the compositor is asked at all: where the game would not go
    // there, a hung one must not cost the start its time.
    bool asks;
    // Whether the X display is tried: only where Wayland would bring nothing,
    // since trying it may start an XWayland.
    bool asksX;
    // Whether the player is told that the Wayland asked for is not used.
    bool fallbackLine;
};

const Case kCases[] = {
    {"an X11 session", {}, "", false, true, false, 1, true, "xcb", false, false, false},
    {"a Wayland session at scale 1 with XWayland", {}, "", true, true, true, 1, true, "xcb", true, true, false},
    {"a Wayland session at scale 1 without XWayland", {}, "", true, true, true, 1, false, "wayland", true, true, false},
    {"a Wayland session at scale 2", {}, "", true, true, true, 2, true, "wayland", true, false, false},
    {"a Wayland session at scale 3", {}, "", true, true, true, 3, true, "wayland", true, false, false},
    {"a Wayland session without the plugin", {}, "", true, false, true, 2, true, "xcb", false, false, false},
    // As with no compositor: the player asked for nothing, so nothing is said.
    {"a Wayland session whose compositor does not answer", {}, "", true, true, false, 2, true, "xcb", true, false,
     false},
    {"-platform xcb at scale 2", {"xcb", ""}, "", true, true, true, 2, true, "xcb", false, false, false},
    {"QT_QPA_PLATFORM=xcb at scale 2", {}, "xcb", true, true, true, 2, true, "xcb", false, false, false},
    {"-platform over QT_QPA_PLATFORM", {"offscreen", ""}, "xcb", true, true, true, 2, true, "offscreen", false, false,
     false},
    {"-platform wayland at scale 1 with XWayland", {"wayland", ""}, "", true, true, true, 1, true, "wayland", true,
     false, false},
    {"QT_QPA_PLATFORM=wayland at scale 1 with XWayland", {}, "wayland", true, true, true, 1, true, "wayland", true,
     false, false},
    {"QT_QPA_PLATFORM=wayland without an answer", {}, "wayland", true, true, false, 1, true, "xcb", true, false, true},
    {"-platform wayland without an answer", {"wayland", ""}, "", false, true, false, 1, true, "xcb", true, false, true},
    {"a list of platforms, Wayland first, without an answer", {}, "wayland;xcb", true, true, false, 1, true, "xcb",
     true, false, true},
    {"-display at scale 2", {"", ":1"}, "", true, true, true, 2, true, "xcb", false, false, false},
};

TEST(Platform, FollowsTheSessionUnlessThePlayerNamesOne)
{
    for (const Case& c : kCases) {
        int asked = 0;
        int askedX = 0;
        Session session;
        session.askedPlatform = c.asked;
        session.waylandNamed = c.waylandNamed;
        session.waylandPluginInstalled = c.pluginInstalled;
        session.askWayland = [&] {
            ++asked;
            return c.compositorAnswers ? WaylandAnswer{true, "", c.scale} : WaylandAnswer{false, "wayland-9: hung", 1};
        };
        session.reachX = [&] {
            ++askedX;
            return c.xAnswers;
        };
        const PlatformChoice choice = choosePlatform(c.arguments, session);
        EXPECT_EQ(choice.platform, c.expected) << c.what;
        EXPECT_EQ(asked > 0, c.asks) << c.what;
        EXPECT_EQ(askedX > 0, c.asksX) << c.what;
        EXPECT_EQ(choice.fallback.has_value(), c.fallbackLine) << c.what;
        if (choice.fallback) {
            EXPECT_NE(choice.fallback->find("wayland-9: hung"), std::string::npos) << *choice.fallback;
            EXPECT_EQ(choice.fallback->find('\n'), std::string::npos) << *choice.fallback;
        }
    }
}

// A socket where WAYLAND_DISPLAY points, behaving in one way on the first
// connection. One that answers announces a wl_output for each of its scales
// (0: a version 1 output, which tells none) among other globals.
enum class Compositor { Gone, Stalls, SendsGarbage, Closes, Answers };

class FakeCompositor {
public:
    FakeCompositor(Compositor way, const std::string& path, std::vector<int> scales = {})
        : way_(way), scales_(std::move(scales))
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

    static void event(std::vector<std::uint32_t>& out, std::uint32_t object, std::uint32_t opcode,
                      std::initializer_list<std::uint32_t> body)
    {
        out.push_back(object);
        out.push_back(std::uint32_t(8 + 4 * body.size()) << 16 | opcode);
        out.insert(out.end(), body);
    }

    // registry.global(NAME, INTERFACE, VERSION).
    static void global(std::vector<std::uint32_t>& out, std::uint32_t registry, std::uint32_t name,
                       const std::string& interface, std::uint32_t version)
    {
        std::vector<std::uint32_t> text((interface.size() + 4) / 4, 0);
        std::memcpy(text.data(), interface.data(), interface.size());
        out.push_back(registry);
        out.push_back(std::uint32_t(20 + 4 * text.size()) << 16 | 0);
        out.push_back(name);
        out.push_back(std::uint32_t(interface.size() + 1));
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(version);
    }

    // Reads whole requests and answers get_registry's first round trip with
    // the globals, each bound output with its scale and done, and every sync
    // with done and the callback's deletion.
    void speak(int client)
    {
        std::vector<std::uint32_t> in;
        std::uint32_t registry = 0;
        while (readable(client)) {
            std::uint32_t buffer[256];
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            in.insert(in.end(), buffer, buffer + n / 4);
            std::vector<std::uint32_t> out;
            while (in.size() >= 2 && in.size() >= (in[1] >> 16) / 4) {
                const std::uint32_t object = in[0], opcode = in[1] & 0xffff, words = (in[1] >> 16) / 4;
                const std::vector<std::uint32_t> args(in.begin() + 2, in.begin() + words);
                in.erase(in.begin(), in.begin() + words);
                if (object == 1 && opcode == 1) {
                    registry = args[0];
                    global(out, registry, 1, "wl_compositor", 4);
                    for (std::size_t i = 0; i < scales_.size(); ++i)
                        global(out, registry, std::uint32_t(10 + i), "wl_output", scales_[i] ? 3 : 1);
                    global(out, registry, 2, "xdg_wm_base", 2);
                } else if (object == 1 && opcode == 0) {
                    event(out, args[0], 0, {7});
                    event(out, 1, 1, {args[0]});
                } else if (object == registry && opcode == 0) {
                    const std::uint32_t name = args[0], version = args[args.size() - 2], id = args.back();
                    const int scale = scales_.at(name - 10);
                    // geometry and mode, as every output sends them first.
                    event(out, id, 0, {0, 0, 300, 200, 0, 0, 0, 0});
                    event(out, id, 1, {3, 1280, 1024, 60000});
                    if (version >= 2) {
                        event(out, id, 3, {std::uint32_t(scale)});
                        event(out, id, 2, {});
                    }
                }
            }
            ::send(client, out.data(), out.size() * 4, MSG_NOSIGNAL);
        }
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
            speak(client);
        }
        if (way_ != Compositor::Closes)
            readable(stop_[0]);
        ::close(client);
    }

    Compositor way_;
    std::vector<int> scales_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    bool bound_ = false;
    std::thread server_;
};

struct ProbeCase {
    const char* name;
    Compositor way;
    std::vector<int> scales;
    bool answers;
    // The scale the probe reads.
    int scale;
};

const ProbeCase kProbeCases[] = {
    // The socket file of a compositor that is gone.
    {"Gone", Compositor::Gone, {}, false, 1},
    {"AcceptsAndStalls", Compositor::Stalls, {}, false, 1},
    {"SendsGarbage", Compositor::SendsGarbage, {}, false, 1},
    {"AcceptsAndCloses", Compositor::Closes, {}, false, 1},
    {"AnswersWithoutOutputs", Compositor::Answers, {}, true, 1},
    {"AnswersAtScale1", Compositor::Answers, {1}, true, 1},
    {"AnswersAtScale2", Compositor::Answers, {2}, true, 2},
    // The largest wins: the window may be moved to that output.
    {"AnswersAtScales1And2", Compositor::Answers, {1, 2, 1}, true, 2},
    {"AnswersWithAnOutputThatTellsNoScale", Compositor::Answers, {0}, true, 1},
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

    // The session as the game finds it, with the plugin there and an X
    // display that answers.
    Session session(const char* asked)
    {
        Session found = currentSession(display_);
        found.askedPlatform = asked;
        found.waylandPluginInstalled = true;
        found.reachX = [] { return true; };
        return found;
    }

private:
    DisplayCheck display_{{}, DisplayCheck::Later{}};
};

TEST_P(CompositorProbe, ReadsTheLargestScaleOfTheOutputs)
{
    const ProbeCase& c = GetParam();
    const FakeCompositor compositor(c.way, socket, c.scales);
    ASSERT_TRUE(compositor.bound());
    const WaylandAnswer answer = askSessionWayland();
    EXPECT_EQ(answer.answered, c.answers) << answer.problem;
    EXPECT_EQ(answer.scale, c.scale);
}

TEST_P(CompositorProbe, WaylandOnlyWhenAnsweredAndCrisperThanX11)
{
    const ProbeCase& c = GetParam();
    const FakeCompositor compositor(c.way, socket, c.scales);
    ASSERT_TRUE(compositor.bound());
    const Session found = session("");
    ASSERT_TRUE(found.waylandNamed);
    const PlatformChoice choice = choosePlatform({}, found);
    EXPECT_EQ(choice.platform, c.answers && c.scale >= 2 ? "wayland" : "xcb");
    EXPECT_FALSE(choice.fallback) << "asked for nothing, told nothing";
}

TEST_P(CompositorProbe, WaylandAskedForAndNotAnsweredIsSaidInOneLine)
{
    const ProbeCase& c = GetParam();
    const FakeCompositor compositor(c.way, socket, c.scales);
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
        std::optional<ScreenPixels> screen = std::nullopt;
    } cases[] = {
        {"2", "1;2", "2", "1;2", 0},
        {"0", nullptr, nullptr, nullptr, 1},
        {"1000", "HDMI-1=inf;DP-1=2", nullptr, "DP-1=2", 2},
        {"1.5", "-1", "1.5", nullptr, 1},
        {"nan\nmore", nullptr, nullptr, nullptr, 1},
        // Each sane alone, but Qt multiplies them: 64 took 4 GB in 15 s.
        {"8", "8", "8", nullptr, 1},
        {"4", "DP-1=2;HDMI-1=4;0", "4", "DP-1=2", 2},
        {nullptr, "8", nullptr, "8", 0},
        {"0.5", "8", "0.5", "8", 0},
        // No larger than the screen: 2048 × 1536 fits 2560 × 1600, not
        // 1920 × 1080; on a screen smaller than the window, 1 still goes.
        {"2", nullptr, "2", nullptr, 0, ScreenPixels{2560, 1600}},
        {"2", nullptr, nullptr, nullptr, 1, ScreenPixels{1920, 1080}},
        {"1.25", "1.25", "1.25", nullptr, 1, ScreenPixels{1920, 1080}},
        {nullptr, "DP-1=1;HDMI-1=3", nullptr, "DP-1=1", 1, ScreenPixels{2560, 1600}},
        {"1", "1", "1", "1", 0, ScreenPixels{800, 600}},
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
        refuseBadScaleFactors(c.screen);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string name = c.scale ? c.scale : "(unset)";
        EXPECT_EQ(get("QT_SCALE_FACTOR"), c.scaleAfter ? c.scaleAfter : "(unset)") << name;
        EXPECT_EQ(get("QT_SCREEN_SCALE_FACTORS"), c.screensAfter ? c.screensAfter : "(unset)") << name;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.lines) << said;
    }
    ::unsetenv("QT_SCALE_FACTOR");
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
}

} // namespace
} // namespace zardavi
