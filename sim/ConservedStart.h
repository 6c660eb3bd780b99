#pragma once

#include "sim/OrbitStart.h"

#include <cstdint>
#include <optional>

// A start by its constants of the motion instead of a fraction of the circular speed: what a
// lesson needs where no circle exists at r0 (a release from rest at r0 = 2.5), or where the
// fraction hides what is held fixed (OmFrac = 0 in Kerr gives L = −0.129 at a = 0.9, not a drop
// without angular momentum). Units as in Math.h (G = M = c = 1), u = 1/r0.
//
// The accepted starts, each at r0 with φ = 0:
//   L alone   at rest radially (r0 is a turning point), with angular momentum L per unit rest
//             mass; its energy is the effective potential there. L > 0 is prograde, L = 0 a
//             radial drop in every model, L < 0 retrograde.
//   L and E   moving inwards with the radial velocity the pair leaves at r0, dr/dτ = −√(…): a
//             particle come in from afar (E ≥ 1) or released further out; at rest where E is
//             exactly L's effective potential, the same start as L alone.
// Refused, with a message: E alone (at rest it leaves L's sense open, moving it leaves L open);
// r0 on or inside the outer horizon (r ≤ 2 without spin, r ≤ 1 + √(1 − a²) with it), where
// nothing stays at rest; E below L's effective potential at r0 (the particle cannot be there);
// values whose energy, radial velocity or first acceleration is not a finite number.
// For Newton, E is the classical energy v²/2 − 1/r0 + L²/(2r0²), as the trace tool's summary
// reads it back; every r0 > 0 can start.
//
// The energy at rest. With dr/dτ = 0 at u, the geodesic's radial equation (OrbitPhysics.h) is a
// quadratic in E,
//   (dr/dτ)² = A·E² + B·E + C = 0,   A = 1 + a²u² + 2a²u³,   B = −4aL·u³,
//                                    C = −(Δ/r² + L²u²·(1 − 2u)),   Δ/r² = 1 − 2u + a²u²
// (Δ/r² as OrbitPhysics::horizonFunction forms it, without cancellation at the horizons). Its
// larger root E₊ is the energy of the particle moving forward in time, taken in the form that
// cancels nothing: (−B + √D)/(2A) where B ≤ 0, 2C/(−B − √D) where B > 0, with the discriminant
// D = B² − 4AC = 4·(Δ/r²)·(A + L²u²) formed as that product, since beside a horizon its two
// terms cancel. Without spin it is E₊ = √((1 − 2u)·(1 + L²u²)).
//
// The radial velocity of L and E: (dr/dτ)² = A·(E − E₊)·(E − E₋), with E − E₋ = (E − E₊) + √D/A,
// so that it vanishes with E − E₊ and keeps its digits near the turning point; Newton's is
// 2·(E + u − L²u²/2).
//
// The step. Where the start's direction (L's sign) has a circle at r0, the step is its period
// over tdiv, as for the start from OmFrac (Math.h), so that a start by the L that a fraction
// gives steps as that start does. Where it has none (inside the photon orbit) the period is
// Kepler's, 2π·r0^(3/2), that of the Newtonian circle at r0: 4√2 ≈ 5.66 times the proper time
// of a fall from rest at r0 to the centre (the cycloid's π/2·√(r0³/2), in Schwarzschild as in
// Newton), so that tdiv = 100 takes about 18 steps for that fall.
//
// The integrator's state. r = r0, φ = 0, and the carried change of radius dr = (dr/dτ)·dtau (rp =
// r0 − dr): as for every start, the first step adds a full step's acceleration, and dr = 0 for a
// start at rest, as InitVals has it.
namespace ConservedStart {

struct Values {
    // The integrator's energy: E₊, or the given E. For Newton, whose formulas take none, the
    // value a start from OmFrac leaves there for the same L: √(1 + (L/r0)²).
    double E = 0;
    double v0 = 0;         // dr/dτ at r0: 0 for L alone, ≤ 0 for L and E
    double Omega = 0;      // dφ/dτ at r0
    double OmegaC = 0;     // dφ/dτ of the circle whose period tdiv steps divide
    bool circular = false; // that circle is at r0 in the start's direction, not Kepler's stand-in
};

struct Outcome {
    StartCheck check; // why the start cannot run, or ok
    Values values;    // meaningful only when check.ok()
};

// The start of angular momentum L (and energy E, if given) at r0 around the centre of spin a,
// relativistic for gr = 1, Newtonian for 0; the ranges of StartLimits are the caller's.
Outcome values(double r0, double a, std::int64_t gr, double L, std::optional<double> E);
// The same for a start; a start without L is refused as E alone, or answered ok with no values.
Outcome values(const OrbitStart& start);

// E₊ above: the energy at which r0 is a turning point for L, in the relativistic models.
double energyAtRest(double r0, double a, double L);

// What the window's fraction slider shows for start: its OmFrac, or for a start by L the
// fraction of the circle's dφ/dτ at r0 that its own is, held to −1 .. 1, 0 where there is no
// circle (or the start cannot run).
double shownFraction(const OrbitStart& start);

// The E under to's gravity of the motion from's start by L and E makes at r0: the same r0, L and
// radial speed (OrbitPhysics::energyAt). Switching between Newton, whose E is the classical
// energy, and relativity keeps the motion so, not the number. to.E where from is no start by L
// and E, or cannot run.
std::optional<double> sameMotion(const OrbitStart& from, const OrbitStart& to);

} // namespace ConservedStart
