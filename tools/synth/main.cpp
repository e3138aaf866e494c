// zardavi-synth: renders the game's sound effects from their descriptions
// into 48 kHz mono 16-bit WAV files, one per effect.
//
//   zardavi-synth [--preview DIR] [OUTPUT_DIR]
//
// OUTPUT_DIR defaults to the source tree's assets/sounds. Every run writes the
// same bytes, so the committed sounds can be checked against a fresh run.
// The preview holds each effect again as a WAV with a picture of it (PNG),
// and all of them one after another in all.wav, to hear them side by side.
// Each effect's length, loudness and peak are printed.

#include "Effects.h"
#include "Loudness.h"
#include "Preview.h"
#include "WavFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kGapInAll = 0.4; // seconds of silence between effects in all.wav

std::vector<double> asDoubles(const std::vector<std::int16_t>& samples)
{
    std::vector<double> out;
    out.reserve(samples.size());
    for (std::int16_t s : samples)
        out.push_back(s / 32768.0);
    return out;
}

int usage()
{
    std::fprintf(stderr, "usage: zardavi-synth [--preview DIR] [OUTPUT_DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path output = ZARDAVI_ASSETS_DIR "/sounds";
    std::filesystem::path preview;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc)
            preview = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            output = arg;
        else
            return usage();
    }
    std::filesystem::create_directories(output);
    if (!preview.empty())
        std::filesystem::create_directories(preview);

    bool ok = true;
    std::vector<std::int16_t> all;
    for (const synth::Effect& effect : synth::gameEffects()) {
        const synth::Rendered r = synth::render(effect);
        const std::string file = effect.name + ".wav";
        ok = synth::writeWav((output / file).string(), r.samples) && ok;
        if (!preview.empty()) {
            ok = synth::writeWav((preview / file).string(), r.samples) && ok;
            ok = synth::writePreviewPng((preview / (effect.name + ".png")).string(), r.samples) && ok;
            all.insert(all.end(), r.samples.begin(), r.samples.end());
            all.resize(all.size() + static_cast<std::size_t>(kGapInAll * synth::kSampleRate));
        }
        const std::vector<double> x = asDoubles(r.samples);
        std::printf("%-18s %5.0f ms  loudest %6.1f dB  peak %5.1f dB%s\n", effect.name.c_str(),
                    1000.0 * static_cast<double>(x.size()) / synth::kSampleRate, synth::loudestDb(x),
                    synth::peakDb(x), r.peakLimited ? "  (held down by the peak ceiling)" : "");
    }
    if (!preview.empty())
        ok = synth::writeWav((preview / "all.wav").string(), all) && ok;
    if (!ok)
        std::fprintf(stderr, "zardavi-synth: a file could not be written\n");
    return ok ? 0 : 1;
}
