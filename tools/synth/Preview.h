// A picture of an effect to judge it by eye: the waveform above, with the
// peak ceiling marked, and below it the spectrum over time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace synth {

bool writePreviewPng(const std::string& path, std::span<const std::int16_t> samples);

} // namespace synth
