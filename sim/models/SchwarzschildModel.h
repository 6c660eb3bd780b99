#pragma once

#include "sim/models/SphericalAcceleration.h"

// A centre without spin in general relativity: Newton's acceleration and the −3·L²/r⁴ that
// makes orbits precess and lets them plunge. In Schwarzschild coordinates the particle goes on
// inside the horizon r = 2 to the centre, so the model has no horizon check.
struct SchwarzschildModel {
    double radialAcceleration(const Math& sim, double r) const
    {
        return sphericalAcceleration(sim.L, static_cast<double>(sim.gr), r);
    }
    double angularSpeed(const Math& sim, double r) const { return sim.L / (r * r); }
    bool reachesHorizon(const Math&, double) const { return false; }
    StartValues start(const Math& sim) const { return sharedStart(sim); }
};
static_assert(OrbitModel<SchwarzschildModel>);
