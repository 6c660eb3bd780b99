#pragma once

#include "sim/OrbitModel.h"
#include "sim/SpecialRadii.h"

// The equatorial plane of a spinning centre (Boyer–Lindquist coordinates): the spin enters the
// acceleration through a²·(1 − E²) and (L − a·E), and drags the azimuth.
struct KerrModel {
    double radialAcceleration(const Math& sim, double r) const
    {
        const double a = sim.a;
        const double E = sim.E;
        const double L = sim.L;
        const double r2 = r * r;
        const double r3 = r2 * r;
        const double r4 = r2 * r2;
        return -1 / r2 + (a * a * (1 - E * E) + L * L) / r3 - 3 * (L - a * E) * (L - a * E) / r4;
    }
    double angularSpeed(const Math& sim, double r) const
    {
        const double a = sim.a;
        return (2 * sim.E * a / r + sim.L - 2 * sim.L / r) / (r * r + a * a - 2 * r);
    }
    // In these coordinates the azimuth diverges at the outer horizon and runs backwards inside.
    bool reachesHorizon(const Math& sim, double r) const { return r <= SpecialRadii::horizon(sim.a); }
    StartValues start(const Math& sim) const { return sharedStart(sim); }
};
static_assert(OrbitModel<KerrModel>);
