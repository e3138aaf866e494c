// libpulse, loaded when the game first sounds rather than linked: linked,
// the library and its dozen dependencies are loaded and relocated before
// main, with --mute too, and stay resident for a game that never sounds.
// Loaded once and kept: libpulse is not made to be unloaded from a running
// program.
#pragma once

#include <pulse/pulseaudio.h>

#include <string>

namespace zardavi {

// The one list of libpulse functions, expanded twice: below to declare a pointer for each, and in
// loadSystemPulse to look each up. To call another function, add its name here and both follow.
// The name must be declared in the libpulse header, which gives the pointer its type, and exported
// by the library under the same spelling: a single name not found fails the whole load, and the
// game then plays without sound. Inline helpers of the header, such as PA_STREAM_IS_GOOD, have no
// symbol to look up and are called directly. Each line but the last needs its backslash.
#define ZARDAVI_PULSE_FUNCTIONS(X)                                                                                   \
    X(pa_threaded_mainloop_new)                                                                                      \
    X(pa_threaded_mainloop_start)                                                                                    \
    X(pa_threaded_mainloop_stop)                                                                                     \
    X(pa_threaded_mainloop_free)                                                                                     \
    X(pa_threaded_mainloop_lock)                                                                                     \
    X(pa_threaded_mainloop_unlock)                                                                                   \
    X(pa_threaded_mainloop_get_api)                                                                                  \
    X(pa_mainloop_api_once)                                                                                          \
    X(pa_proplist_new)                                                                                               \
    X(pa_proplist_sets)                                                                                              \
    X(pa_proplist_free)                                                                                              \
    X(pa_context_new_with_proplist)                                                                                  \
    X(pa_context_set_state_callback)                                                                                 \
    X(pa_context_connect)                                                                                            \
    X(pa_context_get_state)                                                                                          \
    X(pa_context_errno)                                                                                              \
    X(pa_context_disconnect)                                                                                         \
    X(pa_context_unref)                                                                                              \
    X(pa_stream_new_with_proplist)                                                                                   \
    X(pa_stream_set_state_callback)                                                                                  \
    X(pa_stream_set_write_callback)                                                                                  \
    X(pa_stream_connect_playback)                                                                                    \
    X(pa_stream_get_state)                                                                                           \
    X(pa_stream_begin_write)                                                                                         \
    X(pa_stream_cancel_write)                                                                                        \
    X(pa_stream_write)                                                                                               \
    X(pa_stream_writable_size)                                                                                       \
    X(pa_stream_cork)                                                                                                \
    X(pa_stream_flush)                                                                                               \
    X(pa_stream_trigger)                                                                                             \
    X(pa_stream_disconnect)                                                                                          \
    X(pa_stream_unref)                                                                                               \
    X(pa_operation_unref)                                                                                            \
    X(pa_strerror)                                                                                                   \
    X(pa_usec_to_bytes)

// The calls the game makes, each under its own name.
struct PulseLibrary {
// Takes the pointer's type from the header's own declaration, so a call through it is checked like
// a direct one: pa_strerror becomes a const char* (*)(int) that starts null. The leading :: names
// the global function rather than the member of the same name being declared. decltype does not
// evaluate its operand, so no reference to the symbol is left for the linker, and the program
// builds and starts without libpulse.
#define ZARDAVI_DECLARE(name) decltype(&::name) name = nullptr;
    // One member for each name in the list, so that calls read pulse->pa_stream_write(...). Until
    // filled they are null, and calling one would be undefined; loadSystemPulse returns a table
    // only when all are set, which is why the callers test the table's pointer and not each
    // function. Another LoadPulse must likewise set every function that will be called. With
    // nothing but plain pointers inside, the struct can be copied by assignment.
    ZARDAVI_PULSE_FUNCTIONS(ZARDAVI_DECLARE)
#undef ZARDAVI_DECLARE
};

// How the library is found: null, with PROBLEM set, when it cannot be.
using LoadPulse = const PulseLibrary* (*)(std::string& problem);

// The system's libpulse.so.0.
const PulseLibrary* loadSystemPulse(std::string& problem);

} // namespace zardavi
