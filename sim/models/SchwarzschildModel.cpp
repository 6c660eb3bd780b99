#include "sim/models/Models.h"

namespace {

// A centre without spin in general relativity: Newton's acceleration and the −3·L²/r⁴ that
// makes orbits precess and lets them plunge. In Schwarzschild coordinates the particle goes on
// inside the horizon r = 2 to the centre, so the model has no horizon check.
class SchwarzschildModel final : public OrbitModel {
public:
    Step step(const Math& sim) const override { return ModelStep(*this, sim); }

    double radialAcceleration(const Math& sim, double r) const
    {
        return Models::sphericalAcceleration(sim.L, static_cast<double>(sim.gr), r);
    }
    double angularSpeed(const Math& sim, double r) const { return sim.L / (r * r); }
    bool reachesHorizon(const Math&, double) const { return false; }
};

constinit const SchwarzschildModel theSchwarzschildModel;

} // namespace

double Models::sphericalAcceleration(double L, double g, double r)
{
    const double r2 = r * r;
    const double r3 = r2 * r;
    const double r4 = r2 * r2;
    return -1 / r2 + L * L / r3 - 3 * g * L * L / r4;
}

const OrbitModel& Models::schwarzschild() { return theSchwarzschildModel; }
