/*
 * Keeps the bookkeeping of runs in step with the stored points. A run begins with beginRun, which
 * sets its step number to 0; the start's point then arrives through stored, and startObserving
 * sets up the observer and the clocks that later steps feed. Spans tie stretches of points to step
 * numbers of a run, and m_spanOpen says whether the next point extends the last one.
 */
#include "session/OrbitRecord.h"

#include "sim/Math.h"

#include <algorithm>
#include <cmath>

void OrbitRecord::beginRun(const Math& sim, std::size_t firstIndex)
{
    // A start that stored nothing (no circular orbit) leaves its index to the next one.
    if (m_runStarts.empty() || m_runStarts.back() != firstIndex)
        m_runStarts.push_back(firstIndex);
    m_runStart = sim.CurrentStart();
    m_runNudges.clear();
    m_runNudgedFrom = m_nudgedAt.size();
    m_nextStep = 0;
    m_spanOpen = false;
}

void OrbitRecord::startObserving(const Math& sim)
{
    using OrbitEnd = Math::OrbitEnd;
    // Only these endings leave E, L and dtau without meaning; any other start ran.
    m_hasOrbit = sim.ended != OrbitEnd::NoCircularOrbit && sim.ended != OrbitEnd::NoRealEnergy
                 && sim.ended != OrbitEnd::CannotStart;
    // Emptied before the early return, so that a start without an orbit does not leave the
    // previous run's clocks behind.
    m_clocks = ClockHistory();
    if (!m_hasOrbit)
        return;
    m_orbit = OrbitPhysics::currentOrbit(sim);
    m_observer.restart(m_orbit, sim.dtau);
    m_clocks.restart({0, m_observer.t(), m_orbit.r0});
}

void OrbitRecord::stored(double r, double phi, double dr)
{
    // A run that goes on after cleared opens a new span at its current step, say 500, with a copy
    // of the nudges so far, since replaying it needs the earlier pushes too.
    if (m_spanOpen)
        ++m_spans.back().count;
    else
        m_spans.push_back({m_runStart, m_nextStep, 1, m_runNudges});
    m_spanOpen = true;
    const bool step = m_nextStep > 0; // the start's point comes before startObserving
    ++m_nextStep;
    if (m_hasOrbit && step) {
        m_observer.addPoint(r, phi, dr);
        m_clocks.add({m_observer.properTime(), m_observer.t(), r});
    }
}

void OrbitRecord::nudged(const Math& sim, double fraction, const OrbitPhysics::Orbit& orbit)
{
    // The push belongs to the step already stored: with steps 0 to 7 stored, m_nextStep is 8 and
    // the nudge names step 7.
    const Nudge nudge{m_nextStep - 1, fraction};
    m_runNudges.push_back(nudge);
    if (m_spanOpen)
        m_spans.back().nudges.push_back(nudge);
    m_nudgedAt.emplace_back(sim.rn * std::cos(sim.phi), sim.rn * std::sin(sim.phi));
    m_orbit = orbit;
    m_observer.nudged(orbit);
}

void OrbitRecord::cleared()
{
    // Index 0 is entered ahead of its point; a beginRun at index 0 then finds it and adds no
    // duplicate. m_nextStep stays, so a continuing run keeps its step numbers.
    m_runStarts.assign(1, 0);
    m_spans.clear();
    m_nudgedAt.clear();
    m_runNudgedFrom = 0;
    m_spanOpen = false;
}

void OrbitRecord::resetToStart()
{
    const bool started = m_nextStep > 0;
    cleared();
    if (started) {
        m_spans.push_back({m_runStart, 0, m_nextStep, m_runNudges});
        m_spanOpen = true;
    }
}

std::vector<Point> OrbitRecord::runNudgedAt() const
{
    return {m_nudgedAt.begin() + std::ptrdiff_t(m_runNudgedFrom), m_nudgedAt.end()};
}

bool OrbitRecord::startsRun(std::size_t index) const
{
    // The binary search relies on the indices being in increasing order.
    return std::binary_search(m_runStarts.begin(), m_runStarts.end(), index);
}
