// The pad's settings from the desktop: a held direction repeats as a held
// key does there. And from the environment, the tests' virtual pad.
#pragma once

#include "pad/Gamepad.h"

namespace zardavi {

// The repeat rate Qt gives when no desktop has told it one.
constexpr int kQtUntoldRepeatRate = 30;

// From the rate Qt reports: X's usual repeat where Qt only has its own
// default to give. Qt 6.4 tells no repeat delay, so that stays X's.
KeyRepeat keyRepeatFromRate(int rate);

// With SDL's virtual pad where ZARDAVI_TEST_VIRTUAL_PAD is 1.
Gamepad::Options padOptions();

} // namespace zardavi
