#pragma once

#include <optional>

// Bound geodesics of a spinning centre off the equatorial plane: their shape and their constants.
// Units as in Math.h (G = M = c = 1), Boyer–Lindquist coordinates (t, r, θ, φ), spin 0 ≤ a ≤ 1,
// z = cos θ.
//
// The constants per unit rest mass are the energy E, the angular momentum about the spin axis L
// (L_z) and Carter's constant Q; with β = a²·(1 − E²) the geodesic separates in Mino time λ
// (dτ = Σ dλ, Σ = r² + a²z²) into
//   (dr/dλ)² = R(r) = (E·(r² + a²) − a·L)² − Δ·(r² + (L − a·E)² + Q),   Δ = r² − 2r + a²,
//   (dz/dλ)² = Z(z) = Q − (Q + L² + β)·z² + β·z⁴,
// so that r and z move each on its own, between turning points.
//
// The shape. A bound orbit's radius turns at the periapsis r_p = p/(1 + e) and the apoapsis
// r_a = p/(1 − e) (p the semi-latus rectum, 0 ≤ e < 1 the eccentricity), R's other two roots
// r_3 ≥ r_4 lying inside r_p; R = (1 − E²)·(r_a − r)(r − r_p)(r − r_3)(r − r_4). Its latitude
// turns at z² = z₋ = cos²θ_min, with Z = (z₋ − z²)·(ℓ² + β·(1 − z²)) ≥ 0 on |z| ≤ √z₋.
//
// The inclination. x = cos θ_inc, θ_inc = π/2 − θ_min, so that
//   z₋ = 1 − x²,
// with x < 0 for a retrograde orbit (L < 0): x = 1 is the prograde equatorial orbit, x = 0
// the polar one. This is the convention of the perturbation toolkits. The other one in use,
// x_L = L/√(L² + Q), differs from it for a ≠ 0 except at x = 0 and x = ±1
// (angularMomentumInclination and inclinationFromAngularMomentum convert).
//
// The constants from the shape (after Schmidt 2002). With
//   Q = z₋·(β + L²/x²)                       (Z(√z₋) = 0)
// and L = x·ℓ, R(r) is, for every r,
//   R(r) = f(r)·E² − 2x·g(r)·E·ℓ − h(r)·ℓ² − d(r),
//   f = r⁴ + a²·(r² + 2r + z₋·Δ),  g = 2a·r,  h = r² − 2r + z₋·a²,  d = (r² + z₋·a²)·Δ,
// finite at x = 0 (where ℓ stays finite while L → 0). R(r_p) = 0 and the divided difference
// (R(r_a) − R(r_p))/(r_a − r_p) = 0 (R'(p) = 0 for a circle, e = 0, without dividing by a
// vanishing difference) are two quadrics in E and ℓ; with s = ℓ/E their ratio is a quadratic in
// s, one root the orbit of inclination x and the other that of −x, negative while that orbit
// exists; with
//   E² = d(r_p)/(f(r_p) − 2x·g(r_p)·s − h(r_p)·s²)
// the orbit is the least positive root with 0 < E² < 1. (Where the orbit of −x has gone, inside its
// photon orbit, its root passes through infinity to large positive values, far above ours.)
// At a = 0: ℓ² = L² + Q, the square of the whole angular momentum, and Q = ℓ²·(1 − x²) that of its
// part in the equatorial plane; E² = ((p − 2)² − 4e²)/(p·(p − 3 − e²)), ℓ² = p²/(p − 3 − e²).
// At x = ±1, Q = 0 and E, L are those of the equatorial orbit.
//
// R's two inner roots follow from the sum and the product of its four roots,
//   r_3 + r_4 = 2/(1 − E²) − 2p/(1 − e²),   r_3·r_4 = a²·Q/((1 − E²)·r_p·r_a).
// The orbit is stable and bound when E < 1 and r_3 < r_p; at r_3 = r_p it is on the separatrix,
// beyond it there is no orbit of that shape.
//
// Precision: the quadratic's constant term cancels the leading r⁴ of f against that of d, so
// that E and ℓ lose digits in proportion to p; in extended precision they keep about
// 1e-19·p relative, better than a double's rounding below p = 10⁴.
namespace InclinedKerr {

// Where a bound orbit is: the spin and the shape, x = cos θ_inc as above.
struct Shape {
    double a = 0;
    double p = 0;
    double e = 0;
    double x = 1;

    friend bool operator==(const Shape&, const Shape&) = default;
};

// The constants of the motion and the roots of R and Z that bound it.
struct Orbit {
    Shape shape;
    double E = 0;    // energy per unit rest mass
    double L = 0;    // angular momentum about the spin axis, L_z
    double Q = 0;    // Carter's constant
    double ell = 0;  // ℓ = L/x ≥ 0: ℓ² = L² + Q − β·z₋, the whole angular momentum at a = 0
    double beta = 0; // β = a²·(1 − E²)
    double periapsis = 0; // r_p
    double apoapsis = 0;  // r_a
    double r3 = 0;        // R's third root, below r_p
    double r4 = 0;        // R's fourth root, 0 ≤ r_4 ≤ r_3 (0 when a·Q = 0)
    // r_p − r_3 > 0, formed in extended precision: how far the orbit is from the separatrix, and
    // what the radial rate at the periapsis is made of, where r_p and r_3 would cancel.
    double gap = 0;
    double zMinus = 0; // z₋ = cos²θ_min = 1 − x²
};

// Why a shape has no orbit, or None.
enum class ShapeProblem {
    None,
    OutOfRange,       // a outside [0, 1], p ≤ 0, e outside [0, 1), x outside [−1, 1]
    NoBoundOrbit,     // no real E and L with these turning points (too close in)
    BeyondSeparatrix, // E and L exist, but R's third root reaches r_p: the orbit would plunge
};

struct Solved {
    std::optional<Orbit> orbit;
    ShapeProblem problem = ShapeProblem::None;
};

// The orbit of a shape: its constants and turning points, or why it has none.
Solved solve(const Shape& shape);

// The separatrix: the least p of (a, e, x) with a stable bound orbit, below which solve finds
// none, by bisection on p between a shape that has no orbit and one that has. At x = ±1 and e = 0
// it is the equatorial ISCO, at a = 0 Schwarzschild's 6 + 2e.
double separatrix(double a, double e, double x);

// The other inclination: x_L = L/√(L² + Q) of the orbit (0 when L = Q = 0).
double angularMomentumInclination(const Orbit& orbit);
// The x = cos θ_inc of the shape (a, p, e) whose L/√(L² + Q) is xL, by the secant method from
// x = xL (the two differ by little); none when no such orbit exists.
std::optional<double> inclinationFromAngularMomentum(double a, double p, double e, double xL);

} // namespace InclinedKerr
