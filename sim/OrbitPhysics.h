#pragma once

#include "sim/Model.h"

#include <optional>

// Derived physics of an orbit that the integrator runs: quantities a reader of the run wants to
// see beside the dots. Pure functions of the conserved quantities; units as in Math.h
// (G = M = c = 1), u = 1/r.
//
// The radial equation. The integrator advances d²r/dtau² = f(r) with f from Math.h's table;
// its first integral, which fixes the turning points, is
//   (dr/dtau)²/2 + V(r) = C,    V(r) = −u + B·u²/2 − K·u³,
//   Newton         B = L²,                  K = 0
//   Schwarzschild  B = L²,                  K = L²
//   Kerr           B = a²·(1 − E²) + L²,    K = (L − a·E)²
// and C = V(r0), since every start has dr/dtau = 0. For the relativistic models C equals
// (E² − 1)/2, the geodesic's own first integral. The radial motion is allowed where
//   P(u) = C − V(u) = K·u³ − B·u²/2 + u + C ≥ 0,
// a cubic with the root u0 = 1/r0 (a quadratic for Newton).
//
// The azimuth. dphi/dtau = omega(u) is the integrator's angular speed:
//   Newton, Schwarzschild  omega = L·u²
//   Kerr                   omega = u²·(L·(1 − 2u) + 2·E·a·u) / (1 − 2u + a²·u²)
// Between turning points u_a < u_b (P = K·(u_b − u)(u − u_a)(u_3 − u) for the relativistic
// models, u_3 the third root) the substitution u = m + h·cos(chi), m = (u_a + u_b)/2,
// h = (u_b − u_a)/2, removes the square-root singularities at both ends:
//   dphi/dchi = omega(u) / (u²·√(2K·(u_3 − u))),   chi from 0 to pi,
// a smooth periodic integrand, which the trapezoid rule integrates to rounding error. The
// periapsis advance per radial period is |2·∫₀^pi dphi/dchi dchi| − 2pi; Newtonian orbits close
// (the advance is 0).
//
// Schwarzschild closed form (Darwin 1959), p the semi-latus rectum and e the eccentricity,
// r_min = p/(1 + e), r_max = p/(1 − e):
//   advance = 4·√(p/(p − 6 + 2e))·K(4e/(p − 6 + 2e)) − 2pi,
// K(m) = ∫₀^(pi/2) dθ/√(1 − m·sin²θ) the complete elliptic integral of the first kind.
//
// Coordinate time. dt/dtau for the model at radius r:
//   Newton 1;  Schwarzschild E/(1 − 2u);  Kerr ((r² + a² + 2a²/r)·E − 2·a·L/r) / (r² − 2r + a²).
//
// Energy from a state. For the relativistic models the E for which a radius r and radial
// velocity v satisfy the geodesic's radial equation
//   v² = E² − 1 + 2u − (L² − a²·(E² − 1))·u² + 2·(L − a·E)²·u³,
// the larger root of the quadratic in E that it is; with v = 0 it is the effective potential,
// the energy at which r is a turning point for this L. For Newton, where Math's E is not the
// orbit's energy, the classical energy v²/2 − 1/r + L²/(2r²).
namespace OrbitPhysics {

// The conserved quantities of a run as InitVals fixed them, and its start radius.
struct Orbit {
    Model model = Model::Newton;
    double a = 0;
    double E = 0;
    double L = 0;
    double r0 = 0;
};

// The orbit the module Math holds now (after a successful InitVals).
Orbit currentOrbit();

double potential(const Orbit& orbit, double r);    // V(r)
double angularSpeed(const Orbit& orbit, double r); // omega, the integrator's dphi/dtau
double timeDilation(const Orbit& orbit, double r); // dt/dtau

// Energy from radius and radial velocity (see above); for Newton the classical energy.
double energyAt(Model model, double a, double L, double r, double radialVelocity);
// The energy at which r is a turning point for this L: energyAt with no radial velocity.
double effectivePotential(Model model, double a, double L, double r);
// The orbit's own energy in energyAt's sense: E, or for Newton the classical energy at r0.
double orbitEnergy(const Orbit& orbit);

// The integrator's state against the start: (energy now − energy at the start)/|energy at the
// start|, the state's radius taken as (rn + rp)/2 and its radial velocity as (rn − rp)/dtau,
// both centred on the same half step so that the drift shrinks with dtau².
double energyDrift(const Orbit& orbit, double rn, double rp, double dtau);

struct TurningPoints {
    double periapsis;  // r_min
    double apoapsis;   // r_max
};
// Where the start's radial motion turns; none when the particle escapes, or plunges to the
// centre (or, for Kerr, into the horizon) without turning. A circular start gives r0 twice.
std::optional<TurningPoints> turningPoints(const Orbit& orbit);

// The azimuth swept between successive periapses, in absolute value, less 2pi, in radians;
// none when the orbit is not bound, 0 for Newton. Accurate to about 1e-12 relative.
std::optional<double> exactAdvance(const Orbit& orbit);

// The complete elliptic integral of the first kind, parameter m < 1, by the arithmetic-
// geometric mean: K(m) = pi / (2·AGM(1, √(1 − m))).
double ellipticK(double m);
// Darwin's closed form above, for a bound Schwarzschild orbit (p > 6 + 2e).
double schwarzschildAdvance(double p, double e);

} // namespace OrbitPhysics
