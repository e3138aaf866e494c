/*
 * Changes a component's state and tells the scene along one path: each setter drops a value equal
 * to the present one, stores a new one, then calls changed(), so the observer already reads the
 * new state.
 */
#include "scene/Components.h"

#include "scene/Scene.h"

#include <algorithm>

namespace zardavi {

void Component::changed() const
{
    if (scene_)
        scene_->notifyChanged(*this);
}

void Component::hide()
{
    if (!visible_)
        return;
    visible_ = false;
    changed();
}

void Component::setLeft(int left)
{
    if (left == left_)
        return;
    left_ = left;
    changed();
}

void Component::setTop(int top)
{
    if (top == top_)
        return;
    top_ = top;
    changed();
}

void Label::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    changed();
}

void Label::setFontSize(int points)
{
    if (points == fontSize_)
        return;
    fontSize_ = points;
    changed();
}

void Label::setFontColour(Colour colour)
{
    if (colour == fontColour_)
        return;
    fontColour_ = colour;
    changed();
}

void Gauge::step(int delta)
{
    // From 95 a step of 10 stops at 100; another step of 10 then changes nothing and notifies
    // nobody.
    const int position = std::clamp(position_ + delta, kMinimum, kMaximum);
    if (position == position_)
        return;
    position_ = position;
    changed();
}

} // namespace zardavi
