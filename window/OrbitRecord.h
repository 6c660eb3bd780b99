#pragma once

#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"

#include <cstddef>
#include <vector>

// What the window keeps of its runs besides the points: where each run begins in the trajectory
// (the plot's connecting lines must not join one run to the next), the orbit of the latest start,
// and what needs the whole history (coordinate time, measured periapsis advance).
//
// Fed by the window beside the module Math:
//   before each InitVals     beginRun(index its start point will have)
//   after it                 startObserving()
//   each stored point        stored(Math::rn, Math::phi)
//   the points were emptied  cleared()
class OrbitRecord {
public:
    void beginRun(std::size_t firstIndex);
    void startObserving();
    void stored(double r, double phi);
    void cleared();

    // The latest start fixed E and L: the derived physics means something.
    bool hasOrbit() const { return m_hasOrbit; }
    const OrbitPhysics::Orbit& orbit() const { return m_orbit; }
    const OrbitObserver& observer() const { return m_observer; }
    // Index of each run's first point, increasing.
    const std::vector<std::size_t>& runStarts() const { return m_runStarts; }
    // Whether the point at index begins a run (and so has no line to the point before it).
    bool startsRun(std::size_t index) const;

private:
    std::vector<std::size_t> m_runStarts;
    OrbitPhysics::Orbit m_orbit;
    OrbitObserver m_observer;
    bool m_hasOrbit = false;
};
