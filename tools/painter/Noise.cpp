/*
 * Supplies randomness in two forms. Rng is a sequence: each draw advances its state, so call order
 * matters. The noise functions keep no state and hash lattice coordinates with the key, so a point
 * gives the same value whatever was sampled before.
 */
#include "Noise.h"

#include <cmath>

namespace painter {

std::uint32_t Rng::next()
{
    // splitmix64
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

double Rng::unit()
{
    return next() / 4294967296.0;
}

double Rng::range(double lo, double hi)
{
    return lo + (hi - lo) * unit();
}

int Rng::below(int n)
{
    return static_cast<int>(unit() * n);
}

namespace {

double lattice(int x, int y, std::uint32_t key)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u
                    ^ static_cast<std::uint32_t>(y) * 0xD8163841u
                    ^ key * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    // Dividing 24 bits by their own maximum makes both 0 and 1 reachable.
    return (h & 0xFFFFFFu) / 16777215.0;
}

double fade(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

}  // namespace

double valueNoise(double x, double y, std::uint32_t key)
{
    // Floor, not a plain cast, keeps cells even below zero: -0.3 falls in cell -1 with fraction
    // 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double a = lattice(ix, iy, key);
    const double b = lattice(ix + 1, iy, key);
    const double c = lattice(ix, iy + 1, key);
    const double d = lattice(ix + 1, iy + 1, key);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, int octaves, std::uint32_t key)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * valueNoise(x, y, key + 101u * static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5;
        // Rotate a little between octaves so the lattice does not line up.
        const double nx = x * 1.6 - y * 1.2 + 17.3;
        const double ny = x * 1.2 + y * 1.6 - 9.1;
        // Assigned only now, as both results need the old x and y. The rotation also doubles the
        // coordinates, which makes the next octave twice as fine.
        x = nx;
        y = ny;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that restores the range. At least one
    // octave is required.
    return sum / total;
}

double smoothstep(double edge0, double edge1, double x)
{
    // The two edges must differ, or this divides by zero.
    double t = (x - edge0) / (edge1 - edge0);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace painter
