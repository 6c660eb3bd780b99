#pragma once

#include "sim/InclinedKerr.h"

#include <cmath>

// The motion of an inclined bound orbit (InclinedKerr.h) in Mino time λ, dτ = Σ·dλ, through two
// angles that advance without ever stopping, so that no turning point stalls a step:
//
//   r = p/(1 + e·cos χ),   dχ/dλ = √((1 − E²)·(p − r_3·(1 + e·cos χ))·(p − r_4·(1 + e·cos χ))/(1 − e²)),
//   z = √z₋·sin ψ,         dψ/dλ = √(ℓ² + β·(1 − z²)),
//
// both rates positive: R = (1 − E²)(r_a − r)(r − r_p)(r − r_3)(r − r_4) has its zeros at χ = 0, π
// divided out, and Z = (z₋ − z²)(ℓ² + β(1 − z²)) those at ψ = ±π/2. χ = 0 is the periapsis,
// ψ = 0 the ascending node (z = 0, z growing). Time, azimuth and proper time follow from
//
//   dt/dλ = T_r(r) + T_θ(z),  T_r = (r² + a²)·(E·(r² + a²) − a·L)/Δ,  T_θ = a·L − a²·E·(1 − z²),
//   dφ/dλ = Φ_r(r) + Φ_θ(z),  Φ_r = a·(2E·r − a·L)/Δ,                 Φ_θ = L/(1 − z²),
//   dτ/dλ = r² + a²·z²,
//
// the usual split with its −a·E moved from the polar part into the radial one: Φ_r is then the
// frame dragging alone, zero at a = 0. On a polar orbit (L = 0) Φ_θ is 0 at the poles as
// everywhere else, so that φ goes on continuously there: it turns only by the frame dragging,
// not by the half turn a coordinate azimuth would jump at each pass over a pole.
namespace MinoMotion {

inline double radius(const InclinedKerr::Orbit& o, double chi)
{
    return o.shape.p / (1 + o.shape.e * std::cos(chi));
}

// p − r_3·(1 + e·cos χ) as (1 + e)·(r_p − r_3) + 2e·r_3·sin²(χ/2), a sum of positive terms: near
// the separatrix the difference would lose to rounding what the rate at the periapsis consists of.
inline double radialRate(const InclinedKerr::Orbit& o, double chi)
{
    const double p = o.shape.p;
    const double e = o.shape.e;
    const double half = std::sin(chi / 2);
    const double inner = (1 + e) * o.gap + 2 * e * o.r3 * half * half;
    const double innermost = p - o.r4 * (1 + e * std::cos(chi));
    return std::sqrt((1 - o.E) * (1 + o.E) * inner * innermost / ((1 - e) * (1 + e)));
}

inline double height(const InclinedKerr::Orbit& o, double psi) { return std::sqrt(o.zMinus) * std::sin(psi); }

inline double polarRate(const InclinedKerr::Orbit& o, double z)
{
    return std::sqrt(o.ell * o.ell + o.beta * (1 - z) * (1 + z));
}

// Δ = r² − 2r + a².
inline double delta(double a, double r) { return r * (r - 2) + a * a; }

inline double radialTime(const InclinedKerr::Orbit& o, double r)
{
    const double a = o.shape.a;
    const double w = r * r + a * a;
    return w * (o.E * w - a * o.L) / delta(a, r);
}

inline double polarTime(const InclinedKerr::Orbit& o, double z)
{
    const double a = o.shape.a;
    return a * o.L - a * a * o.E * (1 - z) * (1 + z);
}

inline double radialAzimuth(const InclinedKerr::Orbit& o, double r)
{
    const double a = o.shape.a;
    return a * (2 * o.E * r - a * o.L) / delta(a, r);
}

inline double polarAzimuth(const InclinedKerr::Orbit& o, double z)
{
    return o.L == 0 ? 0 : o.L / ((1 - z) * (1 + z));
}

} // namespace MinoMotion
