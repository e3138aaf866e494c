#pragma once

// The name the desktop shows for the running program and the caption of its
// message boxes.
inline constexpr const char* kAppTitle = "Zardavi";
