#pragma once

#include "sim/InclinedKerr.h"

#include <QtGlobal>

#include <cmath>
#include <numbers>

// What the tests of inclined orbits compute for themselves.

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

// The orbit of a shape the test knows to have one.
inline InclinedKerr::Orbit solvedOrbit(double a, double p, double e, double x)
{
    const InclinedKerr::Solved s = InclinedKerr::solve({a, p, e, x});
    if (!s.orbit)
        qFatal("no orbit at a %g p %g e %g x %g", a, p, e, x);
    return *s.orbit;
}

// The Mino periods as complete elliptic integrals of the orbit's roots. Between two turning
// points of a quartic, ∫ dr/√((r_a − r)(r − r_p)(r − r_3)(r − r_4)) over [r_p, r_a] is
// 2K(k²)/√((r_a − r_3)(r_p − r_4)), k² = (r_a − r_p)(r_3 − r_4)/((r_a − r_3)(r_p − r_4)), so
// Λ_r = 4K/√((1 − E²)(r_a − r_3)(r_p − r_4)); with r_p − r_3 as the orbit gives it, and
// 1 − k² = (r_p − r_3)(r_a − r_4)/((r_a − r_3)(r_p − r_4)) without cancelling 1 against k²: near
// the separatrix K depends on it alone. With ψ̇ = √(A − βz₋·sin²ψ), A = ℓ² + β,
// Λ_θ = 4K(βz₋/A)/√A.
inline double referenceRadialPeriod(const InclinedKerr::Orbit& o)
{
    const long double ra = o.apoapsis, r3 = o.r3, r4 = o.r4, gap = o.gap;
    const long double complement = gap * (ra - r4) / ((ra - r3) * (gap + r3 - r4));
    return double(4 * referenceEllipticKOfComplement(complement)
                  / std::sqrt((1 - (long double)o.E * o.E) * (ra - r3) * (gap + r3 - r4)));
}

inline double referencePolarPeriod(const InclinedKerr::Orbit& o)
{
    const long double A = (long double)o.ell * o.ell + o.beta;
    return double(4 * referenceEllipticK(o.beta * o.zMinus / A) / std::sqrt(A));
}
