#pragma once

#include "sim/Model.h"
#include "sim/OrbitPhysics.h"

#include <cstdint>
#include <optional>
#include <vector>

// A nudge: a short radial push on the running particle, to show what a circle does when it is
// disturbed (a stable one oscillates about its radius, an unstable one leaves it). Units as in
// Math.h (G = M = c = 1).
//
// Which velocity. The push changes the integrator's own radial velocity, the proper radial
// velocity dr/dtau, by
//   delta(dr/dtau) = fraction · v_c(r),   v_c(r) = r · OmegaC(r),
// where OmegaC(r) is dphi/dtau of the circular orbit at the particle's radius r, for the run's
// model and spin, in the run's direction (Math's: OmFrac > 0 prograde, otherwise retrograde).
// v_c is that circle's azimuthal velocity in the same currency, radial coordinate (or the
// circumference's r·phi) per unit of proper time:
//   Newton          v_c = √(1/r)                       the circular speed itself
//   Schwarzschild   v_c = 1/√(r − 3)                   r·dphi/dtau with dphi/dtau = 1/√(r³ − 3r²)
//   Kerr            v_c = r/√(r³ − 3r² ± 2a·r^(3/2))   (Bardeen, Press and Teukolsky 1972)
// Why dr/dtau and not the velocity a static observer measures ((dr/dtau)/E in Schwarzschild,
// against a local circular speed √(1/(r − 2))): dr/dtau is the state the integrator carries, so
// the push changes exactly one number of it, the same in the window, the export and the trace
// tool, and it is defined down to the horizon and in Kerr, where static observers cease to
// exist inside the ergosphere. Both agree with Newton's radial velocity far out; at r = 15 the
// push of the same fraction is about 7 % larger here, which changes its size, not what it shows.
//
// What changes. A radial push exerts no torque: L (and so dphi/dtau at the same radius) stays.
// The energy follows from the new state through the geodesic's radial equation
// (OrbitPhysics::energyAt): the particle's radius and radial velocity are taken where the
// integrator's carried change dr = rn − rp is centred, r = rn − dr/2 and dr/dtau = dr/dtau_step,
// as OrbitPhysics::energyDrift takes them, so that the drift right after a push is that of the
// step, not the push. Kerr's integrator uses E in its formulas, and uses the new one from the
// next step on. Newton's E in Math means nothing and stays; his classical energy follows from
// the orbit's state as for any other Newtonian orbit.
//
// A push needs a circle to measure it against: inside the photon orbit (r ≤ 3 for
// Schwarzschild) there is none, and the push is refused, as it is once the run has ended.

// A nudge as a run records it: after step `step` of the run (the start is step 0) the radial
// velocity changes by fraction · v_c. fraction is signed: > 0 outward.
struct Nudge {
    std::int64_t step = 0;
    double fraction = 0;

    friend bool operator==(const Nudge&, const Nudge&) = default;
};

namespace Nudging {

// The size of a push the window starts with, and the largest either way.
constexpr double defaultFraction = 0.01;
constexpr double maxFraction = 1;

// Whether fraction may be a push's size: 0 < |fraction| ≤ maxFraction, a finite number.
bool validFraction(double fraction);

// v_c above, with gr = 1 for relativity; none where the model has no circular orbit at r in
// that direction.
std::optional<double> circularSpeed(std::int64_t gr, double a, Direction direction, double r);

enum class Refusal {
    None,
    Ended,           // the run has ended: there is no particle to push
    NoCircularOrbit, // no circle at the particle's radius to measure the push against
    NotFinite,       // the new energy is not a finite number
};

struct Outcome {
    Refusal refusal = Refusal::None;
    OrbitPhysics::Orbit orbit; // the orbit after the push: E, L and the pushed state
    bool ok() const { return refusal == Refusal::None; }
};

// Pushes the particle that sim holds by fraction · v_c, as above: its dr and rp change, and for
// the relativistic models its E; orbit is the orbit they run on from now, with L the run's.
// Refused, sim is unchanged.
Outcome push(Math& sim, double fraction);

// The nudges among nudges made after step, in order: a run applies them when it has stored
// the point of that step. Refusals are reported to refused, if given, with the nudge.
class Schedule {
public:
    Schedule() = default;
    explicit Schedule(std::vector<Nudge> nudges);

    // Applies the nudges of step to sim; returns the orbit after the last one that was applied.
    std::optional<OrbitPhysics::Orbit> applyAfter(Math& sim, std::int64_t step,
                                                  std::vector<Nudge>* refused = nullptr);
    // The nudges whose steps the run has not reached.
    std::vector<Nudge> pending() const;

private:
    std::vector<Nudge> m_nudges; // by step, stable
    std::size_t m_next = 0;
};

} // namespace Nudging
