// Whether a display can be reached before Qt tries, so that a machine without
// one gets a clear line instead of Qt's abort.
#pragma once

#include "app/QtEnvironment.h"

#include <optional>
#include <string>

struct xcb_connection_t;

namespace zardavi {

class DisplayCheck {
public:
    explicit DisplayCheck(const QtArguments& arguments = {});
    ~DisplayCheck() { release(); }
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no window can be shown, or nothing when an X display is there (or
    // when a platform other than X11 has been asked for, which Qt then checks
    // itself).
    const std::optional<std::string>& problem() const { return problem_; }

    // Closes the trial connection; call once Qt has its own. Closed earlier, it
    // could be the last client of a bare X server, which then resets itself
    // and keeps Qt waiting for a twentieth of a second.
    void release();

private:
    std::optional<std::string> problem_;
    xcb_connection_t* connection_ = nullptr;
};

} // namespace zardavi
