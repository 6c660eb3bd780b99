#pragma once

#include <cmath>
#include <numbers>

// The complete elliptic integral of the first kind, K(m) = ∫₀^(π/2) dθ/√(1 − m·sin²θ), by the
// arithmetic-geometric mean of 1 and √(1 − m), in extended precision: the tests' own closed form
// for the periods of motions between two turning points. Given the complementary parameter
// 1 − m, which near m = 1 (where K grows like a logarithm) a caller can often form without
// cancelling 1 against m.
inline long double referenceEllipticKOfComplement(long double complement)
{
    long double x = 1;
    long double y = std::sqrt(complement);
    for (int i = 0; i < 40; ++i) {
        const long double mean = (x + y) / 2;
        y = std::sqrt(x * y);
        x = mean;
    }
    return std::numbers::pi_v<long double> / (2 * x);
}

inline long double referenceEllipticK(long double m) { return referenceEllipticKOfComplement(1 - m); }
