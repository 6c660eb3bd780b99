#pragma once

#include <optional>

// Light in the equatorial plane of a hole of spin 0 ≤ a ≤ 1 (a = 0 Schwarzschild), in units of
// GM/c². A ray has energy 1 and impact parameter b, its angular momentum: b > 0 moves with the
// spin (anticlockwise, as prograde orbits turn), b < 0 against it. With x = b − a and
// Δ = r² − 2r + a², its affine-parameter equations are (Carter 1968; Chandrasekhar 1983, §63)
//   (r² dr/dλ)² = R(r) = (r² + a² − a·b)² − Δ·x² = r⁴ + (a² − b²)·r² + 2x²·r,
//   dφ/dλ = (x + a·(r² + a² − a·b)/Δ)/r² = (b − 2x/r)/Δ.
// In u = 1/r the radial function is R = r⁴·W(u) with
//   W(u) = 1 − (b² − a²)·u² + 2x²·u³,   dφ/du = (b − 2x·u)/((1 − 2u + a²u²)·√W(u)).
//
// Capture. W has a double root where the ray can circle for ever, the circular photon orbit
// r_ph of its sense (SpecialRadii): there (b + a)³ = 27·(b − a) and b − a = ±r_ph^(3/2), so
//   b_c = a + r_ph,pro^(3/2) > 0   and   b_c = a − r_ph,retro^(3/2) < 0;
// 3√3 and −3√3 at a = 0, 2 and −7 at a = 1. A ray with b_c,retro ≤ b ≤ b_c,pro meets no turning
// point and falls into the hole (on the threshold it winds on to the photon orbit for ever).
//
// Closest approach. Any other ray turns at the smallest positive root u_t of W (the largest root
// of R outside the horizon), between 0 and W's minimum at u = (b + a)/(3x).
//
// Bending. Coming in from infinity and going out again the ray sweeps Δφ = 2∫₀^u_t dφ/du du;
// its deflection is |Δφ| − π, positive towards the hole. With the other roots of W,
// W = 2x²·(u_t − u)·(u₂ − u)·(u − u₃), u₃ < 0 < u_t ≤ u₂, the substitutions u = u_t·(1 − s²)
// and s = √(ε/u_t)·sinh w, ε = u₂ − u_t, remove the square-root end point and the logarithmic
// peak that grows as the ray nears the threshold (u₂ → u_t):
//   Δφ = 2∫₀^w_max √2·(b − 2x·u)/(|x|·(1 − 2u + a²u²)·√(u − u₃)) dw,  w_max = asinh(√(u_t/ε)),
// a smooth integrand on a range that grows only as log(1/ε). Far out the deflection tends to
// 4/b; close to the threshold it grows as −ln(b/b_c − 1), and the ray winds about the hole
// before it leaves.
namespace LightRay {

// The thresholds of the two senses: b_c,pro > 0 and b_c,retro < 0.
struct CriticalImpact {
    double prograde;
    double retrograde;
};
CriticalImpact criticalImpact(double a);

// Whether the ray falls into the hole: b between the two thresholds, both included.
bool captured(double a, double b);

// The closest approach r_min = 1/u_t; none for a captured ray.
std::optional<double> closestApproach(double a, double b);

// The deflection |Δφ| − π in radians; none for a captured ray. Accurate to about 1e-13
// relative for bending of a degree or more; far out, where it is what is left of Δφ after π,
// to about 4e-16 absolute (7e-12 relative at b = 10⁵); near the threshold to about
// 1e-16/(b/b_c − 1) absolute, the rounding of b itself magnified. At a = 1 the prograde photon
// orbit meets the horizon, where 1 − 2u + u² vanishes too, and near b = 2 the error grows as
// 1e-16/(b − 2)²: 1e-10 relative at b = 2.001, 2e-5 at 2.000001.
std::optional<double> exactDeflection(double a, double b);

} // namespace LightRay
