#pragma once

#include <cstdint>

// The three geometries the integrator knows, chosen as Math.h's table chooses them: any spin
// other than exactly 0 selects the Kerr formulas, otherwise gr picks Schwarzschild or Newton.
enum class Model { Newton, Schwarzschild, Kerr };

inline Model modelOf(std::int64_t gr, double a)
{
    if (a != 0)
        return Model::Kerr;
    return gr != 0 ? Model::Schwarzschild : Model::Newton;
}

// The sense of a circular orbit relative to the spin; a start with OmFrac ≤ 0 uses the
// retrograde circle, as InitVals does.
enum class Direction { Prograde, Retrograde };

inline Direction directionOf(double omFrac)
{
    return omFrac > 0 ? Direction::Prograde : Direction::Retrograde;
}
