#pragma once

#include <cstdint>

namespace painter {

// A small generator with fixed constants, so that every run paints the same
// bytes: the pictures are committed and must not drift between builds.
class Rng {
public:
    explicit Rng(std::uint64_t key) : state_(key * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint32_t next();
    double unit();                       // [0, 1)
    double range(double lo, double hi);  // [lo, hi)
    int below(int n);                    // 0 .. n-1

private:
    std::uint64_t state_;
};

// Smooth lattice noise in [0, 1]; `key` picks an independent pattern.
double valueNoise(double x, double y, std::uint32_t key);

// Sum of `octaves` layers of value noise, each twice as fine and half as
// strong as the one before, normalised to [0, 1].
double fractalNoise(double x, double y, int octaves, std::uint32_t key);

double smoothstep(double edge0, double edge1, double x);

}  // namespace painter
