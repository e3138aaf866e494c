/*
 * Opens libpulse at run time and looks up each listed function by name, handing out one shared
 * table of pointers that later calls get back at once.
 */
#include "sound/PulseLibrary.h"

#include <dlfcn.h>

namespace zardavi {

const PulseLibrary* loadSystemPulse(std::string& problem)
{
    static PulseLibrary library;
    static bool loaded = false;
    if (loaded)
        return &library;
    constexpr const char* kName = "libpulse.so.0";
    void* handle = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        problem = dlerror();
        return nullptr;
    }
    // Filled apart from the shared table, which is assigned only when every name has resolved;
    // after a missing one, the next call starts over.
    PulseLibrary found;
#define ZARDAVI_RESOLVE(name)                                                                                        \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                         \
    if (!found.name) {                                                                                               \
        problem = std::string(kName) + ": " #name " not found";                                                     \
        return nullptr;                                                                                              \
    }
    ZARDAVI_PULSE_FUNCTIONS(ZARDAVI_RESOLVE)
#undef ZARDAVI_RESOLVE
    library = found;
    loaded = true;
    return &library;
}

} // namespace zardavi
