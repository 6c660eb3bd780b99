#pragma once

#include "sim/Math.h"

#include <optional>

class OrbitObserver;

// How a run stands, in the terms its notes, readouts and summary use: the module's own end,
// made precise by what the start's exact orbit says about it.
struct RunFacts {
    Math::OrbitEnd ended = Math::OrbitEnd::None;
    double tau = 0;
    // The run reached the centre or the horizon although the exact orbit turns before either
    // (RadialMotion::neverReachesCentre), at this radius: its periapsis, or the circle a
    // separatrix whirls towards. The step was too coarse, not the physics.
    std::optional<double> missedTurn;
    // The proper time at which the run crossed the outer horizon, within the step that crossed
    // (crossingTau): the step to the first stored point inside (OrbitObserver) of a Schwarzschild
    // run, which goes on inside, 0 for a start there, or the step that ended a Kerr run there or
    // leapt from outside it past the centre. From then on a far observer's t is infinite.
    std::optional<double> horizonTau;
    // The run turned at this radius where its exact orbit never turns: a plunge that bounced back
    // out, an escape that came back (OrbitObserver::falseTurn). The step was too coarse.
    std::optional<double> falseTurn;
    // How far the run of a bound orbit went beyond its exact orbit's turning points, where it
    // went more than strayLimit of them beyond: its steps have taken it onto another orbit.
    struct Stray {
        double r;                   // the stored radius farthest beyond
        double periapsis, apoapsis; // the exact orbit's turning points
    };
    std::optional<Stray> strayed;
    static constexpr double strayLimit = 0.05;

    // The run reached where its exact orbit never goes, or went beyond its band: choose a smaller
    // step. The run may still go on.
    bool stepTooCoarse() const { return missedTurn || falseTurn || strayed; }
    // A spinning centre's prograde start below its inner horizon: there from τ = 0, and its
    // first step ends the run.
    bool startedInsideHorizon() const { return horizonTau == 0.0; }
};

// The facts of the run a simulation holds now, with the observer of its latest start; null when
// that start made no orbit.
RunFacts runFacts(const Math& sim, const OrbitObserver* observer);
