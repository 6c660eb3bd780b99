#pragma once

#include "sim/Model.h"

class Math;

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
// a cubic with the root u0 = 1/r0 (a quadratic for Newton). A nudged orbit moves at r0
// (v0 ≠ 0): C = V(r0) + v0²/2, and RadialMotion.h finds its turning points first.
//
// The azimuth. dphi/dtau = omega(u) is the integrator's angular speed:
//   Newton, Schwarzschild  omega = L·u²
//   Kerr                   omega = u²·(L·(1 − 2u) + 2·E·a·u) / (1 − 2u + a²·u²)
// Between turning points u_a ≤ u_b (RadialMotion.h finds them and the third root u_3), where
// 2P = W(u)·(u − u_a)(u_b − u) with W = 2K·(u_3 − u) (W = B when K = 0), the substitution
// u = u_a + (u_b − u_a)·sin²psi removes the square-root singularities at both ends, and one
// radial period sweeps
//   swept = 4·∫₀^(pi/2) g dpsi,   g = (omega(u)/u²) / √W(u).
// Newton's g is 1 (W = L², omega/u² = L): his orbits close. The advance, |swept| − 2pi, is
// therefore integrated as the excess over Newton, with sigma the sign of L,
//   advance = 4·sigma·∫₀^(pi/2) (g − sigma) dpsi,
//   g − sigma = (delta − sigma·d/(|L| + √W)) / √W,   d = W − L²,   delta = omega/u² − L,
// which cancels nothing against 2pi however weak the field: d comes from the sum of the roots,
// d = a²(1 − E²) − 2K·(u_a + u_b + u), where it is small, and from the gaps between the roots
// where W is small (near a separatrix). The further substitution tan psi = e^s turns the
// integrand's peak at u_b, as narrow as √(gap/(u_3 − u_a)) near a separatrix, into a plateau
// on the whole s line that decays like e^(−|s|): the trapezoid rule converges like
// exp(−pi²/h) there, whatever the gap. A stable circle is the limit u_a = u_b.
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

// The conserved quantities of a run and one state on it: as InitVals fixed them, the start
// radius with no radial velocity (with the inward one of a start by L and E, ConservedStart.h);
// after a nudge (Nudge.h), the radius and radial velocity
// dr/dtau where the particle was pushed. Only the constants of the motion and the direction of
// v0 where no turning point exists (escape or plunge) depend on the state.
struct Orbit {
    Model model = Model::Newton;
    double a = 0;
    double E = 0;
    double L = 0;
    double r0 = 0;
    double v0 = 0; // dr/dtau at r0: 0 for every start but one by L and E

    friend bool operator==(const Orbit&, const Orbit&) = default;
};

// The orbit a simulation runs now (after a successful InitVals).
Orbit currentOrbit(const Math& sim);

// The coefficients of V(r) = −u + B·u²/2 − K·u³ for the orbit's model, as in the table above,
// in extended precision: the roots of the radial function need B and K to more digits than
// E and L have, where two roots nearly coincide.
struct PotentialCoefficients {
    long double B;
    long double K;
};
PotentialCoefficients potentialCoefficients(const Orbit& orbit);

double potential(const Orbit& orbit, double r);    // V(r)
double angularSpeed(const Orbit& orbit, double r); // omega, the integrator's dphi/dtau
// Δ/r² = 1 − 2u + a²u², zero at the horizons, the denominator of the Kerr omega. Close to them its
// terms cancel, and it is formed from its roots as (1 − u)² − (1 − a)(1 + a)·u², whose parts are
// exact there: at a = 1 it is (1 − u)², which the sum would round to nothing near u = 1.
double horizonFunction(double a, double u);
double timeDilation(const Orbit& orbit, double r); // dt/dtau

// Energy from radius and radial velocity (see above); for Newton the classical energy.
double energyAt(Model model, double a, double L, double r, double radialVelocity);
// The energy at which r is a turning point for this L: energyAt with no radial velocity.
double effectivePotential(Model model, double a, double L, double r);
// The orbit's own energy in energyAt's sense: E, or for Newton the classical energy at r0, v0.
double orbitEnergy(const Orbit& orbit);

// The integrator's state against the start: (energy now − energy at the start)/|energy at the
// start|, the state's radius taken as rn − dr/2 and its radial velocity as dr/dtau, with
// dr = rn − rp as the integrator carries it (Math's dr), both centred on the same half step so
// that the drift shrinks with dtau².
double energyDrift(const Orbit& orbit, double rn, double dr, double dtau);

struct TurningPoints {
    double periapsis; // r_min
    double apoapsis;  // r_max
};
// Where the start's radial motion turns (RadialMotion.h); none when the particle escapes or
// plunges. A circular start gives r0 twice; a separatrix gives the unstable circle it whirls
// towards as its inner end. The start's own end is r0 to the last bit.
std::optional<TurningPoints> turningPoints(const Orbit& orbit);

// A bound orbit's shape from its turning points, as the Kepler ellipse through them has it: the
// semi-latus rectum p = 2·r_min·r_max/(r_min + r_max) and the eccentricity
// e = (r_max − r_min)/(r_max + r_min).
struct Shape {
    double p;
    double e;
};
Shape shapeOf(const TurningPoints& turns);

// The periapsis advance per radial period to first order in 1/p, in radians, what the strong
// field departs from: Einstein's 6π/p, and for Kerr the frame dragging's ∓ 8π·a/p^(3/2)
// (Lense–Thirring; − prograde, the sense of L); 0 for Newton.
double weakFieldAdvance(const Orbit& orbit, double p);

// The azimuth swept between successive periapses, in absolute value, less 2pi, in radians:
// for a bound orbit, and for a stable circle its limit of small eccentricity; none otherwise
// (on the unstable and marginally stable circles and the separatrix it diverges), 0 for
// Newton. Accurate to about 1e-12 relative for the orbit of the given E and L, in the weak field
// as well. Near the separatrix the advance grows as the logarithm of the distance to it, so the
// few units of rounding a start leaves in E and L move it by more: about 5e-9 relative for
// the start at r0 18 that turns at 4.50025, a relative 3e-5 outside the separatrix. So near
// the ISCO, where the radial frequency vanishes: a circle 1e-8 outside the extremal ISCO has the
// advance of its r0 and a to about 3e-8, one 1e-9 outside to about 2e-6.
std::optional<double> exactAdvance(const Orbit& orbit);

// The complete elliptic integral of the first kind, parameter m < 1, by the arithmetic-
// geometric mean: K(m) = pi / (2·AGM(1, √(1 − m))).
double ellipticK(double m);
// Darwin's closed form above, for a bound Schwarzschild orbit (p > 6 + 2e).
double schwarzschildAdvance(double p, double e);

} // namespace OrbitPhysics
