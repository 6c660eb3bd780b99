#pragma once

#include "sim/InclinedKerr.h"
#include "sim/OrbitStart.h"

#include <optional>
#include <string>

// A start as the window's controls give it (r0, the angular-speed fraction, the spin) with its
// velocity tilted out of the equatorial plane by an inclination ι, and the inclined bound orbit
// (InclinedKerr.h) it begins. Units as in Math.h.
//
// The tilt is taken in the frame of the zero-angular-momentum observer at the start, the one that
// the frame dragging carries round with it: the particle keeps the speed the equatorial start
// gives it there, its direction turned from the direction of motion towards +z by ι (0 ≤ ι ≤
// 180°). With the equatorial start's E and L (OrbitStart.h) and, in the equatorial plane,
//   A = (r0² + a²)² − a²·Δ,  ω = 2a·r0/A (the observer's angular speed),  g_φφ = A/r0²,
// the observer sees the speed's azimuthal part u^φ̂ = L/√g_φφ and the Lorentz factor
// γ = (E − ω·L)/α; turning u^φ̂ by ι keeps γ and gives
//   L_ι = L·cos ι,   E_ι = E − ω·L·(1 − cos ι),   Q_ι = (r0·u^φ̂·sin ι)² = r0⁴·L²·sin²ι/A,
// since at the equator Q = u_θ² with u_θ = r0·u^θ̂. At ι = 0 they are the equatorial start's, at
// a = 0 the whole angular momentum L_ι² + Q_ι = L² is kept and only its axis tilts.
//
// The start has no radial velocity, so r0 is a turning point: the periapsis or the apoapsis, as
// R(r) (InclinedKerr.h) rises or falls beyond it. R's other roots give the other turning point,
// Z's the inclination x = cos θ_inc = ±√(1 − z₋), and InclinedKerr::solve of that shape decides
// whether the orbit is stable and bound. The start lies in the equatorial plane moving towards +z:
// the orbit's ascending node, at the periapsis (χ = 0) or the apoapsis (χ = π).
namespace InclinedStart {

// The constants of the start tilted by inclination radians; none when the equatorial start has
// no real energy or no circular orbit at r0 (checkStart says why).
struct Constants {
    double E = 0;
    double L = 0;
    double Q = 0;
};
std::optional<Constants> constantsOf(const OrbitStart& start, double inclination);

// Why a tilted start begins no inclined orbit, or None.
enum class Problem {
    None,
    CannotStart,      // the equatorial start cannot run, or is Newtonian (checkStart's message)
    OutOfRange,       // ι outside 0 .. 180°
    Unbound,          // E ≥ 1: it escapes
    Plunges,          // no turning point outside the horizon: it falls in
    BeyondSeparatrix, // turning points, but R's third root reaches the periapsis: no stable orbit
};

struct Started {
    std::optional<InclinedKerr::Orbit> orbit;
    double startAngle = 0; // χ at the start: 0 at the periapsis, π at the apoapsis
    Constants constants;   // the start's own E, L and Q
    Problem problem = Problem::None;
    std::string message; // one sentence for the user when there is no orbit
};

inline constexpr double maxInclinationDegrees = 180;

// The orbit of a start tilted by inclinationDegrees, or why it has none.
Started fromStart(const OrbitStart& start, double inclinationDegrees);

} // namespace InclinedStart
