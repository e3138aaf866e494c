/*
 * Turns key presses into calls on the actions it was given, by way of a table filled once in the
 * constructor. A press found in the table runs its action, unless auto-repeat or a pause rules
 * that out, and its text is dropped. The text of any other press is sent on character by
 * character.
 */
#include "session/ExtraKeys.h"

#include <algorithm>
#include <cctype>

namespace zardavi {

namespace {

constexpr bool kRepeats = true;
constexpr bool kOnce = false;
constexpr bool kWhilePaused = true;
constexpr bool kNotWhilePaused = false;

// The four-iterator equal compares lengths too, so "F1" does not match "F11"; the casts keep
// tolower defined for bytes above 0x7F.
bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Return's 0x0D and Delete's 0x7F count as control codes, a space at 0x20 does not.
bool isControlCode(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

} // namespace

ExtraKeys::ExtraKeys(const PausableTime& time, Actions actions)
    : time_(time)
    , actions_(std::move(actions))
{
    // The arrows and Space go through the game's own handler as the keys
    // they stand for, so every rule of those keys holds for them too.
    auto asCharacter = [this](char32_t c) { return [this, c] { actions_.typeCharacter(c); }; };
    bindings_ = {
        {"P", kOnce, kWhilePaused, [this] { actions_.togglePause(); }},
        {"Left", kRepeats, kNotWhilePaused, asCharacter(U'a')},
        {"Right", kRepeats, kNotWhilePaused, asCharacter(U'd')},
        {"Up", kRepeats, kNotWhilePaused, asCharacter(U'w')},
        {"Down", kRepeats, kNotWhilePaused, asCharacter(U's')},
        {"Space", kRepeats, kNotWhilePaused, asCharacter(U'f')},
        {"F2", kOnce, kWhilePaused, [this] { actions_.newGame(); }},
        {"M", kOnce, kWhilePaused, [this] { actions_.toggleMute(); }},
        {"V", kOnce, kWhilePaused, [this] { actions_.watchFastest(); }},
        {"F11", kOnce, kWhilePaused, [this] { actions_.toggleFullScreen(); }},
        {"Esc", kOnce, kWhilePaused, [this] { actions_.leaveFullScreen(); }},
    };
}

const ExtraKeys::Binding* ExtraKeys::find(std::string_view key) const
{
    const auto found = std::find_if(bindings_.begin(), bindings_.end(),
                                    [key](const Binding& b) { return sameName(b.key, key); });
    return found == bindings_.end() ? nullptr : &*found;
}

bool ExtraKeys::binds(std::string_view key) const
{
    return find(key) != nullptr;
}

void ExtraKeys::press(std::string_view key, bool autoRepeat, std::u32string_view text)
{
    const Binding* binding = find(key);
    if (!binding) {
        type(text);
        return;
    }
    if (autoRepeat && !binding->repeats)
        return;
    // P must be marked to act while paused, or it could not end the pause it began.
    if (paused() && !binding->actsWhilePaused)
        return;
    binding->action();
}

void ExtraKeys::type(std::u32string_view text)
{
    for (char32_t c : text) {
        // The pause is asked again for each character, since handling one may change it. Only the
        // lowercase q passes then; Q is dropped.
        if (isControlCode(c) || (paused() && c != U'q'))
            continue;
        actions_.typeCharacter(c);
    }
}

} // namespace zardavi
