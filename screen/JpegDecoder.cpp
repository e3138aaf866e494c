#include "screen/JpegDecoder.h"

#include "screen/JpegLibrary.h"
#include "screen/LargePageImage.h"

#include <QSysInfo>

#include <csetjmp>

namespace zardavi {

namespace {

// libjpeg reports a fault by calling error_exit, which must not return; it
// jumps back to the step that was running. Each step keeps its setjmp in a
// function of its own that holds no C++ object, so the jump skips nothing
// that needs destroying.
struct JumpOnError {
    jpeg_error_mgr manager;
    std::jmp_buf step;
};

void jumpBack(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<JumpOnError*>(decoder->err)->step, 1);
}

void stayQuiet(j_common_ptr) {}

bool readHeader(const JpegLibrary& jpeg, jpeg_decompress_struct& decoder, JumpOnError& error,
                const unsigned char* data, std::size_t size)
{
    if (setjmp(error.step))
        return false;
    jpeg.jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
    if (jpeg.jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK)
        return false;
    // In the layout of QImage::Format_RGB32, the window's own: the paint then
    // copies the photograph's rows as they are, where 24-bit pixels were
    // converted on every paint, by a pool of threads Qt made for it.
    decoder.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // The fast inverse DCT decodes the photograph in a fraction of the exact
    // one's time, a share of start-up worth having (docs/performance.md);
    // its pixels differ from the exact decode by one level in 256 on
    // average, seven at the most.
    decoder.dct_method = JDCT_IFAST;
    jpeg.jpeg_calc_output_dimensions(&decoder);
    return decoder.output_components == 4;
}

bool readRows(const JpegLibrary& jpeg, jpeg_decompress_struct& decoder, JumpOnError& error, unsigned char* first,
              std::ptrdiff_t stride)
{
    if (setjmp(error.step))
        return false;
    jpeg.jpeg_start_decompress(&decoder);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = first + stride * decoder.output_scanline;
        jpeg.jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg.jpeg_finish_decompress(&decoder);
    // Cut-off or damaged data only draws a warning, and grey rows where the
    // picture ends: a damaged picture is not one to show.
    return decoder.err->num_warnings == 0;
}

// A decoder that reports faults by jumping back, quietly, for one picture.
struct Decompressor {
    const JpegLibrary& jpeg;
    jpeg_decompress_struct decoder{};
    JumpOnError error{};

    explicit Decompressor(const JpegLibrary& library)
        : jpeg(library)
    {
        decoder.err = jpeg.jpeg_std_error(&error.manager);
        error.manager.error_exit = jumpBack;
        error.manager.output_message = stayQuiet;
        jpeg.jpeg_CreateDecompress(&decoder, JPEG_LIB_VERSION, sizeof decoder);
    }
    ~Decompressor() { jpeg.jpeg_destroy_decompress(&decoder); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

} // namespace

QImage decodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    // Held for this decoding only; the image outlives it, the decoder not.
    const JpegLibrary library;
    if (!library.loaded())
        return {};
    Decompressor d(library);
    jpeg_decompress_struct& decoder = d.decoder;
    JumpOnError& error = d.error;

    QImage image;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (readHeader(library, decoder, error, data, static_cast<std::size_t>(bytes.size()))) {
        image = largePageImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                               QImage::Format_RGB32);
        if (image.isNull() || !readRows(library, decoder, error, image.bits(), image.bytesPerLine()))
            image = QImage();
    }
    return image;
}

} // namespace zardavi
