/*
 * Loads libjpeg at run time and looks up its functions by name. Construction ends either with
 * every pointer filled or with a null handle and the reason in problem_.
 */
#include "screen/JpegLibrary.h"

#include <dlfcn.h>

namespace zardavi {

namespace {

// The shared library of the interface jpeglib.h declares: libjpeg-turbo
// names it after JPEG_LIB_VERSION (libjpeg.so.62 for 6b's interface,
// libjpeg.so.8 for 8's).
std::string libraryName()
{
    constexpr int kVersion = JPEG_LIB_VERSION;
    // 62 is kept whole, while 80 becomes 8.
    return "libjpeg.so." + std::to_string(kVersion == 62 ? 62 : kVersion / 10);
}

} // namespace

JpegLibrary::JpegLibrary()
{
    const std::string name = libraryName();
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // Read at once, since a later dl call could replace the message.
        problem_ = dlerror();
        return;
    }
#define ZARDAVI_RESOLVE(function)                                                                                    \
    function = reinterpret_cast<decltype(&::function)>(dlsym(handle_, #function));                                 \
    if (!function) {                                                                                                 \
        problem_ = name + ": " #function " not found";                                                              \
        dlclose(handle_);                                                                                            \
        handle_ = nullptr;                                                                                           \
        return;                                                                                                      \
    }
    // The first name not found closes the library and leaves the constructor; the null handle
    // keeps the destructor from closing it twice.
    ZARDAVI_JPEG_FUNCTIONS(ZARDAVI_RESOLVE)
#undef ZARDAVI_RESOLVE
}

JpegLibrary::~JpegLibrary()
{
    // The function pointers are dead after this, so a decoder must be destroyed first.
    if (handle_)
        dlclose(handle_);
}

} // namespace zardavi
