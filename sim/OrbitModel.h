#pragma once

#include "sim/Math.h"
#include "sim/Model.h"
#include "sim/OrbitStart.h"

// What distinguishes one geometry from another in the integrator: its radial acceleration
// d²r/dtau² and angular speed dphi/dtau for the conserved E and L, where its coordinates stop
// describing the particle, and how a start becomes E and L. Math holds the rest (the
// recurrence, the checks every model shares, the host) and asks the model of its gr and a at
// every step.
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
// A fourth model is a new file under sim/models/ that implements this interface (its step
// through ModelStep below), a name in Model.h, and the line in orbitModel() that pairs the two.
class OrbitModel {
public:
    virtual ~OrbitModel() = default;

    // One step of Math's recurrence from the simulation's state, before Math checks it:
    //   change = dr + dtau²·(radial acceleration at rn),  rf = rn + change,
    //   dphi = dtau·(angular speed at (rf + rn)/2),
    // and whether rf has reached the horizon, past which the model's azimuth diverges or runs
    // backwards: the particle has left the part of the plane a picture shows.
    struct Step {
        double change;
        double rf;
        double dphi;
        bool reachesHorizon;
    };
    virtual Step step(const Math& sim) const = 0;
    // OmegaC, Omega, E² and L of the start at r0 with OmFrac; by default OrbitStart.h's rule,
    // which every model of the table shares through gr and a.
    virtual StartValues start(const Math& sim) const;
};

// The step of OrbitModel::step for a model that gives radialAcceleration(sim, r),
// angularSpeed(sim, r) and reachesHorizon(sim, r): one call a step, into formulas the compiler
// sees whole, as the integrator's one code path always was.
template <typename Formulas>
OrbitModel::Step ModelStep(const Formulas& model, const Math& sim)
{
    const double change = sim.dr + sim.dtau * sim.dtau * model.radialAcceleration(sim, sim.rn);
    const double rf = sim.rn + change;
    const double dphi = sim.dtau * model.angularSpeed(sim, 0.5 * (rf + sim.rn));
    return {change, rf, dphi, model.reachesHorizon(sim, rf)};
}

// The model that Model names.
const OrbitModel& orbitModel(Model model);
