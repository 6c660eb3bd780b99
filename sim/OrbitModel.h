#pragma once

#include "sim/Math.h"
#include "sim/Model.h"
#include "sim/OrbitStart.h"

#include <concepts>

// What distinguishes one geometry from another in the integrator: its radial acceleration
// d²r/dtau² and angular speed dphi/dtau for the conserved E and L, where its coordinates stop
// describing the particle, and how a start becomes E and L. Math holds the rest (the
// recurrence, the checks every model shares, the host) and steps with the model of its gr and a,
// chosen at every step.
//
// The three models as the integrator has always written them, term by term, so that every
// build rounds them the same way:
//
//   model          gr   a     radial acceleration d²r/dtau²                 angular speed dphi/dtau
//   Newtonian      0    0     −1/r² + L²/r³                                 L/r²
//   Schwarzschild  1    0     −1/r² + L²/r³ − 3·L²/r⁴                       L/r²
//   Kerr           any  ≠ 0   −1/r² + (a²·(1 − E²) + L²)/r³ − 3·(L − a·E)²/r⁴
//                                                           (2·E·a/r + L − 2·L/r) / (r² + a² − 2·r)
//
// The Kerr row has no gr term: the window keeps a at 0 whenever gr is 0.
//
// A model is a type with these operations, each a pure function of the simulation's constants;
// the integrator sees them whole (one per step, inlined), as its one code path always did. A
// fourth model is a new header under sim/models/ with such a type, a name in Model.h, and the
// line in withModel() below that pairs the two.
template <typename M>
concept OrbitModel = requires(const M& model, const Math& sim, double r)
{
    {
        model.radialAcceleration(sim, r)
        } -> std::same_as<double>;
    {
        model.angularSpeed(sim, r)
        } -> std::same_as<double>;
    // Whether a step to radius r has reached the horizon, past which the model's azimuth
    // diverges or runs backwards: the particle has left the part of the plane a picture shows.
    {
        model.reachesHorizon(sim, r)
        } -> std::same_as<bool>;
    // OmegaC, Omega, E² and L of the start at r0 with OmFrac.
    {
        model.start(sim)
        } -> std::same_as<StartValues>;
};

// OrbitStart.h's start rule, which every model of the table shares through gr and a.
inline StartValues sharedStart(const Math& sim) { return startValues(sim.r0, sim.OmFrac, sim.a, sim.gr); }
