#pragma once

#include "sim/OrbitPhysics.h"

#include <cstdint>
#include <optional>

// Follows a run point by point and keeps what needs its history: the coordinate time t and the
// measured periapsis advance. Each point costs a few arithmetic operations, so a window can
// feed every point as it is stored (its AppendPoint) and read the results whenever it
// redraws.
//
// Coordinate time: each step adds dtau·dt/dtau at the step's midpoint radius (rp + rn)/2, the
// radius at which the integrator takes the step's azimuth; for Newton t = tau.
//
// Measured advance: a periapsis is a stored radius smaller than the one before and no larger
// than the one after. An orbit whose turning points lie within 1e-6 (relative) of each other
// is a circle to this measure, and rounding would make periapses of its noise: it has none. The parabola through the three (step, r) points places its minimum
// between steps; the parabola through the three azimuths gives the azimuth there. The advance
// is |azimuth at the latest periapsis − azimuth at the one before| − 2pi, in radians; it
// converges to the exact advance at second order in dtau, as the integrator does.
//
// Usage, beside the module Math:
//   after a successful InitVals    observer.restart(OrbitPhysics::currentOrbit(), Math::dtau);
//   after each successful DoOne    observer.addPoint(Math::rn, Math::phi);
//   to show                        observer.t(), observer.measuredAdvance()
class OrbitObserver {
public:
    // A new run that starts at orbit.r0 with azimuth 0 and takes steps of dtau.
    void restart(const OrbitPhysics::Orbit& orbit, double dtau);
    // The point a step has just stored: its radius and accumulated azimuth.
    void addPoint(double r, double phi);

    double t() const { return time; }
    std::int64_t steps() const { return count; }
    std::int64_t periapses() const { return periapsisCount; }
    // None before the second periapsis.
    std::optional<double> measuredAdvance() const { return advance; }

private:
    void notePeriapsis();

    OrbitPhysics::Orbit orbit;
    double dtau = 0;
    double time = 0;
    std::int64_t count = 0;
    // The last three points, oldest first.
    double r[3] = {0, 0, 0};
    double phi[3] = {0, 0, 0};
    std::int64_t periapsisCount = 0;
    double lastPeriapsisPhi = 0;
    bool measurable = false;  // the orbit has distinct turning points
    std::optional<double> advance;
};
