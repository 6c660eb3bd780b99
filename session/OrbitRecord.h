#pragma once

#include "io/TrajectoryCsv.h"
#include "sim/ClockHistory.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/Point.h"

#include <cstddef>
#include <vector>

class Math;

// What the window keeps of its runs besides the points: where each run begins in the trajectory
// (the plot's connecting lines must not join one run to the next), the orbit of the latest start,
// and what needs the whole history (coordinate time, measured periapsis advance).
//
// Fed by the window beside its simulation sim:
//   before each InitVals     beginRun(sim, index its start point will have)
//   after it                 startObserving(sim)
//   each stored point        stored(sim.rn, sim.phi, sim.dr)
//   a nudge was made         nudged(sim, fraction, the orbit it gave)
//   the points were emptied  cleared(), or after a Reset's new start resetToStart()
class OrbitRecord {
public:
    using RunSpan = TrajectoryCsv::RunSpan;

    void beginRun(const Math& sim, std::size_t firstIndex);
    void startObserving(const Math& sim);
    void stored(double r, double phi, double dr);
    void cleared();
    // The particle was pushed (Nudging::push) after the latest stored step: the run goes on
    // from orbit, and every span of the run from here on replays the push.
    void nudged(const Math& sim, double fraction, const OrbitPhysics::Orbit& orbit);
    // Like cleared, right after a start whose point has left the points but stays on the plot:
    // the run's rows still begin with its start.
    void resetToStart();

    // The latest start fixed E and L: the derived physics means something.
    bool hasOrbit() const { return m_hasOrbit; }
    const OrbitPhysics::Orbit& orbit() const { return m_orbit; }
    const OrbitObserver& observer() const { return m_observer; }
    // The latest run's proper and coordinate times and radii, sampled from its start, for the
    // plot of the two clocks; empty when the latest start made no orbit.
    const ClockHistory& clocks() const { return m_clocks; }
    // Index of each run's first point, increasing.
    const std::vector<std::size_t>& runStarts() const { return m_runStarts; }
    // Whether the next stored point is the start of a run, not one of its steps.
    bool atRunStart() const { return m_nextStep == 0; }
    // Whether the point at index begins a run (and so has no line to the point before it).
    bool startsRun(std::size_t index) const;
    // Which steps of which runs the points hold, in order: what an export writes for them.
    const std::vector<RunSpan>& spans() const { return m_spans; }
    // The parameters of the latest start.
    const OrbitStart& runStart() const { return m_runStart; }
    // The nudges of the latest run, in order.
    const std::vector<Nudge>& runNudges() const { return m_runNudges; }
    // Where the particle was when each nudge of the points' runs pushed it, in order; and those
    // of the latest run, the only ones a restart leaves on the picture until a full redraw.
    const std::vector<Point>& nudgedAt() const { return m_nudgedAt; }
    std::vector<Point> runNudgedAt() const;

private:
    std::vector<std::size_t> m_runStarts;
    std::vector<RunSpan> m_spans;
    OrbitStart m_runStart;          // the parameters of the latest start, as InitVals took them
    std::vector<Nudge> m_runNudges; // the latest run's nudges
    std::vector<Point> m_nudgedAt;
    std::size_t m_runNudgedFrom = 0; // the latest run's first in m_nudgedAt
    std::int64_t m_nextStep = 0;     // the number the run's next stored point will have
    bool m_spanOpen = false;         // the last span takes the run's next point
    OrbitPhysics::Orbit m_orbit;
    OrbitObserver m_observer;
    ClockHistory m_clocks;
    bool m_hasOrbit = false;
};
