// The committed sounds as the tests read them.
#pragma once

#include "WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sounds_test {

inline std::string soundPath(const std::string& name)
{
    return std::string(ZARDAVI_SOUNDS_DIR) + "/" + name + ".wav";
}

// The samples of assets/sounds/<name>.wav; a failure, and none, if it is not
// a 48 kHz mono 16-bit PCM file.
inline std::vector<std::int16_t> committedSound(const std::string& name)
{
    std::string error;
    auto samples = synth::readWav(soundPath(name), error);
    EXPECT_TRUE(samples) << error;
    return samples ? *samples : std::vector<std::int16_t>{};
}

} // namespace sounds_test
