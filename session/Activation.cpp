/*
 * Runs the form's handler once, at an unminimised first showing or the first restore after it,
 * then at every information window closing.
 */
#include "session/Activation.h"

namespace zardavi {

void Activation::firstShown(bool minimised)
{
    if (shown_)
        return;
    shown_ = true;
    if (!minimised)
        activate();
}

void Activation::restored()
{
    if (shown_ && !activatedOnce_)
        activate();
}

void Activation::infoWindowClosed()
{
    activate();
}

void Activation::activate()
{
    activatedOnce_ = true;
    formActivate_();
}

} // namespace zardavi
