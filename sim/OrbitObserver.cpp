/*
 * Folds each stored point of a run into running results, so no trajectory needs keeping. restart
 * must come first, since it sets the step and the first radius; each addPoint then advances the
 * clocks, checks the horizon, updates the extremes and shifts a three-point window in which turns
 * are detected. nudged swaps the orbit mid-run but leaves the clocks and that window alone.
 */
#include "sim/OrbitObserver.h"

#include "sim/RadialMotion.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

void OrbitObserver::restart(const OrbitPhysics::Orbit& start, double step)
{
    *this = OrbitObserver();
    m_orbit = start;
    horizon = SpecialRadii::horizon(start.model, start.a);
    dtau = step;
    r[2] = start.r0;
    if (horizon && start.r0 <= *horizon)
        m_horizonTau = 0; // a start inside the horizon is there from τ = 0
    classify();
    m_smallestR = m_largestR = start.r0;
}

void OrbitObserver::nudged(const OrbitPhysics::Orbit& orbit)
{
    m_orbit = orbit;
    classify();
    // r[2] is the latest stored radius, so the extremes restart from where the push happened. With
    // the count at 0, the next periapsis only sets a reference.
    m_smallestR = m_largestR = r[2];
    periapsisCount = 0;
    lastPeriapsisPhi = 0;
    advance.reset();
}

void OrbitObserver::addPoint(double radius, double azimuth, double change)
{
    tau += dtau;
    // Skipped once the horizon is reached, so the infinity set by noteHorizon stays.
    if (!m_horizonTau)
        time += dtau * OrbitPhysics::timeDilation(m_orbit, radius - change / 2);
    // Must run before the window shifts: noteHorizon reads r[2] as the previous radius.
    noteHorizon(radius);
    m_smallestR = std::min(m_smallestR, radius);
    m_largestR = std::max(m_largestR, radius);
    const double drift = std::abs(OrbitPhysics::energyDrift(m_orbit, radius, change, dtau));
    // A NaN already fails the comparison; isfinite is there to reject infinity.
    if (drift > m_largestDrift && std::isfinite(drift))
        m_largestDrift = drift;
    ++count;
    r[0] = r[1];
    r[1] = r[2];
    r[2] = radius;
    dr[0] = dr[1];
    dr[1] = dr[2];
    dr[2] = change;
    phi[0] = phi[1];
    phi[1] = phi[2];
    phi[2] = azimuth;
    // The start is no periapsis of its own: its left neighbour does not exist.
    const bool periapsis = count >= 2 && dr[1] < 0 && dr[2] >= 0;
    const bool apoapsis = count >= 2 && dr[1] > 0 && dr[2] <= 0;
    if (measurable && periapsis)
        notePeriapsis();
    if (!m_falseTurn && ((noPeriapsis && periapsis) || (noApoapsis && apoapsis)))
        m_falseTurn = r[1];
}

void OrbitObserver::classify()
{
    using RadialMotion::OrbitClass;
    // Any other class, such as a circle, leaves all three flags false.
    const OrbitClass kind = RadialMotion::classify(m_orbit).kind;
    measurable = kind == OrbitClass::Bound;
    noPeriapsis = kind == OrbitClass::Plunging;
    noApoapsis = kind == OrbitClass::Unbound;
}

void OrbitObserver::noteHorizon(double radius)
{
    if (m_horizonTau || !horizon || radius > *horizon)
        return;
    // tau already includes this step, so the step began at tau − dtau.
    m_horizonTau = crossingTau(tau - dtau, dtau, r[2], radius, *horizon);
    time = std::numeric_limits<double>::infinity();
}

double crossingTau(double before, double dtau, double outside, double inside, double horizon)
{
    // From 2.1 to 1.9 with the horizon at 2, the fraction is 0.5: a step of 0.5 from 10 crosses at
    // 10.25.
    const double fraction = outside > inside ? (outside - horizon) / (outside - inside) : 1;
    return before + dtau * std::clamp(fraction, 0.0, 1.0);
}

void OrbitObserver::notePeriapsis()
{
    // r[0] − r[2] = −(dr[1] + dr[2]) and the curvature r[0] − 2·r[1] + r[2] = dr[2] − dr[1], both
    // from the carried changes rather than from radii that have rounded them away.
    const double curvature = dr[2] - dr[1];
    // Changes of −3 and then 1 give a curvature of 4 and s = 2/8 = 0.25, a quarter step after the
    // middle point.
    const double s = curvature > 0 ? -(dr[1] + dr[2]) / (2 * curvature) : 0; // in steps from the middle
    const double at = phi[1] + s * (phi[2] - phi[0]) / 2 + s * s * (phi[2] - 2 * phi[1] + phi[0]) / 2;
    if (periapsisCount > 0)
        advance = std::abs(at - lastPeriapsisPhi) - 2 * std::numbers::pi;
    lastPeriapsisPhi = at;
    ++periapsisCount;
}
