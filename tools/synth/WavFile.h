// 16-bit mono PCM WAV files at the synthesiser's rate, written with a plain
// 44-byte header so that the same samples always make the same bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace synth {

bool writeWav(const std::string& path, std::span<const std::int16_t> samples);

// The samples of a 48 kHz mono 16-bit PCM file; nothing, with the reason in
// `error`, for anything else.
std::optional<std::vector<std::int16_t>> readWav(const std::string& path, std::string& error);

} // namespace synth
