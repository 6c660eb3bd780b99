/*
 * Gives out Newtonian gravity behind the OrbitModel interface as one shared constant object, whose
 * formulas take the orbit's L from the Math passed in.
 */
#include "sim/models/Models.h"

namespace {

// Newton's gravity: the centrifugal term and nothing more; no horizon.
class NewtonModel final : public OrbitModel {
public:
    Step step(const Math& sim) const override { return ModelStep(*this, sim); }

    double radialAcceleration(const Math& sim, double r) const
    {
        // With g = 0, L = 4 and r = 16 this gives −1/256 + 16/4096 = 0, a circular orbit.
        return Models::sphericalAcceleration(sim.L, 0, r);
    }
    double angularSpeed(const Math& sim, double r) const { return sim.L / (r * r); }
    bool reachesHorizon(const Math&, double) const { return false; }
};

// Initialized at compile time, so newton() can be called even during other files' static
// initialization.
constinit const NewtonModel theNewtonModel;

} // namespace

const OrbitModel& Models::newton() { return theNewtonModel; }
