// A key event's name as the game hands keys on: QKeySequence's portable text,
// with Ctrl, Alt and Meta as part of the key (Ctrl+M is no m, Ctrl+P no
// pause) and Shift and Caps Lock not.
#pragma once

#include <QKeyEvent>

#include <string>

namespace zardavi {

std::string keyEventName(const QKeyEvent& event);
// The key alone, whatever is held with it: what a replay watched answers to.
std::string bareKeyName(const QKeyEvent& event);

} // namespace zardavi
