/*
 * Turns a fraction of the circular speed into a push on the one orbit that Math holds, and plays
 * recorded pushes back at their steps. A push works everything out in locals and writes to Math
 * only after its last check, so a refusal leaves the orbit untouched. Schedule sorts its nudges
 * once and walks them with an index that only moves forward, so steps must be passed in rising
 * order.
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
    // Written as a negation so that a NaN radius is refused too.
    if (!(r > 0))
        return std::nullopt;
    // startValues knows the circle's dphi/dtau for every model exactly as a start does.
    const StartValues circle = startValues(r, direction == Direction::Prograde ? 1 : -1, a, gr);
    if (!circle.circular || !std::isfinite(circle.OmegaC))
        return std::nullopt;
    return r * circle.OmegaC;
}

Outcome push(double fraction)
{
    if (Math::bad)
        return {Refusal::Ended, {}};
    const Model model = modelOf(Math::gr, Math::a);
    const std::optional<double> speed = circularSpeed(Math::gr, Math::a, directionOf(Math::OmFrac), Math::rn);
    if (!speed)
        return {Refusal::NoCircularOrbit, {}};
    // At r = 15 in Schwarzschild v_c = 1/√12 ≈ 0.2887, so a fraction of 0.01 adds about 0.0029 to
    // dr/dtau.
    const double dr = Math::dr + fraction * *speed * Math::dtau;
    const double r = Math::rn - dr / 2;
    const double v = dr / Math::dtau;
    const double E = model == Model::Newton ? Math::E : OrbitPhysics::energyAt(model, Math::a, Math::L, r, v);
    if (!std::isfinite(E))
        return {Refusal::NotFinite, {}};
    Math::dr = dr;
    // rn stays put, so rp has to move to keep dr = rn − rp.
    Math::rp = Math::rn - dr;
    Math::E = E;
    return {Refusal::None, {model, Math::a, E, Math::L, r, v}};
}

Schedule::Schedule(std::vector<Nudge> nudges) : m_nudges(std::move(nudges))
{
    // Stable, so nudges of the same step are applied in the order given.
    std::stable_sort(m_nudges.begin(), m_nudges.end(),
                     [](const Nudge& x, const Nudge& y) { return x.step < y.step; });
}

std::optional<OrbitPhysics::Orbit> Schedule::applyAfter(std::int64_t step, std::vector<Nudge>* refused)
{
    std::optional<OrbitPhysics::Orbit> orbit;
    // Steps passed without a stored point (none in a run) are skipped, not applied late.
    while (m_next < m_nudges.size() && m_nudges[m_next].step < step)
        ++m_next;
    for (; m_next < m_nudges.size() && m_nudges[m_next].step == step; ++m_next) {
        const Outcome outcome = push(m_nudges[m_next].fraction);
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
