#pragma once

#include <iosfwd>

class Math;

class OrbitObserver;
struct RunFacts;
struct StartCheck;

// Writes the run that sim has just made as one JSON object, its keys in this order:
//   model            "newton", "schwarzschild" or "kerr"
//   E, L, dtau       the start's conserved quantities and step (null when the start failed);
//                    Newton's E is the classical energy per unit mass v²/2 − 1/r
//   horizon          r₊, or null for Newton
//   isco             {"prograde": r, "retrograde": r}, or null for Newton
//   photon_orbit     the same for the circular photon orbits
//   orbit            the start's class (RadialMotion.h): "stable circular", "unstable
//                    circular", "marginally stable circular", "bound", "separatrix",
//                    "plunging" or "unbound"; null when the start failed
//   turning_points   [r_min, r_max] of the start's radial motion, null for plunging and unbound
//   precession_exact_deg     the exact periapsis advance per radial period, a number only for
//                    bound and stable circular orbits (elsewhere it diverges or means nothing)
//   precession_measured_deg  the advance between the run's last two periapses, null before two
//   steps, tau, t    steps stored, proper and coordinate time at the end; t is null once the
//                    run has reached the horizon, where a far observer's clock stops for good
//   horizon_tau      the proper time at which the run reached the outer horizon, within the
//                    step that crossed it, or null
//   horizon_tau_exact  the exact proper time from the start to the horizon of a plunge from rest
//                    (FallTime.h), null for any other start
//   r, phi           radius and accumulated azimuth at the end
//   energy_drift     relative drift of the energy at the end
//   energy_drift_max the largest magnitude of that drift over the run
//   ended            "completed", "turn cap" (a turn of --orbits hit its cap), "step too
//                    coarse" (the run reached the centre or the horizon, which its exact orbit
//                    never does), "fell to the centre", "crossed the horizon", "no circular
//                    orbit", "no real energy" or "not finite"
// Numbers are the shortest text that reads back to the same double; a number that is not
// finite is written null.
void writeSummary(std::ostream& out, const Math& sim, const StartCheck& check, const OrbitObserver& observer,
                  const RunFacts& facts, bool turnCapped);
