// zardavi-bench-outside: start-up as a player sees it, measured from outside
// the program. It starts PROGRAM and waits on the X server's events, never
// polling: first for the map of the program's first top-level window, then
// for its first complete frame, the moment the areas drawn into that window
// since its map cover all of it. The server reports every drawing through the
// DAMAGE extension as it happens, so the time is the server's own and this
// client sleeps meanwhile; sampling the pixels instead would fetch 3 MB per
// look, compete for the CPU with the program it measures and see a finished
// frame only one sampling period late. Prints "map_ms" and "frame_ms",
// milliseconds from the spawn, then ends the program.
//   zardavi-bench-outside PROGRAM ARGS...
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kDeadlineMs = 30'000;

double millisSince(const timespec& start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - start.tv_sec) * 1e3 + double(now.tv_nsec - start.tv_nsec) / 1e6;
}

// Which pixels of the window have been drawn since its map.
class Coverage {
public:
    Coverage(int width, int height)
        : width_(width)
        , height_(height)
        , drawn_(std::size_t(width) * std::size_t(height))
    {
    }

    void add(int x, int y, int w, int h)
    {
        const int right = std::min(x + w, width_), bottom = std::min(y + h, height_);
        for (int row = std::max(y, 0); row < bottom; ++row)
            for (int column = std::max(x, 0); column < right; ++column) {
                auto& pixel = drawn_[std::size_t(row) * std::size_t(width_) + std::size_t(column)];
                covered_ += pixel ? 0 : 1;
                pixel = 1;
            }
    }
    bool complete() const { return covered_ == drawn_.size(); }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> drawn_;
    std::size_t covered_ = 0;
};

// The next event, or null when none came before the deadline.
xcb_generic_event_t* nextEvent(xcb_connection_t* c, const timespec& start)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(c))
            return event;
        const int left = kDeadlineMs - int(millisSince(start));
        if (left <= 0 || xcb_connection_has_error(c))
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, left);
    }
}

int fail(const char* why)
{
    std::fprintf(stderr, "zardavi-bench-outside: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return fail("usage: zardavi-bench-outside PROGRAM ARGS...");
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        return fail("no X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int k = 0; k < screenNumber; ++k)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        return fail("the program could not be started");

    xcb_window_t window = XCB_NONE;
    std::unique_ptr<Coverage> coverage;
    double mapMs = -1, frameMs = -1;
    while (frameMs < 0) {
        xcb_generic_event_t* event = nextEvent(c, start);
        if (!event)
            break;
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so no drawing can come before the watch.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root)
                xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            mapMs = millisSince(start);
            window = mapped->window;
            xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
            if (size)
                coverage = std::make_unique<Coverage>(size->width, size->height);
            free(size);
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && coverage) {
            const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (drawn->drawable == window) {
                coverage->add(drawn->area.x, drawn->area.y, drawn->area.width, drawn->area.height);
                if (coverage->complete())
                    frameMs = millisSince(start);
            }
        }
        free(event);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (frameMs < 0)
        return fail(mapMs < 0 ? "no window was mapped" : "the window was never drawn whole");
    std::printf("map_ms %.2f\nframe_ms %.2f\n", mapMs, frameMs);
    return 0;
}
