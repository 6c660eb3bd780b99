#include "sim/RunFacts.h"

#include "sim/OrbitObserver.h"
#include "sim/RadialMotion.h"

namespace {

std::optional<double> missedTurn(const OrbitPhysics::Orbit& orbit)
{
    const RadialMotion::Motion motion = RadialMotion::classify(orbit);
    if (!RadialMotion::neverReachesCentre(orbit, motion.kind))
        return std::nullopt;
    // Newton's unbound orbits turn at their start, the periapsis, and have no band.
    return motion.band ? static_cast<double>(1 / motion.band->ub) : orbit.r0;
}

} // namespace

RunFacts runFacts(const OrbitObserver* observer)
{
    RunFacts facts{Math::ended, Math::tau, std::nullopt, std::nullopt};
    if (!observer)
        return facts;
    facts.horizonTau = observer->horizonTau();
    const bool fellIn =
        Math::ended == Math::OrbitEnd::FellToCentre || Math::ended == Math::OrbitEnd::CrossedHorizon;
    // The step that reached the horizon was not stored, nor one so coarse that it leapt from
    // outside the horizon past the centre.
    if (fellIn && !facts.horizonTau && observer->hasHorizon())
        facts.horizonTau = Math::tau + Math::dtau;
    if (fellIn)
        facts.missedTurn = missedTurn(observer->orbit());
    return facts;
}
