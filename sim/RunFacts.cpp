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

RunFacts runFacts(const Math& sim, const OrbitObserver* observer)
{
    RunFacts facts{sim.ended, sim.tau, std::nullopt, std::nullopt};
    if (!observer)
        return facts;
    facts.horizonTau = observer->horizonTau();
    const bool fellIn =
        sim.ended == Math::OrbitEnd::FellToCentre || sim.ended == Math::OrbitEnd::CrossedHorizon;
    // The step that reached the horizon was not stored, nor one so coarse that it leapt from
    // outside the horizon past the centre.
    if (fellIn && !facts.horizonTau && observer->hasHorizon())
        facts.horizonTau = sim.tau + sim.dtau;
    if (fellIn)
        facts.missedTurn = missedTurn(observer->orbit());
    facts.falseTurn = observer->falseTurn();
    const RadialMotion::OrbitClass kind = RadialMotion::classify(observer->orbit()).kind;
    const bool stays =
        kind == RadialMotion::OrbitClass::Bound || kind == RadialMotion::OrbitClass::StableCircular;
    if (stays && observer->largestDrift() > RunFacts::maxDrift)
        facts.excessDrift = observer->largestDrift();
    return facts;
}
