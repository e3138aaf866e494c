#include "pad/PadControls.h"

#include <algorithm>
#include <utility>

namespace zardavi {

namespace {

constexpr char32_t kSteerKeys[] = {U'w', U'a', U's', U'd'};

// Whether a sample pushes up, left, down, right, in the order of Direction.
std::array<bool, 4> directionsOf(const PadSample& s)
{
    return {s.dpadUp || s.leftY < -kStickDeadZone, s.dpadLeft || s.leftX < -kStickDeadZone,
            s.dpadDown || s.leftY > kStickDeadZone, s.dpadRight || s.leftX > kStickDeadZone};
}

} // namespace

PadControls::PadControls(Actions actions, KeyRepeat repeat)
    : actions_(std::move(actions))
    , repeat_(repeat)
{
}

void PadControls::take(const PadSample& sample, Focus focus, long now)
{
    // Only a press acts: a button still down from before (the south button
    // that closed the information window, say) does nothing more.
    const PadSample before = last_;
    last_ = sample;
    auto pressed = [&](bool PadSample::*button) { return sample.*button && !(before.*button); };
    const auto wasPushed = directionsOf(before);
    const auto pushed = directionsOf(sample);

    if (focus != Focus::GameWindow) {
        // The plane steers only while the game window has the keyboard too.
        for (Held& h : held_)
            h.held = false;
        if (focus == Focus::InfoWindow && (pressed(&PadSample::south) || pressed(&PadSample::east)))
            actions_.closeInfo();
        else if (focus == Focus::InfoWindow && pressed(&PadSample::start) && actions_.openSettings)
            actions_.openSettings();
        else if (focus == Focus::SettingsWindow) {
            bool taken = false;
            if (actions_.buttonInSettings) {
                for (const auto& [name, button] : kPadButtonNames) {
                    if (pressed(button))
                        taken = actions_.buttonInSettings(name) || taken;
                }
            }
            if (!taken && actions_.moveInSettings)
                moveInSettings(pushed, wasPushed, pressed(&PadSample::south), pressed(&PadSample::east));
        }
        return;
    }
    for (int d = 0; d < kDirections; ++d) {
        if (!pushed[d])
            held_[d].held = false;
        else if (!wasPushed[d])
            press(Direction(d), now);
    }
    tick(now);
    auto anyPressed = [&](const std::vector<PadButtons::Button>& buttons) {
        return std::any_of(buttons.begin(), buttons.end(), pressed);
    };
    if (anyPressed(buttons_.launch))
        actions_.type(U'f');
    if (anyPressed(buttons_.pause) && actions_.pause)
        actions_.pause();
    if (anyPressed(buttons_.info))
        actions_.type(U'i');
}

void PadControls::moveInSettings(const std::array<bool, 4>& pushed, const std::array<bool, 4>& wasPushed,
                                 bool south, bool east)
{
    // A push is one move: a list of controls is walked step by step.
    constexpr Move kMoves[kDirections] = {Move::Previous, Move::Left, Move::Next, Move::Right};
    for (int d = 0; d < kDirections; ++d) {
        if (pushed[d] && !wasPushed[d])
            actions_.moveInSettings(kMoves[d]);
    }
    if (south)
        actions_.moveInSettings(Move::Press);
    if (east)
        actions_.moveInSettings(Move::Leave);
}

void PadControls::press(Direction direction, long now)
{
    Held& h = held_[direction];
    h.held = true;
    h.repeating = false;
    h.due = lastStep_[direction] ? std::max(now, *lastStep_[direction] + repeat_.intervalMs) : now;
}

void PadControls::tick(long now)
{
    for (int d = 0; d < kDirections; ++d) {
        Held& h = held_[d];
        if (!h.held || h.due > now)
            continue;
        lastStep_[d] = now;
        const long gap = h.repeating ? repeat_.intervalMs : repeat_.delayMs;
        h.repeating = true;
        // Late, the repeat goes on from now rather than catching up: never two
        // steps closer than a held key's.
        h.due = std::max(h.due + gap, now + repeat_.intervalMs);
        actions_.type(kSteerKeys[d]);
    }
}

std::optional<long> PadControls::nextDue() const
{
    std::optional<long> next;
    for (const Held& h : held_)
        if (h.held && (!next || h.due < *next))
            next = h.due;
    return next;
}

bool PadControls::anythingHeld() const
{
    return std::any_of(held_.begin(), held_.end(), [](const Held& h) { return h.held; });
}

} // namespace zardavi
