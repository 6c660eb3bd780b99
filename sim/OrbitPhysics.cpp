/*
 * Evaluates an orbit's potential, angular speed, time rate, energy and shape from its conserved
 * quantities, branching on the model where the formulas differ. Nothing is stored between calls.
 * The drift compares two results of the same energy formula for Newton, and energyAt with the
 * carried E otherwise; the turning points come from RadialMotion's classification, and their shape
 * feeds the advance formulas.
 */
#include "sim/OrbitPhysics.h"

#include "sim/Math.h"
#include "sim/RadialMotion.h"

#include <cmath>
#include <numbers>

namespace OrbitPhysics {

namespace {

constexpr double pi = std::numbers::pi;

} // namespace

Orbit currentOrbit(const Math& sim) { return {modelOf(sim.gr, sim.a), sim.a, sim.E, sim.L, sim.r0, sim.v0}; }

PotentialCoefficients potentialCoefficients(const Orbit& o)
{
    // Widened before squaring, so the product keeps the extra digits.
    const long double L = o.L;
    switch (o.model) {
    case Model::Newton: return {L * L, 0};
    case Model::Schwarzschild: return {L * L, L * L};
    case Model::Kerr: break;
    }
    const long double a = o.a;
    const long double E = o.E;
    // (1 − E)(1 + E) avoids the cancellation that 1 − E² suffers when E is near 1.
    return {a * a * (1 - E) * (1 + E) + L * L, (L - a * E) * (L - a * E)};
}

double potential(const Orbit& orbit, double r)
{
    const PotentialCoefficients v = potentialCoefficients(orbit);
    const long double u = 1 / static_cast<long double>(r);
    return static_cast<double>(-u + v.B * u * u / 2 - v.K * u * u * u);
}

double angularSpeed(const Orbit& o, double r)
{
    const double u = 1 / r;
    if (o.model != Model::Kerr)
        return o.L * u * u;
    return u * u * (o.L * (1 - 2 * u) + 2 * o.E * o.a * u) / horizonFunction(o.a, u);
}

Shape shapeOf(const TurningPoints& turns)
{
    const double sum = turns.periapsis + turns.apoapsis;
    // Turning points 6 and 12 give p = 144/18 = 8 and e = 6/18 = 1/3.
    return {2 * turns.periapsis * turns.apoapsis / sum, (turns.apoapsis - turns.periapsis) / sum};
}

double weakFieldAdvance(const Orbit& orbit, double p)
{
    if (orbit.model == Model::Newton)
        return 0;
    const double dragging = 8 * std::numbers::pi * orbit.a / (p * std::sqrt(p));
    // The sign of L picks the sense: at p = 100 and a = 1 the advance is about 0.188 − 0.025
    // prograde and 0.188 + 0.025 retrograde.
    return 6 * std::numbers::pi / p + (orbit.L >= 0 ? -dragging : dragging);
}

double horizonFunction(double a, double u)
{
    const double sum = 1 - 2 * u + a * a * u * u;
    // The right side is the size of the terms over 64, so the plain sum is kept unless it has lost
    // more than six bits.
    if (std::abs(sum) >= (1 + 2 * u + a * a * u * u) / 64)
        return sum;
    return (1 - u) * (1 - u) - (1 - a) * (1 + a) * u * u;
}

double timeDilation(const Orbit& o, double r)
{
    switch (o.model) {
    case Model::Newton: return 1;
    case Model::Schwarzschild: return o.E / (1 - 2 / r);
    case Model::Kerr: break;
    }
    const double a2 = o.a * o.a;
    return ((r * r + a2 + 2 * a2 / r) * o.E - 2 * o.a * o.L / r) / (r * r - 2 * r + a2);
}

double energyAt(Model model, double a, double L, double r, double radialVelocity)
{
    const double u = 1 / r;
    const double v2 = radialVelocity * radialVelocity;
    if (model == Model::Newton)
        return v2 / 2 - u + L * L * u * u / 2;
    // v² = E² − 1 + 2u − (L² − a²(E² − 1))u² + 2(L − aE)²u³ as A·E² + B·E + C = 0.
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double A = 1 + a * a * u2 + 2 * a * a * u3;
    const double B = -4 * a * L * u3;
    const double C = -1 + 2 * u - (L * L + a * a) * u2 + 2 * L * L * u3 - v2;
    // For positive r, A is at least 1, so the division is sound. Schwarzschild with L = 4 at rest
    // at r = 4 has A = 1, B = 0 and C = −1, hence E = 1.
    return (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
}

double effectivePotential(Model model, double a, double L, double r) { return energyAt(model, a, L, r, 0); }

double orbitEnergy(const Orbit& o)
{
    // Newton's energy is rebuilt from the state because o.E is not in energyAt's sense for that
    // model.
    return o.model == Model::Newton ? energyAt(o.model, o.a, o.L, o.r0, o.v0) : o.E;
}

double energyDrift(const Orbit& o, double rn, double dr, double dtau)
{
    const double start = orbitEnergy(o);
    const double now = energyAt(o.model, o.a, o.L, rn - dr / 2, dr / dtau);
    // Dividing by the magnitude keeps the drift's sign even when a bound Newtonian orbit has
    // negative energy.
    return (now - start) / std::abs(start);
}

std::optional<TurningPoints> turningPoints(const Orbit& orbit)
{
    const RadialMotion::Motion motion = RadialMotion::classify(orbit);
    if (!motion.band)
        return std::nullopt;
    // The band is in u = 1/r, so its upper end ub becomes the periapsis.
    return TurningPoints{double(1 / motion.band->ub), double(1 / motion.band->ua)};
}

double ellipticK(double m)
{
    double x = 1;
    double y = std::sqrt(1 - m);
    // Quadratic convergence: a handful of rounds; the cap stops a last-digit oscillation.
    for (int round = 0; round < 64 && std::abs(x - y) > 4e-16 * x; ++round) {
        const double mean = (x + y) / 2;
        // y needs the old x, so x takes the mean only afterwards.
        y = std::sqrt(x * y);
        x = mean;
    }
    // x + y stands for twice the common mean; m = 0 gives pi/2 without a round.
    return pi / (x + y);
}

double schwarzschildAdvance(double p, double e)
{
    const double d = p - 6 + 2 * e;
    // With p = 10 and e = 0, d is 4 and K(0) = pi/2, so the advance is 2pi·(√2.5 − 1), about 3.65.
    return 4 * std::sqrt(p / d) * ellipticK(4 * e / d) - 2 * pi;
}

} // namespace OrbitPhysics
