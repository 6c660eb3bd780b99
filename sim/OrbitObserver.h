#pragma once

#include "sim/OrbitPhysics.h"

#include <cstdint>
#include <optional>

// Follows a run point by point and keeps what needs its history: the coordinate time t, the
// step at which the horizon was reached, the largest energy drift and the measured periapsis
// advance. Each point costs a few arithmetic operations and one energy, so a window can feed
// every point as it is stored (its AppendPoint) and read the results whenever it redraws.
//
// Coordinate time: each step adds dtau·dt/dtau at the step's midpoint radius r − dr/2, the
// radius at which the integrator takes the step's azimuth; for Newton t = tau. dt/dtau grows
// without bound at the outer horizon r₊: a far observer never sees the particle reach it. From
// the first stored radius r ≤ r₊ on, t is therefore +inf, and horizonTau() keeps the proper time
// of that step (the particle's own clock goes on: a Schwarzschild run continues inside).
//
// Energy drift: OrbitPhysics::energyDrift of every stored state; the largest magnitude is kept
// (one sample at the end can hide a peak at periapsis a thousand times larger). A state whose
// energy is not a finite number (a radius near 0) is left out.
//
// Measured advance: a periapsis is a stored radius reached by a step inwards (dr < 0) and left
// by one that is not (dr ≥ 0). The integrator carries dr by summing the accelerations, so its
// sign does not flicker with the radius's rounding however small the steps are; only starts of
// class Bound have periapses to measure (a circle's dr is rounding noise around 0). The parabola
// through the three (step, r) points, its curvature the change of dr, places the minimum between
// steps; the parabola through the three azimuths gives the azimuth there. The advance is
// |azimuth at the latest periapsis − azimuth at the one before| − 2pi, in radians; it converges
// to the exact advance at second order in dtau, as the integrator does.
//
// Usage, beside the module Math:
//   after a successful InitVals    observer.restart(OrbitPhysics::currentOrbit(sim), sim.dtau);
//   after each successful DoOne    observer.addPoint(sim.rn, sim.phi, sim.dr);
//   to show                        observer.t(), observer.measuredAdvance(), ...
// Where within a step of dtau from the proper time before, the radius passed horizon on its way
// from outside to inside, taking r linear in τ over the step: one crossing time for the note,
// the readouts and the summary, good to the step's second order.
double crossingTau(double before, double dtau, double outside, double inside, double horizon);

class OrbitObserver {
public:
    // A new run that starts at orbit.r0 with azimuth 0 and takes steps of dtau.
    void restart(const OrbitPhysics::Orbit& orbit, double dtau);
    // The run goes on from a nudge (Nudge.h) on orbit: E, L, the drift's reference and the class
    // are the new orbit's; t, the horizon and the largest drift so far go on; the advance is
    // measured anew, from the first two periapses after the push.
    void nudged(const OrbitPhysics::Orbit& orbit);
    // The point a step has just stored: its radius, accumulated azimuth, and the change of
    // radius the step made as the integrator carries it.
    void addPoint(double r, double phi, double dr);

    const OrbitPhysics::Orbit& orbit() const { return m_orbit; }
    double t() const { return time; }
    // The proper time of the latest point, summed step by step as Math sums it.
    double properTime() const { return tau; }
    // The proper time at which the run reached the outer horizon: within the step to the first
    // stored point at or inside it (crossingTau), 0 for a start there; none before it.
    std::optional<double> horizonTau() const { return m_horizonTau; }
    bool hasHorizon() const { return horizon.has_value(); }
    std::optional<double> horizonRadius() const { return horizon; }
    std::int64_t steps() const { return count; }
    std::int64_t periapses() const { return periapsisCount; }
    // None before the second periapsis.
    std::optional<double> measuredAdvance() const { return advance; }
    // The largest |energy drift| of the stored states; 0 before the first step.
    double largestDrift() const { return m_largestDrift; }
    // The first radius at which the run turned the way its exact orbit never does: a plunge that
    // turned outwards, an escape that turned back (a periapsis, an apoapsis of the stored steps,
    // as the advance finds them). None while the run has not.
    std::optional<double> falseTurn() const { return m_falseTurn; }
    // The smallest and largest radius stored since the start or the latest nudge.
    double smallestR() const { return m_smallestR; }
    double largestR() const { return m_largestR; }

private:
    void noteHorizon(double r);
    void notePeriapsis();
    void classify();

    OrbitPhysics::Orbit m_orbit;
    std::optional<double> horizon;
    double dtau = 0;
    double tau = 0;
    double time = 0;
    std::optional<double> m_horizonTau;
    double m_largestDrift = 0;
    std::int64_t count = 0;
    // The last three points, oldest first, and the changes of radius that led to them.
    double r[3] = {0, 0, 0};
    double dr[3] = {0, 0, 0};
    double phi[3] = {0, 0, 0};
    std::int64_t periapsisCount = 0;
    double lastPeriapsisPhi = 0;
    bool measurable = false; // the start is of class Bound
    std::optional<double> advance;
    // The exact orbit's turns that cannot come: no periapsis for a plunge, no apoapsis for an
    // unbound orbit.
    bool noPeriapsis = false;
    bool noApoapsis = false;
    std::optional<double> m_falseTurn;
    double m_smallestR = 0;
    double m_largestR = 0;
};
