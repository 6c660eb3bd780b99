#include "sim/ExactOrbit.h"

#include "sim/DormandPrince.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Steps that one interval between two asked-for τ may take before the orbit counts as ended:
// a plunge's acceleration grows without bound at the centre, and the steps with it shrink.
constexpr int maxStepsPerInterval = 1'000'000;

} // namespace

ExactOrbit::ExactOrbit(const OrbitPhysics::Orbit& orbit, double tolerance)
    : m_orbit(orbit),
      m_tolerance(tolerance),
      m_y{orbit.r0, orbit.v0, 0, 0}
{
    const OrbitPhysics::PotentialCoefficients v = OrbitPhysics::potentialCoefficients(orbit);
    m_B = double(v.B);
    m_K = double(v.K);
    if (orbit.model == Model::Kerr)
        m_horizon = SpecialRadii::horizon(orbit.a);
    m_farClockStops = SpecialRadii::horizon(orbit.model, orbit.a);
    // A first guess that the error control corrects at once: a small part of the time a
    // circular orbit at r0 takes.
    m_period = 2 * std::numbers::pi * orbit.r0 * std::sqrt(orbit.r0);
    m_step = 1e-3 * m_period;
    if (m_farClockStops && orbit.r0 <= *m_farClockStops)
        m_y[3] = std::numeric_limits<double>::infinity();
    m_ended = !outside(orbit.r0);
}

bool ExactOrbit::outside(double r) const
{
    return r > 0 && std::isfinite(r) && !(m_horizon && r <= *m_horizon);
}

ExactOrbit::Vector ExactOrbit::derivative(const Vector& y) const
{
    const double u = 1 / y[0];
    const double u2 = u * u;
    const double acceleration = -u2 + m_B * u2 * u - 3 * m_K * u2 * u2;
    const bool farClockStopped = std::isinf(y[3]);
    return {y[1], acceleration, OrbitPhysics::angularSpeed(m_orbit, y[0]),
            farClockStopped ? 0 : OrbitPhysics::timeDilation(m_orbit, y[0])};
}

std::optional<ExactOrbit::State> ExactOrbit::at(double tau)
{
    for (int steps = 0; !m_ended && m_tau < tau; ++steps) {
        if (steps == maxStepsPerInterval) {
            m_ended = true;
            break;
        }
        const bool last = m_step >= tau - m_tau;
        const double h = last ? tau - m_tau : m_step;
        const DormandPrinceStep<4> step =
            dormandPrinceStep(m_y, h, [this](const Vector& y) { return derivative(y); });
        // Per unit of τ, so that the errors of many short steps (at a periapsis) add up to no
        // more than those of a few long ones: the tolerance holds for every period the orbit runs.
        double error = 0;
        for (int i = 0; i < 3; ++i)
            error = std::max(error, std::abs(step.error[i]) * m_period
                                        / (h * m_tolerance * (1 + std::abs(step.y[i]))));
        if (!std::isfinite(error)) {
            m_step = h / 10;
            if (m_step < 1e-300)
                m_ended = true;
            continue;
        }
        // The local error of an order-5 pair grows as h⁵, its bound per unit τ as h: scale the
        // step by the quotient's fourth root, with a margin.
        const double factor = error == 0 ? 5 : std::clamp(0.9 * std::pow(error, -0.25), 0.2, 5.0);
        if (error > 1) {
            m_step = h * factor;
            continue;
        }
        m_y = step.y;
        m_tau = last ? tau : m_tau + h;
        if (!last || factor < 1)
            m_step = h * factor;
        if (m_farClockStops && m_y[0] <= *m_farClockStops)
            m_y[3] = std::numeric_limits<double>::infinity();
        if (!outside(m_y[0]) || !std::isfinite(m_y[1]) || !std::isfinite(m_y[2]))
            m_ended = true;
    }
    if (m_ended && m_tau < tau)
        return std::nullopt;
    return State{m_tau, m_y[0], m_y[1], m_y[2], m_y[3]};
}
