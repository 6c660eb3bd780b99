/*
 * Carries an inclined orbit forward in Mino time and turns its states into four-velocities and
 * Cartesian points. The integration lives in m_y, m_lambda and m_step, which at() advances in
 * place using the rates from derivative(). Requests must therefore not go backwards: an earlier λ
 * skips the loop and returns the current state. fourVelocity() and cartesian() work from the state
 * they are given and leave the run untouched.
 */
#include "sim/InclinedOrbit.h"

#include "sim/DormandPrince.h"
#include "sim/InclinedFrequencies.h"
#include "sim/MinoMotion.h"

#include <algorithm>
#include <cmath>

using namespace MinoMotion;

InclinedOrbit::InclinedOrbit(const InclinedKerr::Orbit& orbit, double tolerance, double startAngle)
    : m_orbit(orbit),
      m_tolerance(tolerance),
      m_period(InclinedFrequencies::of(orbit).minoRadialPeriod),
      m_step(1e-2 * m_period)
{
    m_y[0] = startAngle;
}

InclinedOrbit::Vector InclinedOrbit::derivative(const Vector& y) const
{
    const double r = radius(m_orbit, y[0]);
    const double z = height(m_orbit, y[1]);
    // The order must match m_y: χ, ψ, t, φ, τ. The rates depend on χ and ψ alone; the last is Σ =
    // dτ/dλ.
    return {radialRate(m_orbit, y[0]), polarRate(m_orbit, z), radialTime(m_orbit, r) + polarTime(m_orbit, z),
            radialAzimuth(m_orbit, r) + polarAzimuth(m_orbit, z),
            r * r + m_orbit.shape.a * m_orbit.shape.a * z * z};
}

InclinedOrbit::State InclinedOrbit::state() const
{
    const double z = height(m_orbit, m_y[1]);
    // State lists τ before t, so m_y[4] comes ahead of m_y[2].
    return {m_lambda, m_y[0], m_y[1], m_y[4], m_y[2], radius(m_orbit, m_y[0]), std::acos(z), m_y[3], z};
}

InclinedOrbit::State InclinedOrbit::at(double lambda)
{
    while (m_lambda < lambda) {
        const bool last = m_step >= lambda - m_lambda;
        const double h = last ? lambda - m_lambda : m_step;
        const DormandPrinceStep<5> step =
            dormandPrinceStep(m_y, h, [this](const Vector& y) { return derivative(y); });
        // Per unit of λ, so that many short steps add up to no more than a few long ones.
        double error = 0;
        for (std::size_t i = 0; i < m_y.size(); ++i)
            error = std::max(error, std::abs(step.error[i]) * m_period
                                        / (h * m_tolerance * (1 + std::abs(step.y[i]))));
        // An order-5 pair's local error grows as h⁵, its bound per unit λ as h: the quotient's
        // fourth root, with a margin.
        const double factor = error == 0 ? 5 : std::clamp(0.9 * std::pow(error, -0.25), 0.2, 5.0);
        // A rejected step leaves m_y and m_lambda alone and retries shorter: an error of 16 gives
        // the factor 0.9/2 = 0.45.
        if (error > 1) {
            m_step = h * factor;
            continue;
        }
        m_y = step.y;
        // Assigning λ itself avoids the rounding of the sum, so the loop ends exactly there.
        m_lambda = last ? lambda : m_lambda + h;
        // A step cut short to land on λ must not shrink later ones: with m_step 0.1 and h 0.001,
        // even factor 5 would leave 0.005.
        if (!last || factor < 1)
            m_step = h * factor;
    }
    return state();
}

InclinedOrbit::FourVelocity InclinedOrbit::fourVelocity(const State& s) const
{
    const double p = m_orbit.shape.p;
    const double e = m_orbit.shape.e;
    const double ecc = 1 + e * std::cos(s.chi);
    const double z = s.z;
    const double sigma = s.r * s.r + m_orbit.shape.a * m_orbit.shape.a * z * z;
    // dr/dλ = (dr/dχ)·χ̇ and dz/dλ = √z₋·cos ψ·ψ̇, dθ = −dz/sin θ.
    const double drdl = p * e * std::sin(s.chi) / (ecc * ecc) * radialRate(m_orbit, s.chi);
    const double dzdl = std::sqrt(m_orbit.zMinus) * std::cos(s.psi) * polarRate(m_orbit, z);
    // Dividing by Σ turns rates per λ into rates per τ.
    return {(radialTime(m_orbit, s.r) + polarTime(m_orbit, z)) / sigma, drdl / sigma,
            -dzdl / std::sqrt((1 - z) * (1 + z)) / sigma,
            (radialAzimuth(m_orbit, s.r) + polarAzimuth(m_orbit, z)) / sigma};
}

Cartesian cartesian(const InclinedOrbit::State& s)
{
    // The product form of 1 − z² keeps its digits near the poles.
    const double planar = s.r * std::sqrt((1 - s.z) * (1 + s.z));
    return {planar * std::cos(s.phi), planar * std::sin(s.phi), s.r * s.z};
}
