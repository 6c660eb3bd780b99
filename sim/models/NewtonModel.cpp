#include "sim/models/Models.h"

namespace {

// Newton's gravity: the centrifugal term and nothing more; no horizon.
class NewtonModel final : public OrbitModel {
public:
    double radialAcceleration(const Math& sim, double r) const override
    {
        return Models::sphericalAcceleration(sim.L, 0, r);
    }
    double angularSpeed(const Math& sim, double r) const override { return sim.L / (r * r); }
};

} // namespace

const OrbitModel& Models::newton()
{
    static const NewtonModel model;
    return model;
}
