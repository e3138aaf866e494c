// Telling a gamepad from the other input devices by the kernel's own words:
// its input devices list their buttons, and a pad or joystick has buttons
// in the kernel's joystick and gamepad range (BTN_JOYSTICK to BTN_THUMBR).
#pragma once

#include <string>
#include <string_view>

namespace zardavi {

// A capability bitmap as the kernel prints it: words of hexadecimal, the
// most significant first, each as wide as a long.
bool hasPadButtons(std::string_view keyBitmap);

// One message of the kernel's device notifications (NUL-separated
// KEY=value lines after a header): whether it announces a new pad.
bool announcesPad(std::string_view message);

// Whether a pad is plugged in now, by the devices under /sys/class/input
// (given, so a test can point it elsewhere).
bool padPresent(const std::string& classInputDir);

} // namespace zardavi
