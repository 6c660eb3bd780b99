/*
 * Checks a start, solves it into an inclined orbit and samples that orbit at equal steps of Mino
 * time. begin returns every refusal before it touches a member, then sets the orbit, step length,
 * measuring and points together. step carries them on in lockstep, so each state goes to both the
 * measuring and the points, which number one more than the steps.
 */
#include "session/Orbit3DRun.h"

#include <cmath>
#include <cstdio>

namespace {

std::string text(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// The shape's orbit, or a sentence saying which value is wrong or where the separatrix lies.
Result<InclinedKerr::Orbit> orbitOfShape(const Orbit3DRun::Start& s)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too; the
    // tests below do the same.
    if (!(s.a >= 0 && s.a <= 1))
        return Failure{"The spin a must be from 0 to 1."};
    if (!(s.p > 0 && s.p <= 1e6))
        return Failure{"The semi-latus rectum p must be above 0 and at most 1e6."};
    if (!(s.e >= 0 && s.e < 1))
        return Failure{"The eccentricity e must be from 0 to below 1."};
    if (!(s.x >= -1 && s.x <= 1))
        return Failure{"The inclination x = cos θ_inc must be from -1 to 1."};
    const InclinedKerr::Solved solved = InclinedKerr::solve({s.a, s.p, s.e, s.x});
    if (!solved.orbit)
        return Failure{"No stable bound orbit at p = " + text(s.p) + ", e = " + text(s.e)
                       + ", x = " + text(s.x) + " around a = " + text(s.a)
                       + ": the separatrix is at p = " + text(InclinedKerr::separatrix(s.a, s.e, s.x)) + "."};
    return *solved.orbit;
}

} // namespace

Result<void> Orbit3DRun::begin(const Start& start)
{
    InclinedKerr::Orbit orbit;
    double startAngle = 0;
    if (start.byShape) {
        Result<InclinedKerr::Orbit> shaped = orbitOfShape(start);
        if (!shaped.ok())
            return Failure{shaped.message()};
        orbit = shaped.value();
    } else {
        if (!(start.a >= 0 && start.a <= 1))
            return Failure{"The spin a must be from 0 to 1."};
        const InclinedStart::Started started =
            InclinedStart::fromStart(OrbitStart{start.r0, start.omFrac, start.a}, start.inclinationDeg);
        if (!started.orbit)
            return Failure{started.message};
        orbit = *started.orbit;
        startAngle = started.startAngle;
    }
    m_start = start;
    m_orbit.emplace(orbit, InclinedOrbit::defaultTolerance, startAngle);
    // Copied before the first at() call, since a replay has to ask its own orbit for λ from 0 up.
    m_fresh = m_orbit;
    m_frequencies = InclinedFrequencies::of(orbit);
    m_lambdaStep = m_frequencies.minoRadialPeriod / double(stepsPerOrbit);
    m_steps = 0;
    m_state = m_orbit->at(0);
    m_measuring.emplace(orbit);
    m_measuring->add(m_state);
    m_points.clear();
    m_points.push_back(cartesian(m_state));
    return {};
}

std::int64_t Orbit3DRun::step(std::int64_t steps)
{
    if (!m_orbit)
        return 0;
    std::int64_t made = 0;
    // The start takes one place, so a run fills up after 4,999,999 steps; the return value is then
    // below the steps asked for.
    for (; made < steps && !full(); ++made) {
        ++m_steps;
        // Multiplied out from the step count, not summed, so that rounding does not build up and
        // Replay::at, forming the same product, gets the same λ.
        m_state = m_orbit->at(double(m_steps) * m_lambdaStep);
        m_measuring->add(m_state);
        m_points.push_back(cartesian(m_state));
    }
    return made;
}
