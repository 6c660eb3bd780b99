#include "sim/RunFacts.h"

#include "sim/OrbitObserver.h"
#include "sim/RadialMotion.h"

#include <algorithm>

namespace {

std::optional<double> missedTurn(const OrbitPhysics::Orbit& orbit)
{
    const RadialMotion::Motion motion = RadialMotion::classify(orbit);
    if (!RadialMotion::neverReachesCentre(orbit, motion.kind))
        return std::nullopt;
    // Newton's unbound orbits turn at their start, the periapsis, and have no band.
    return motion.band ? static_cast<double>(1 / motion.band->ub) : orbit.r0;
}

// Where a bound run went beyond its exact turning points by more than the limit, if it did. The
// stepped orbit overshoots them by a little at every coarse step; a few per cent is an orbit of
// its own.
std::optional<RunFacts::Stray> strayed(const OrbitObserver& observer)
{
    const auto turns = OrbitPhysics::turningPoints(observer.orbit());
    if (!turns)
        return std::nullopt;
    const double below = (turns->periapsis - observer.smallestR()) / turns->periapsis;
    const double above = (observer.largestR() - turns->apoapsis) / turns->apoapsis;
    if (std::max(below, above) <= RunFacts::strayLimit)
        return std::nullopt;
    const double r = above > below ? observer.largestR() : observer.smallestR();
    return RunFacts::Stray{r, turns->periapsis, turns->apoapsis};
}

} // namespace

RunFacts runFacts(const Math& sim, const OrbitObserver* observer)
{
    RunFacts facts;
    facts.ended = sim.ended;
    facts.tau = sim.tau;
    if (!observer)
        return facts;
    facts.horizonTau = observer->horizonTau();
    const bool fellIn =
        sim.ended == Math::OrbitEnd::FellToCentre || sim.ended == Math::OrbitEnd::CrossedHorizon;
    // The step that reached the horizon was not stored, nor one so coarse that it leapt from
    // outside the horizon past the centre.
    if (fellIn && !facts.horizonTau && observer->hasHorizon())
        facts.horizonTau = crossingTau(sim.tau, sim.dtau, sim.rn, sim.rf, *observer->horizonRadius());
    if (fellIn)
        facts.missedTurn = missedTurn(observer->orbit());
    facts.falseTurn = observer->falseTurn();
    facts.strayed = strayed(*observer);
    return facts;
}
