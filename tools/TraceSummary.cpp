/*
 * Turns the end state of one run into a JSON object, written key by key straight to the stream.
 * The closing r, tau and phi come from sim, the orbit and its drift from the observer, and the way
 * the run ended from the facts. The run must be over and sim must still hold its last step, as
 * nothing here is integrated again. Missing values travel as empty optionals or an empty
 * JsonNumber and end up as null, so the keys are the same for every run.
 */
#include "tools/TraceSummary.h"

#include "sim/FallTime.h"
#include "sim/Math.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/RadialMotion.h"
#include "sim/RunFacts.h"
#include "sim/SpecialRadii.h"
#include "tools/TraceNumber.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

const char* modelName(Model model)
{
    // Kerr leaves the switch for the last return, which gives every path a value.
    switch (model) {
    case Model::Newton: return "newton";
    case Model::Schwarzschild: return "schwarzschild";
    case Model::Kerr: break;
    }
    return "kerr";
}

// The first match wins, so the order matters: a run whose steps were too coarse may also have
// sim.ended set to CrossedHorizon, and must not be reported as a real fall.
const char* endName(const Math& sim, const StartCheck& check, const RunFacts& facts, bool turnCapped)
{
    if (turnCapped)
        return "turn cap";
    if (facts.stepTooCoarse())
        return "step too coarse";
    // A problem not listed here falls through to the way the run itself ended.
    switch (check.problem) {
    case StartProblem::NoCircularOrbit: return "no circular orbit";
    case StartProblem::NoRealEnergy: return "no real energy";
    case StartProblem::NotFinite: return "not finite";
    case StartProblem::InsideHorizon: return "inside the horizon";
    case StartProblem::BelowPotential: return "below the potential";
    default: break;
    }
    switch (sim.ended) {
    case Math::OrbitEnd::FellToCentre: return "fell to the centre";
    case Math::OrbitEnd::CrossedHorizon: return "crossed the horizon";
    case Math::OrbitEnd::NotFinite: return "not finite";
    default: break;
    }
    return "completed";
}

// An empty value stays empty and is written as null; 0.1 radians become about 5.73 degrees.
std::optional<double> inDegrees(std::optional<double> radians)
{
    if (radians)
        return *radians * degreesPerRadian;
    return std::nullopt;
}

// {"prograde": r, "retrograde": r} or null, for a radius that depends on the direction.
template <typename Radius>
void writeDirections(std::ostream& out, Model model, Radius radius)
{
    // Returns before radius is called, so the callers' Kerr formulas are not evaluated for Newton.
    if (model == Model::Newton) {
        out << "null";
        return;
    }
    out << "{\"prograde\": " << JsonNumber{radius(Direction::Prograde)}
        << ", \"retrograde\": " << JsonNumber{radius(Direction::Retrograde)} << '}';
}

} // namespace

void writeSummary(std::ostream& out, const Math& sim, const StartCheck& check, const OrbitObserver& observer,
                  const RunFacts& facts, bool turnCapped)
{
    // After a failed start the orbit comes from sim instead, because the model, the horizon and
    // the direction radii are still written.
    const bool started = check.ok();
    // The observer's orbit is the run's latest: a nudge has changed E and the class.
    const OrbitPhysics::Orbit orbit = started ? observer.orbit() : OrbitPhysics::currentOrbit(sim);
    // Tests the start, not the value: after a failed start even a finite number becomes null.
    const auto known = [started](double value) { return started ? JsonNumber{value} : JsonNumber{}; };
    const double a = sim.a;
    const auto turns = started ? OrbitPhysics::turningPoints(orbit) : std::nullopt;

    out << "{\n  \"model\": \"" << modelName(orbit.model) << "\",\n"
        << "  \"E\": " << known(OrbitPhysics::orbitEnergy(orbit)) << ",\n"
        << "  \"L\": " << known(sim.L) << ",\n"
        << "  \"dtau\": " << known(sim.dtau) << ",\n"
        << "  \"horizon\": " << JsonNumber{SpecialRadii::horizon(orbit.model, a)} << ",\n"
        << "  \"isco\": ";
    // Both radii depend on the spin alone, so they need no successful start.
    writeDirections(out, orbit.model, [a](Direction d) { return SpecialRadii::isco(a, d); });
    out << ",\n  \"photon_orbit\": ";
    writeDirections(out, orbit.model, [a](Direction d) { return SpecialRadii::photonOrbit(a, d); });
    out << ",\n  \"orbit\": ";
    if (started)
        out << '"' << RadialMotion::className(RadialMotion::classify(orbit).kind) << '"';
    else
        out << "null";
    out << ",\n  \"turning_points\": ";
    if (turns)
        out << '[' << JsonNumber{turns->periapsis} << ", " << JsonNumber{turns->apoapsis} << ']';
    else
        out << "null";
    // Also guards the dereference of turns below: an exact advance exists only for bound and
    // stable circular orbits, which have turning points.
    const std::optional<double> exact = started ? OrbitPhysics::exactAdvance(orbit) : std::nullopt;
    // p, e and the weak field's advance belong to the orbits whose exact advance is defined.
    const auto shape = exact ? std::optional(OrbitPhysics::shapeOf(*turns)) : std::nullopt;
    // Once horizonTau is set, t is null while tau keeps its number. The radius r is written even
    // after a failed start, unlike tau and phi. The final drift is measured against the latest
    // orbit, so the energy a nudge adds does not count as drift.
    out << ",\n  \"p\": " << JsonNumber{shape ? std::optional(shape->p) : std::nullopt} << ",\n"
        << "  \"e\": " << JsonNumber{shape ? std::optional(shape->e) : std::nullopt} << ",\n"
        << "  \"precession_exact_deg\": " << JsonNumber{inDegrees(exact)} << ",\n"
        << "  \"precession_weak_field_deg\": "
        << JsonNumber{shape ? inDegrees(OrbitPhysics::weakFieldAdvance(orbit, shape->p)) : std::nullopt}
        << ",\n"
        << "  \"precession_measured_deg\": " << JsonNumber{inDegrees(observer.measuredAdvance())} << ",\n"
        << "  \"steps\": " << observer.steps() << ",\n"
        << "  \"tau\": " << known(sim.tau) << ",\n"
        << "  \"t\": " << (facts.horizonTau ? JsonNumber{} : known(observer.t())) << ",\n"
        << "  \"horizon_tau\": " << JsonNumber{facts.horizonTau} << ",\n"
        << "  \"horizon_tau_exact\": " << JsonNumber{started ? FallTime::toHorizon(orbit) : std::nullopt}
        << ",\n"
        << "  \"r\": " << JsonNumber{sim.rn} << ",\n"
        << "  \"phi\": " << known(sim.phi) << ",\n"
        << "  \"energy_drift\": " << known(OrbitPhysics::energyDrift(orbit, sim.rn, sim.dr, sim.dtau))
        << ",\n"
        << "  \"energy_drift_max\": " << known(observer.largestDrift()) << ",\n"
        << "  \"ended\": \"" << endName(sim, check, facts, turnCapped) << "\"\n}\n";
}
