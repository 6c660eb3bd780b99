#pragma once

#include "sim/OrbitPhysics.h"

#include <optional>

// Where a start's radial motion can go: its class, and the roots of its radial function that
// bound it. Units as in Math.h (G = M = c = 1), u = 1/r.
//
// Every start has dr/dtau = 0, so u0 = 1/r0 is a root of the radial function of
// OrbitPhysics.h,
//   P(u) = K·u³ − B·u²/2 + u + C,          the particle moves where P ≥ 0,
// and dividing it out leaves P = (u − u0)·Q(u) with
//   Q(u) = K·u² + p·u + q,   p = K·u0 − B/2,   q = p·u0 + 1.
// Taking u0 as the exact root (it is the start the user chose) keeps the other roots free of
// C = (E² − 1)/2, whose digits E near 1 has lost. At u0
//   P'(u0)  = Q(u0)   = 3K·u0² − B·u0 + 1    which side of u0 the particle may go
//   P''(u0) = 2·Q'(u0) = 6K·u0 − B           on which side of u0 the other roots lie
//
// For K > 0 (the relativistic models with L ≠ a·E) P is a cubic with roots u1 ≤ u2 ≤ u3,
// allowed on [u1, u2] and beyond u3:
//   P'(u0) = 0, P''(u0) < 0    StableCircular      u0 = u1 = u2, a minimum of the potential
//   P'(u0) = 0, P''(u0) > 0    UnstableCircular    u0 = u2 = u3, a maximum of the potential
//   P'(u0) = 0, P''(u0) = 0    MarginallyStable    u0 = u1 = u2 = u3: the ISCO
//   P'(u0) < 0                 u0 = u2, the periapsis: Bound out to 1/u1 when u1 > 0 (E < 1),
//                              Unbound when u1 ≤ 0
//   P'(u0) > 0, P''(u0) < 0    u0 = u1, the apoapsis: Bound in to 1/u2; Separatrix when
//                              u2 = u3 (Q's discriminant p² − 4K·q is 0), the particle whirling
//                              ever closer to the unstable circle at 1/u2; Plunging when u2, u3
//                              are not real or 1/u2 lies on or inside the horizon
//   P'(u0) > 0, P''(u0) ≥ 0    u0 = u3: Plunging
// For K = 0 (Newton, Schwarzschild with L = 0, Kerr with L = a·E) P is a parabola opening
// downwards with its other root at 2/B − u0 (stable circular at its vertex, bound or unbound
// as above), or a line when B = 0 too: a radial fall, Plunging.
//
// "= 0" means within the rounding of the computed value. P'(u0), P''(u0) and the discriminant
// each get the bound 32·eps·(the sum of the magnitudes of their terms), the terms carrying the
// rounding of E and L as the start left them (L's grows like 1/|1 − 2/r0|, by which InitVals
// divides); a start at OmFrac = 1 is then a circle, and the double nearest the ISCO is the
// ISCO, while a start whose roots differ by more than the rounding of its own numbers is not.
//
// The roots of Q come from the quadratic formula in its form without cancellation, then Newton
// steps on Q in extended precision.
//
// A nudged orbit moves at r0 (v0 ≠ 0), so u0 is no root: P(u0) = v0²/2 > 0 with
// C = V(r0) + v0²/2. Its turning points are the roots of P nearest u0 on either side. P' has at
// most two zeros (3K·u² − B·u + 1, or 1/B for K = 0), so P is monotone between them and each
// root is bracketed and found by bisection in extended precision. With the outer turning point
// (u < u0) as its start, the orbit is classified as above: it is the same orbit, seen from where
// it has dr/dtau = 0. Without one the inner turning point (u > u0, outside the horizon) serves,
// a periapsis from which the particle escapes. With neither the particle never turns: it
// escapes when moving out (v0 > 0) and plunges when moving in.
namespace RadialMotion {

enum class OrbitClass {
    StableCircular,
    UnstableCircular,
    MarginallyStableCircular,
    Bound,
    Separatrix,
    Plunging,
    Unbound,
    // Started on or inside the outer horizon: no orbit outside it, and neither turning points
    // nor an advance that mean anything to a far observer (the azimuth of these coordinates
    // diverges at the horizons a band there would cross).
    InsideHorizon,
};

// The names the trace tool's summary uses: "stable circular", "bound", ..., "inside the horizon".
const char* className(OrbitClass kind);

// The radial band a bound, circular or separatrix start moves in, as u = 1/r:
// ua ≤ u ≤ ub, the start one of the ends (both for a circle). For K > 0, u3 is the third root
// (u3 ≥ ub) and gap = u3 − ub, computed without cancelling the two; with K = 0 both are +inf.
// Extended precision, so that the start's end gives r0 back to the last bit.
struct Band {
    long double ua;
    long double ub;
    long double u3;
    long double gap;
};

struct Motion {
    OrbitClass kind = OrbitClass::Plunging;
    std::optional<Band> band; // none for Plunging and Unbound
};

Motion classify(const OrbitPhysics::Orbit& orbit);

// The same orbit as a start at a turning point (v0 = 0): the outer one if it exists, else the
// inner one outside the horizon; none when the particle never turns. An orbit with v0 = 0 is
// its own.
std::optional<OrbitPhysics::Orbit> atTurningPoint(const OrbitPhysics::Orbit& orbit);

// Whether the exact orbit stays away from the centre and the horizon: a run of it that reaches
// them anyway was misled by too coarse a step. Newton's orbits with angular momentum never
// reach the centre.
bool neverReachesCentre(const OrbitPhysics::Orbit& orbit, OrbitClass kind);

} // namespace RadialMotion
