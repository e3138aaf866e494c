/*
 * Turns 16-bit samples into a 960 by 520 RGB picture in memory and saves it as a PNG. The waveform
 * takes the top 200 rows and the spectrum the 320 below, and both stretch the whole input over the
 * full width, whatever its length. The file is opened only once the picture is finished, and a
 * failure in opening, encoding or closing it comes back as false.
 */
#include "Preview.h"

#include "Effect.h"
#include "Voice.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

namespace synth {

namespace {

constexpr int kWidth = 960;
constexpr int kWaveHeight = 200;
constexpr int kSpectrumHeight = 320;
constexpr int kHeight = kWaveHeight + kSpectrumHeight;
constexpr int kFftSize = 1024;
constexpr double kLowestHz = 40;
constexpr double kHighestHz = kSampleRate / 2.0;
constexpr double kFloorDb = -100;

using Rgb = std::array<std::uint8_t, 3>;

// Rows lie one after another from the top without gaps, which encode relies on. at does not check
// its range, so the callers must keep x and y inside.
struct Image {
    std::vector<Rgb> pixels = std::vector<Rgb>(static_cast<std::size_t>(kWidth) * kHeight, Rgb{12, 14, 22});
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)]; }
};

// In place and unscaled; the size must be a power of two. The first loop sorts the values into
// bit-reversed order, j counting with its carry running downwards: 0, 4, 2, 6, 1, 5, 3, 7 for
// eight values.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Each pair is met twice, so without this test the second swap would undo the first.
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Dark blue through red and orange to pale yellow, as the level rises.
Rgb heat(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto c = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {c(1.6 * t - 0.1), c(1.8 * t * t - 0.15), c(t < 0.4 ? 0.15 + t : 1.4 * t * t * t - 0.2 + 0.5 * (1 - t))};
}

void drawWaveform(Image& image, std::span<const std::int16_t> s)
{
    const int mid = kWaveHeight / 2;
    // Full scale spans 96 rows either way: 1.0 lands on row 4 and -1.0 on row 196.
    const auto y = [&](double v) { return std::clamp(mid - static_cast<int>(std::lround(v * (mid - 4))), 0, kWaveHeight - 1); };
    const double ceiling = std::pow(10, kPeakCeiling / 20);
    for (int x = 0; x < kWidth; ++x) {
        // The marks go down first, so the waveform covers them where it reaches.
        image.at(x, mid) = {50, 54, 70};
        image.at(x, y(ceiling)) = image.at(x, y(-ceiling)) = {110, 40, 40};
        const std::size_t from = s.size() * static_cast<std::size_t>(x) / kWidth;
        // At least one sample a column: 480 samples show each one twice, while 48000 give 50 to a
        // column.
        const std::size_t to = std::max(from + 1, s.size() * static_cast<std::size_t>(x + 1) / kWidth);
        // Starting from zero ties every bar to the middle line, and empty input draws just that
        // line.
        double lo = 0, hi = 0;
        for (std::size_t i = from; i < to && i < s.size(); ++i) {
            lo = std::min(lo, s[i] / 32768.0);
            hi = std::max(hi, s[i] / 32768.0);
        }
        for (int row = y(hi); row <= y(lo); ++row)
            image.at(x, row) = {90, 220, 120};
    }
}

// Time across, frequency up on a scale of octaves, level as colour.
void drawSpectrum(Image& image, std::span<const std::int16_t> s)
{
    std::vector<double> window(kFftSize);
    for (int i = 0; i < kFftSize; ++i)
        window[static_cast<std::size_t>(i)] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFftSize);
    const double octaves = std::log2(kHighestHz / kLowestHz);
    for (int x = 0; x < kWidth; ++x) {
        const auto centre = static_cast<long long>(s.size() * static_cast<std::size_t>(x) / kWidth);
        std::vector<std::complex<double>> bins(kFftSize);
        for (int i = 0; i < kFftSize; ++i) {
            // The window is centred on the column's sample; places before the start or past the
            // end stay zero.
            const long long at = centre - kFftSize / 2 + i;
            if (at >= 0 && at < static_cast<long long>(s.size()))
                bins[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(at)] / 32768.0 * window[static_cast<std::size_t>(i)];
        }
        fft(bins);
        for (int row = 0; row < kSpectrumHeight; ++row) {
            const double hz = kLowestHz * std::exp2(octaves * (kSpectrumHeight - 1 - row) / (kSpectrumHeight - 1));
            // Bins lie 46.875 Hz apart, so 40 Hz rounds from 0.85 to bin 1 and neighbouring low
            // rows share a bin. The top row, 24000 Hz, reaches bin 512.
            const auto bin = std::min<std::size_t>(kFftSize / 2, static_cast<std::size_t>(std::lround(hz * kFftSize / kSampleRate)));
            // A full-scale sine shows at 0 dB: the Hann window halves it.
            const double magnitude = std::abs(bins[bin]) * 4 / kFftSize;
            // The lower limit keeps silence out of the logarithm: it becomes -180 dB, which heat
            // clamps to its darkest colour.
            const double db = 20 * std::log10(std::max(magnitude, 1e-9));
            image.at(x, kWaveHeight + row) = heat((db - kFloorDb) / -kFloorDb);
        }
    }
    // Faint lines at 100 Hz, 1 kHz and 10 kHz.
    for (double hz : {100.0, 1000.0, 10000.0}) {
        const int row = kSpectrumHeight - 1 - static_cast<int>(std::lround(std::log2(hz / kLowestHz) / octaves * (kSpectrumHeight - 1)));
        for (int x = 0; x < kWidth; x += 2)
            image.at(x, kWaveHeight + row) = {200, 200, 200};
    }
}

// Apart, so that nothing of the caller's lives across libpng's longjmp.
bool encode(png_structp png, png_infop info, std::FILE* file, Image& image)
{
    // An error inside libpng jumps back here with a nonzero value, so this must come before the
    // calls below.
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < kHeight; ++y)
        png_write_row(png, image.at(0, y).data());
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool writePreviewPng(const std::string& path, std::span<const std::int16_t> samples)
{
    Image image;
    drawWaveform(image, samples);
    drawSpectrum(image, samples);

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && encode(png, info, file, image);
    png_destroy_write_struct(&png, &info);
    // Closing comes first in the test, so it happens even after a failed encode, and it can itself
    // fail while writing out buffered bytes.
    return std::fclose(file) == 0 && written;
}

} // namespace synth
