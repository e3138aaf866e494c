#include "settings/SteadySteering.h"

#include <algorithm>
#include <utility>

namespace zardavi {

SteadySteering::SteadySteering(std::function<void(char32_t)> step)
    : step_(std::move(step))
{
}

std::optional<std::size_t> SteadySteering::indexOf(char32_t character)
{
    const auto found = std::find(kCharacters.begin(), kCharacters.end(), character);
    if (found == kCharacters.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - kCharacters.begin());
}

bool SteadySteering::held(char32_t character) const
{
    const auto index = indexOf(character);
    return index && held_[*index];
}

void SteadySteering::press(char32_t character, Micros now)
{
    const auto index = indexOf(character);
    if (!index || held_[*index])
        return;
    const bool first = !nextDue();
    held_[*index] = true;
    // The first key sets the beat; one joining it steps at once all the
    // same, then keeps the beat with the others.
    if (first)
        due_ = now + kBeat;
    step_(character);
}

void SteadySteering::release(char32_t character)
{
    if (const auto index = indexOf(character))
        held_[*index] = false;
}

void SteadySteering::releaseAll()
{
    held_.fill(false);
}

void SteadySteering::tick(Micros now)
{
    if (!nextDue() || now < due_)
        return;
    // A little late, the beat keeps its place; a whole beat late, it goes on
    // from now rather than catching up.
    due_ = now - due_ < kBeat ? due_ + kBeat : now + kBeat;
    for (std::size_t i = 0; i < kCharacters.size(); ++i) {
        if (held_[i])
            step_(kCharacters[i]);
    }
}

std::optional<Micros> SteadySteering::nextDue() const
{
    if (std::none_of(held_.begin(), held_.end(), [](bool h) { return h; }))
        return std::nullopt;
    return due_;
}

} // namespace zardavi
