#pragma once

#include "sim/Model.h"

#include <cstdint>
#include <optional>
#include <string>

// A start of an orbit as a user chooses it, in the units of Math.h (G = M = c = 1): what the
// window's controls, its start options and the trace tool's options all describe.
struct OrbitStart {
    double r0 = 15;          // initial radius
    double omFrac = 0;       // initial angular speed as a signed fraction of the circular one
    double spin = 0;         // a of the central object; must be 0 for Newtonian gravity
    bool newton = false;     // Newtonian gravity instead of general relativity
    std::int64_t tdiv = 100; // steps per period of the circular orbit at r0
    // A start by its constants of the motion instead of omFrac (ConservedStart.h): the angular
    // momentum L per unit rest mass, and with it, if given, the energy E. omFrac means nothing
    // while L is set.
    std::optional<double> L = {};
    std::optional<double> E = {};

    friend bool operator==(const OrbitStart&, const OrbitStart&) = default;
};

// The sense of a start's motion: L's sign for a start by L (L = 0 counts as retrograde, as
// OmFrac = 0 does), omFrac's otherwise.
Direction directionOf(const OrbitStart& start);

// The accepted ranges, both ends included, wherever a start is given: the options, the lessons,
// the start dialog and checkStart. A radius is kept where its fourth power, the highest
// that a step takes (the start takes the cube), is an ordinary double: neither overflowing nor
// underflowing, which turns a step's terms into inf or 0/0.
namespace StartLimits {
constexpr double minR0 = 1e-75;
constexpr double maxR0 = 1e75;
constexpr double minOmFrac = -1;
constexpr double maxOmFrac = 1;
constexpr double minSpin = 0;
constexpr double maxSpin = 1;
constexpr std::int64_t minTdiv = 1;
constexpr std::int64_t maxTdiv = 10'000'000; // one turn may take 100·tdiv steps
// L and E as wide as the radius: whether a step can take them is the start's own check (its
// energy, radial velocity and first acceleration must be finite).
constexpr double minL = -1e75;
constexpr double maxL = 1e75;
constexpr double minE = -1e75;
constexpr double maxE = 1e75;
// "1 to 10000000", for the messages that give the range of tdiv.
std::string tdivRange();
} // namespace StartLimits

// What InitVals derives from a start, computed exactly as it does (same operations, same
// rounding), with gr = 1 for general relativity and 0 for Newton:
//   circular orbit exists   X = r0³ − 3·gr·r0² ± 2·a·r0^(3/2) > 0   (+ prograde, OmFrac > 0)
//   OmegaC = 1/√X,  Omega = OmFrac·OmegaC,  D = r0² − 2·gr·r0 + a²
//   E² = D·Omega² + 1 − 2·gr/r0,  L = (D·Omega − 2·a·E/r0) / (1 − 2·gr/r0)
// OmegaC, Omega, E2 and L are meaningful only as far as the earlier ones exist: nothing when
// there is no circle, L only when E2 ≥ 0.
struct StartValues {
    bool circular = false;
    double OmegaC = 0;
    double Omega = 0;
    double E2 = 0;
    double L = 0;
};
StartValues startValues(double r0, double omFrac, double a, std::int64_t gr);
// Where the terms of X, D or 1 − 2/r0 cancel to less than a 64th of their size (near a photon
// orbit, a horizon, the static limit r0 = 2), the relativistic start forms them without the
// cancellation: X as the product of its root factors r0 − r_k (at a = 1 prograde the exact
// double root 1), D = (r0 − 1)² − (1 − a)(1 + a), and L = g_tφ·u^t + g_φφ·Ω from the metric.
// Elsewhere it computes exactly as above, to the bit.

// How the start rule rounds a relativistic start (gr = 1) in the direction that L's sign gives: the
// factor by which E and L may carry more than the few units of their last operations (what X and
// D lost to cancellation), and the divisor 1 − 2/r0 that L's rounding was enlarged by (1 where
// L came from the metric).
struct StartRounding {
    double amplification = 1;
    double lDivisor = 1;
};
StartRounding startRounding(double r0, double a, Direction direction);

// Why a start cannot run, or None.
enum class StartProblem {
    None,
    OutOfRange,      // a value outside StartLimits
    SpinWithNewton,  // Newtonian gravity knows no spin
    NoCircularOrbit, // r0 is inside the photon orbit of the chosen direction
    NoRealEnergy,    // E² < 0: too slow a start so close in
    NotFinite,       // E or L is not a finite number (r0 = 2 with a spinning centre)
    // A start by L (and E), ConservedStart.h:
    EnergyWithoutL, // E alone: it fixes no orbit at r0
    InsideHorizon,  // r0 on or inside the outer horizon: no particle can stay at rest there
    BelowPotential, // E below the least energy L allows at r0: the particle cannot be there
};

struct StartCheck {
    StartProblem problem = StartProblem::None;
    std::string message; // one sentence for the user; "" when the start can run
    bool ok() const { return problem == StartProblem::None; }
};

// Says whether the start can run, and if not, why, with the valid radii where the radius is
// at fault. Agrees with InitVals exactly: a start passes if and only if InitVals neither fails
// nor gives a non-finite E or L. A start by L is checked as ConservedStart.h says.
// Usage: if (auto c = checkStart(s); !c.ok()) show(c.message);
StartCheck checkStart(const OrbitStart& start);

// The radii at which the start's model, spin and direction have a circular orbit, for a form
// to show beside its radius field: "r > 3 for a prograde Schwarzschild orbit", "r > 1.5579 for
// a prograde Kerr orbit with a = 0.9", "any r > 0 for a Newtonian orbit". OmFrac ≤ 0 counts as
// retrograde, as in InitVals. The bound is rounded up to five significant digits. A start by L
// needs no circle: "r > 2, outside the horizon, for a start by L" (any r > 0 for Newton).
std::string validRadii(const OrbitStart& start);
