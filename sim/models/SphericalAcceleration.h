#pragma once

#include "sim/OrbitModel.h"

// The acceleration of the models without spin, −1/r² + L²/r³ − 3·g·L²/r⁴: g = 1 adds
// Schwarzschild's term, g = 0 leaves Newton's. Newton keeps the term as an exact zero, so that
// both round alike, as they always have, even where r⁴ underflows and the zero becomes 0/0.
inline double sphericalAcceleration(double L, double g, double r)
{
    const double r2 = r * r;
    const double r3 = r2 * r;
    const double r4 = r2 * r2;
    return -1 / r2 + L * L / r3 - 3 * g * L * L / r4;
}
