// libjpeg, loaded for a decoding and let go once it is done: linked, its
// code stayed resident for the whole game, half a megabyte of it, where the
// game decodes a photograph once at start (and again only when it moves to
// a screen of another density).
#pragma once

// jpeglib.h uses FILE and size_t without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <string>

namespace zardavi {

#define ZARDAVI_JPEG_FUNCTIONS(X)                                                                                    \
    X(jpeg_std_error)                                                                                                \
    X(jpeg_CreateDecompress)                                                                                         \
    X(jpeg_destroy_decompress)                                                                                       \
    X(jpeg_mem_src)                                                                                                  \
    X(jpeg_read_header)                                                                                              \
    X(jpeg_calc_output_dimensions)                                                                                   \
    X(jpeg_start_decompress)                                                                                         \
    X(jpeg_read_scanlines)                                                                                           \
    X(jpeg_finish_decompress)

// The library while it is held; its calls under their own names.
class JpegLibrary {
public:
    // Loads the libjpeg the program was built against; loaded() says whether
    // it could be, problem() why not.
    JpegLibrary();
    // Unloads it: nothing the library made may outlive this.
    ~JpegLibrary();
    JpegLibrary(const JpegLibrary&) = delete;
    JpegLibrary& operator=(const JpegLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    const std::string& problem() const { return problem_; }

#define ZARDAVI_DECLARE(name) decltype(&::name) name = nullptr;
    ZARDAVI_JPEG_FUNCTIONS(ZARDAVI_DECLARE)
#undef ZARDAVI_DECLARE

private:
    void* handle_ = nullptr;
    std::string problem_;
};

} // namespace zardavi
