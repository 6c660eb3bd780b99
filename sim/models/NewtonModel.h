#pragma once

#include "sim/models/SphericalAcceleration.h"

// Newton's gravity: the centrifugal term and nothing more; no horizon.
struct NewtonModel {
    double radialAcceleration(const Math& sim, double r) const { return sphericalAcceleration(sim.L, 0, r); }
    double angularSpeed(const Math& sim, double r) const { return sim.L / (r * r); }
    bool reachesHorizon(const Math&, double) const { return false; }
    StartValues start(const Math& sim) const { return sharedStart(sim); }
};
static_assert(OrbitModel<NewtonModel>);
