// Where a failure escaping an event handler is reported; the event loop then
// carries on with the next event.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zardavi {

class FailureSink {
public:
    virtual ~FailureSink() = default;
    virtual void report(const std::string& text) = 0;
};

// Runs one handler to its end; whatever it throws is reported, never rethrown.
template <typename Handler>
void runGuarded(FailureSink& sink, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        sink.report(failure.what());
    } catch (...) {
        sink.report("Ismeretlen hiba.");
    }
}

} // namespace zardavi
