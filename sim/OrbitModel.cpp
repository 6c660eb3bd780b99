/*
 * Computes a run's start values from its own constants through the shared rule, and resolves a
 * Model value to its object.
 */
#include "sim/OrbitModel.h"

#include "sim/models/Models.h"

StartValues OrbitModel::start(const Math& sim) const
{
    return startValues(sim.r0, sim.OmFrac, sim.a, sim.gr);
}

const OrbitModel& orbitModel(Model model)
{
    switch (model) {
    case Model::Newton: return Models::newton();
    case Model::Schwarzschild: return Models::schwarzschild();
    case Model::Kerr: break;
    }
    return Models::kerr();
}
