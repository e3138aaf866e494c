#pragma once

// The name the desktop shows for the running program and the caption of its
// message boxes.
inline constexpr const char* kAppTitle = "Zardavi";

// The desktop entry's name without .desktop, which is also the AppStream id
// and the icon's name: the desktop matches the running window to its entry
// by it.
inline constexpr const char* kDesktopFileName = "io.github.zardavi.Zardavi";
