// What a hard edge of a saw or square needs taken away so that it does not
// fold back under half the sampling rate as a whine (polyBLEP): `phase` and
// `step` in cycles, the step a sample's. For the game's synthesiser and the
// one that renders its committed sounds alike.
#pragma once

namespace zardavi {

template <typename Real>
Real polyBlep(Real phase, Real step)
{
    if (phase < step) {
        const Real t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const Real t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace zardavi
