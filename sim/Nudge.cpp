/*
 * Pushes the running particle radially and replays recorded pushes at their steps. A push is
 * scaled by the circular speed at the current radius, and every refusal is decided before the
 * state is written. The schedule walks its sorted list with one index that never moves back, so
 * steps must come in ascending order.
 */
#include "sim/Nudge.h"

#include "sim/Math.h"
#include "sim/OrbitStart.h"

#include <algorithm>
#include <cmath>

namespace Nudging {

bool validFraction(double fraction)
{
    return std::isfinite(fraction) && fraction != 0 && std::abs(fraction) <= maxFraction;
}

std::optional<double> circularSpeed(std::int64_t gr, double a, Direction direction, double r)
{
    // Written as a negation so that a NaN radius is turned away too.
    if (!(r > 0))
        return std::nullopt;
    // startValues knows the circle's dphi/dtau for every model exactly as a start does.
    const StartValues circle = startValues(r, direction == Direction::Prograde ? 1 : -1, a, gr);
    if (!circle.circular || !std::isfinite(circle.OmegaC))
        return std::nullopt;
    return r * circle.OmegaC;
}

Outcome push(Math& sim, double fraction)
{
    if (sim.bad)
        return {Refusal::Ended, {}};
    const Model model = modelOf(sim.gr, sim.a);
    const std::optional<double> speed = circularSpeed(sim.gr, sim.a, directionOf(sim.CurrentStart()), sim.rn);
    if (!speed)
        return {Refusal::NoCircularOrbit, {}};
    // dr is a change per step, hence the factor dtau: under Newton at r = 16 the speed is 0.25, so
    // fraction 0.01 with dtau = 4 adds 0.01.
    const double dr = sim.dr + fraction * *speed * sim.dtau;
    const double r = sim.rn - dr / 2;
    const double v = dr / sim.dtau;
    const double E = model == Model::Newton ? sim.E : OrbitPhysics::energyAt(model, sim.a, sim.L, r, v);
    if (!std::isfinite(E))
        return {Refusal::NotFinite, {}};
    sim.dr = dr;
    // rn stays put, so the particle does not jump; rp moves to keep rn − rp equal to dr.
    sim.rp = sim.rn - dr;
    sim.E = E;
    return {Refusal::None, {model, sim.a, E, sim.L, r, v}};
}

Schedule::Schedule(std::vector<Nudge> nudges) : m_nudges(std::move(nudges))
{
    std::stable_sort(m_nudges.begin(), m_nudges.end(),
                     [](const Nudge& x, const Nudge& y) { return x.step < y.step; });
}

std::optional<OrbitPhysics::Orbit> Schedule::applyAfter(Math& sim, std::int64_t step,
                                                        std::vector<Nudge>* refused)
{
    std::optional<OrbitPhysics::Orbit> orbit;
    // Steps passed without a stored point (none in a run) are skipped, not applied late.
    while (m_next < m_nudges.size() && m_nudges[m_next].step < step)
        ++m_next;
    // Nudges of the same step add up, each starting from the dr the one before left; a refused one
    // is used up as well, not retried.
    for (; m_next < m_nudges.size() && m_nudges[m_next].step == step; ++m_next) {
        const Outcome outcome = push(sim, m_nudges[m_next].fraction);
        if (outcome.ok())
            orbit = outcome.orbit;
        else if (refused)
            refused->push_back(m_nudges[m_next]);
    }
    return orbit;
}

std::vector<Nudge> Schedule::pending() const
{
    return {m_nudges.begin() + std::ptrdiff_t(m_next), m_nudges.end()};
}

} // namespace Nudging
