#pragma once

#include "io/Result.h"
#include "sim/InclinedFrequencies.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"
#include "sim/InclinedStart.h"
#include "sim/MeasuredFrequencies.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the 3-D Orbit window runs, without Qt: an inclined orbit begun from a shape (p, e, x) or
// from a tilted start (r0, the angular-speed fraction, the inclination), stepped in Mino time at
// stepsPerOrbit steps a radial period, and the picture's x, y, z of every step, the start first.
class Orbit3DRun {
public:
    // A start as the window's form gives it: by shape, or by a start tilted out of the plane.
    struct Start {
        bool byShape = true;
        double a = 0.9;
        double p = 10, e = 0.2, x = 0.5;                   // by shape, x = cos θ_inc
        double r0 = 15, omFrac = 0.9, inclinationDeg = 30; // by a tilted start
    };
    static constexpr std::int64_t stepsPerOrbit = 100;
    // What the trajectory holds at most (24 bytes a point): beyond it the run stops.
    static constexpr std::size_t maxPoints = 5'000'000;

    // Begins the start's orbit, forgetting the one before, or says why it has none; a refused
    // start leaves the run as it was.
    Result<void> begin(const Start& start);
    bool running() const { return m_orbit.has_value(); }

    // Steps on, at most up to maxPoints points; returns the steps made.
    std::int64_t step(std::int64_t steps);
    bool full() const { return m_points.size() >= maxPoints; }

    const Start& start() const { return m_start; }
    const std::vector<Cartesian>& points() const { return m_points; }
    // Valid while running.
    const InclinedKerr::Orbit& orbit() const { return m_orbit->orbit(); }
    const InclinedFrequencies::Frequencies& frequencies() const { return m_frequencies; }
    // The frequencies and the nodal precession as the run's own steps show them so far.
    MeasuredFrequencies::Measured measured() const { return m_measuring->measured(); }
    const InclinedOrbit::State& state() const { return m_state; }
    std::int64_t steps() const { return m_steps; }

    // What makes the run's states again, to the bit, in an orbit of their own (an export's, while
    // the run goes on): the same orbit from the same radial angle, asked for the same λ in turn.
    // Valid while running.
    class Replay {
    public:
        std::int64_t steps() const { return m_steps; } // the run's steps when it was made
        // The state after step (0: the start), steps asked for from 0 up, one after another.
        InclinedOrbit::State at(std::int64_t step) { return m_orbit.at(double(step) * m_lambdaStep); }

    private:
        friend class Orbit3DRun;
        Replay(const InclinedOrbit& orbit, double lambdaStep, std::int64_t steps)
            : m_orbit(orbit),
              m_lambdaStep(lambdaStep),
              m_steps(steps)
        {
        }
        InclinedOrbit m_orbit;
        double m_lambdaStep;
        std::int64_t m_steps;
    };
    Replay replay() const { return {m_fresh.value(), m_lambdaStep, m_steps}; }

private:
    Start m_start;
    std::optional<InclinedOrbit> m_orbit;
    std::optional<InclinedOrbit> m_fresh; // the orbit as it began, for replays
    InclinedFrequencies::Frequencies m_frequencies{};
    std::optional<MeasuredFrequencies> m_measuring;
    InclinedOrbit::State m_state{};
    double m_lambdaStep = 0;
    std::int64_t m_steps = 0;
    std::vector<Cartesian> m_points;
};
