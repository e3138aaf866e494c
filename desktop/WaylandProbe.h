// Whether a Wayland compositor answers, asked before Qt is, and at what
// scale its outputs are. Qt's Wayland plugin waits for its first round trip
// with no time limit, so a compositor that has hung (or a socket that is no
// compositor) would keep the game without a window and without a word for
// ever; and a connection that closes makes Qt end the program. Two round
// trips on a socket of our own, with a deadline, tell whether Qt may go
// there, and whether going there would be any crisper than X11.
#pragma once

#include <string>

namespace zardavi {

// How long a compositor has to answer the first round trip, in ms. A live
// one answers at once; this is only how long a hung one costs the start.
inline constexpr int kWaylandAnswerMs = 2000;

struct WaylandAnswer {
    bool answered = false;
    // When it did not: why, in a few English words naming the socket.
    std::string problem;
    // The largest scale of its outputs; 1 when it has none, or none that
    // says (a wl_output older than version 2).
    int scale = 1;
};

// Connects to the socket at PATH, asks for the globals, binds each wl_output
// and waits at most TIMEOUT_MS in all for their scales.
WaylandAnswer askWayland(const std::string& path, int timeoutMs = kWaylandAnswerMs);

// The same for the compositor Qt would connect to: WAYLAND_DISPLAY's, a name
// in XDG_RUNTIME_DIR or a path, or "wayland-0" when it is not set.
WaylandAnswer askSessionWayland();

} // namespace zardavi
