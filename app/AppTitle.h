#pragma once

// The name the desktop shows for the running program and the caption of its
// message boxes.
inline constexpr const char* kAppTitle = "Zardavi";

// The id of the program's desktop entry (its file name without .desktop), by
// which a desktop finds the running program's name and icon.
inline constexpr const char* kDesktopId = "zardavi";
