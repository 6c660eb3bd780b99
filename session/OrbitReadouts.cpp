#include "session/OrbitReadouts.h"

#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "session/KeptOrbits.h"
#include "session/OrbitRecord.h"
#include "sim/FallTime.h"
#include "sim/Math.h"
#include "sim/RadialMotion.h"
#include "sim/RunFacts.h"
#include "sim/SpecialRadii.h"

#include <cmath>
#include <numbers>
#include <optional>

// The texts are gathered under the context OrbitReadouts: lupdate takes a free function's
// context from the namespace round its tr() call.
namespace OrbitReadouts {
namespace {

// Unqualified: lupdate would take a function returning std::string for a member of std and
// gather the texts in it under that context.
using std::string;

string tr(const char* text) { return translate("OrbitReadouts", text); }

constexpr int digits = 7;

// Made when the rows are, so that it is in the language installed then.
string noOrbit() { return tr("none: the start made no orbit"); }

string number(double v) { return Printed(v, 'g', digits); }

string degrees(double radians) { return Printed(radians * 180 / std::numbers::pi, 'g', digits) + "°"; }

// The models carry their discoverers' names, the same in every language.
string modelText(Model model, double a)
{
    switch (model) {
    case Model::Newton: return "Newton";
    case Model::Schwarzschild: return "Schwarzschild";
    case Model::Kerr: return "Kerr, a = " + number(a);
    }
    return {};
}

string endText(const RunFacts& facts)
{
    using OrbitEnd = Math::OrbitEnd;
    if (facts.missedTurn)
        return fillIn(tr("ended: step too coarse (the exact orbit turns at r = %1)"),
                      {Printed(*facts.missedTurn, 'g', 4)});
    if (facts.falseTurn)
        return fillIn(tr("step too coarse: the run turned at r = %1, where the exact orbit never turns"),
                      {Printed(*facts.falseTurn, 'g', 4)});
    if (facts.strayed)
        return fillIn(tr("step too coarse: the run reached r = %1, beyond the exact orbit's %2 to %3"),
                      {Printed(facts.strayed->r, 'g', 4), Printed(facts.strayed->periapsis, 'g', 4),
                       Printed(facts.strayed->apoapsis, 'g', 4)});
    switch (facts.ended) {
    case OrbitEnd::None: return tr("not ended"); // whether or not it is stepping now
    case OrbitEnd::FellToCentre: return tr("ended: fell to the centre");
    case OrbitEnd::CrossedHorizon:
        return facts.startedInsideHorizon() ? tr("ended: started inside the horizon")
                                            : tr("ended: crossed the horizon");
    case OrbitEnd::NoCircularOrbit: return tr("not started: no circular orbit at r0");
    case OrbitEnd::NoRealEnergy: return tr("not started: no real energy");
    case OrbitEnd::CannotStart: return tr("not started: no motion at r0 for this L and E");
    case OrbitEnd::NotFinite: return tr("ended: a step was not a finite number");
    case OrbitEnd::TrajectoryFull: return tr("stopped: trajectory memory limit reached");
    }
    return {};
}

// The run's proper time; where a step would have crossed the horizon, the run stopped at the last
// point outside it, and the crossing's own time is a row of its own.
string tauText(const Math& sim)
{
    if (sim.ended == Math::OrbitEnd::CrossedHorizon)
        return fillIn(tr("%1 (the last point outside the horizon)"), {number(sim.tau)});
    return number(sim.tau);
}

// A far observer's time: infinite from the step that reached the horizon on, when it did so
// within that step; and beside it for a plunge from rest the exact proper time to the horizon,
// as the exact and measured advances stand side by side: the two meet as the step shrinks.
string coordinateTimeText(const OrbitObserver& observer, const RunFacts& facts)
{
    if (facts.startedInsideHorizon())
        return tr("∞ (inside the horizon from the start)");
    const std::optional<double> exact = FallTime::toHorizon(observer.orbit());
    const auto tau = [](double value) { return Printed(value, 'f', 3); };
    if (const auto crossed = facts.horizonTau)
        return exact
                   ? fillIn(tr("∞ (horizon crossed at τ = %1; exactly at %2)"), {tau(*crossed), tau(*exact)})
                   : fillIn(tr("∞ (horizon crossed at τ = %1)"), {tau(*crossed)});
    return exact ? fillIn(tr("%1 (the horizon exactly at τ = %2)"), {number(observer.t()), tau(*exact)})
                 : number(observer.t());
}

// A drift that is no number (a radius run down to 0) says so rather than "nan".
string driftText(double drift)
{
    return std::isfinite(drift) ? Printed(drift, 'e', 3) : tr("not a number here");
}

// A radius that may differ between the two directions of motion.
string bothWays(const std::optional<double>& prograde, const std::optional<double>& retrograde)
{
    if (!prograde || !retrograde)
        return tr("none");
    if (*prograde == *retrograde)
        return number(*prograde);
    return fillIn(tr("%1 prograde, %2 retrograde"), {number(*prograde), number(*retrograde)});
}

string optionalNumber(const std::optional<double>& r) { return r ? number(*r) : tr("none"); }

string turningText(const OrbitPhysics::Orbit& orbit)
{
    const auto turns = OrbitPhysics::turningPoints(orbit);
    if (!turns)
        return tr("none: not bound");
    const string inner = number(turns->periapsis);
    const string outer = number(turns->apoapsis);
    // Turning points that agree to every digit shown are a circle with its rounding.
    if (inner == outer)
        return fillIn(tr("%1 (circular)"), {inner});
    return fillIn(tr("%1 to %2"), {inner, outer});
}

string perOrbit(const std::optional<double>& advance, const string& otherwise)
{
    return advance ? fillIn(tr("%1 per orbit"), {degrees(*advance)}) : otherwise;
}

// A radius in a sentence: four digits are what a reader compares.
string briefly(long double r) { return Printed(double(r), 'g', 4); }

// The start's class in words, with the radii that make it what it is.
string classText(const RadialMotion::Motion& motion)
{
    using RadialMotion::OrbitClass;
    switch (motion.kind) {
    case OrbitClass::StableCircular: return tr("Circular, stable: a nudge makes it oscillate about r0");
    case OrbitClass::UnstableCircular: return tr("Circular, unstable: any nudge sends it in or out");
    case OrbitClass::MarginallyStableCircular: return tr("Circular at the ISCO: marginally stable");
    case OrbitClass::Bound:
        return fillIn(tr("Bound: %1 to %2"), {briefly(1 / motion.band->ub), briefly(1 / motion.band->ua)});
    case OrbitClass::Separatrix:
        return fillIn(tr("Separatrix: whirls ever closer to the circle at r = %1"),
                      {briefly(1 / motion.band->ub)});
    case OrbitClass::Plunging: return tr("Plunging: no inner turning point");
    case OrbitClass::Unbound: return tr("Unbound: no outer turning point");
    case OrbitClass::InsideHorizon: return tr("Inside the horizon: no orbit outside it");
    }
    return {};
}

// p and e of an orbit whose exact advance is a number, and so the weak field's advance beside it.
std::optional<OrbitPhysics::Shape> shapeOfBound(const OrbitPhysics::Orbit& orbit)
{
    const auto turns = OrbitPhysics::turningPoints(orbit);
    if (!turns || !OrbitPhysics::exactAdvance(orbit))
        return std::nullopt;
    return OrbitPhysics::shapeOf(*turns);
}

// The advance to first order in 1/p, with the shape it is of.
string weakFieldText(const OrbitPhysics::Orbit& orbit)
{
    const auto shape = shapeOfBound(orbit);
    if (!shape)
        return tr("none: not bound");
    return fillIn(
        tr("%1 per orbit at p = %2, e = %3"),
        {degrees(OrbitPhysics::weakFieldAdvance(orbit, shape->p)), number(shape->p), number(shape->e)});
}

// The exact advance, or why there is none: on the unstable circles and the separatrix the
// particle never comes back round to a periapsis, and the integral diverges.
string exactAdvanceText(const OrbitPhysics::Orbit& orbit, RadialMotion::OrbitClass kind)
{
    using RadialMotion::OrbitClass;
    if (kind == OrbitClass::UnstableCircular || kind == OrbitClass::MarginallyStableCircular
        || kind == OrbitClass::Separatrix)
        return tr("diverges");
    return perOrbit(OrbitPhysics::exactAdvance(orbit), tr("none: not bound"));
}

// What only an orbit has: its energy, history and turning points.
void addOrbitReadouts(std::vector<Readout>& rows, const Math& sim, const OrbitRecord& record)
{
    const bool has = record.hasOrbit();
    const OrbitPhysics::Orbit& o = record.orbit();
    const auto orNone = [has](const string& text) { return has ? text : noOrbit(); };
    const string energy = o.model == Model::Newton
                              ? fillIn(tr("%1 (classical)"), {number(OrbitPhysics::orbitEnergy(o))})
                              : number(o.E);
    const OrbitObserver& observer = record.observer();
    const RunFacts facts = runFacts(sim, &observer);
    rows.push_back({"t", "t", orNone(coordinateTimeText(observer, facts))});
    rows.push_back({"E", "E", orNone(energy)});
    rows.push_back({"L", "L", orNone(number(o.L))});
    rows.push_back({"energyDrift", tr("Energy drift"),
                    orNone(driftText(OrbitPhysics::energyDrift(o, sim.rn, sim.dr, sim.dtau)))});
    rows.push_back(
        {"energyDriftMax", tr("Energy drift, largest"), orNone(driftText(observer.largestDrift()))});
    const RadialMotion::Motion motion = RadialMotion::classify(o);
    rows.push_back({"orbitClass", tr("Class"), orNone(classText(motion))});
    rows.push_back({"turningPoints", tr("Turning points"), orNone(turningText(o))});
    rows.push_back(
        {"advanceExact", tr("Periapsis advance, exact"), orNone(exactAdvanceText(o, motion.kind))});
    rows.push_back({"advanceWeakField", tr("Periapsis advance, weak field"), orNone(weakFieldText(o))});
    rows.push_back(
        {"advanceMeasured", tr("Periapsis advance, measured"),
         orNone(perOrbit(record.observer().measuredAdvance(), tr("none yet: needs two periapses")))});
}

void addRadii(std::vector<Readout>& rows, Model model, double a)
{
    using SpecialRadii::isco;
    using SpecialRadii::photonOrbit;
    rows.push_back({"horizon", tr("Horizon"), optionalNumber(SpecialRadii::horizon(model, a))});
    rows.push_back({"ergosphere", tr("Ergosphere"), optionalNumber(SpecialRadii::ergosphere(model))});
    rows.push_back(
        {"photonOrbit", tr("Photon orbit"),
         bothWays(photonOrbit(model, a, Direction::Prograde), photonOrbit(model, a, Direction::Retrograde))});
    rows.push_back({"isco", "ISCO",
                    bothWays(isco(model, a, Direction::Prograde), isco(model, a, Direction::Retrograde))});
}

// φ in degrees and in turns; "1 turn" as the number reads, not as it is: 0.9999999 shown as "1" is
// one turn too.
string phiText(double phi)
{
    const string turns = Printed(phi / (2 * std::numbers::pi), 'g', digits);
    const bool one = turns == "1" || turns == "-1";
    return fillIn(one ? tr("%1 (%2 turn)") : tr("%1 (%2 turns)"), {degrees(phi), turns});
}

Readout modelRow(Model model, double a) { return {"model", tr("Model"), modelText(model, a)}; }

Readout startRow(const OrbitStart& start) { return {"start", tr("Start"), describe(start)}; }

Readout endRow(const Math& sim, const OrbitRecord& record)
{
    return {"ended", tr("Orbit"), endText(runFacts(sim, record.hasOrbit() ? &record.observer() : nullptr))};
}

// The class's name without its explanation (the text before the colon), a bound orbit's with its
// turning points.
string className(const RadialMotion::Motion& motion)
{
    string text = classText(motion);
    if (motion.kind == RadialMotion::OrbitClass::Bound)
        return text;
    const std::size_t colon = text.find(':');
    return colon == string::npos ? text : text.substr(0, colon);
}

// The live readout's lines (liveReadout).
std::vector<string> liveLines(const Math& sim, const OrbitRecord& record)
{
    const auto fixed = [](double value) { return Printed(value, 'f', 3); };
    std::vector<string> lines = {"τ = " + fixed(sim.tau)};
    if (!record.hasOrbit()) {
        lines.push_back(noOrbit());
        return lines;
    }
    const OrbitObserver& observer = record.observer();
    const RunFacts facts = runFacts(sim, &observer);
    const bool pastHorizon = facts.startedInsideHorizon() || facts.horizonTau.has_value();
    lines.push_back("t = " + (pastHorizon ? string("∞") : fixed(observer.t())));
    lines.push_back(className(RadialMotion::classify(record.orbit())));
    const std::optional<double> advance = observer.measuredAdvance();
    lines.push_back(advance ? fillIn(tr("advance so far: %1° per orbit"),
                                     {Printed(*advance * 180 / std::numbers::pi, 'f', 2)})
                            : tr("advance so far: none yet"));
    return lines;
}

} // namespace
} // namespace OrbitReadouts

std::vector<std::string> liveReadout(const Math& sim, const OrbitRecord& record)
{
    return OrbitReadouts::liveLines(sim, record);
}

std::vector<Readout> orbitReadouts(const Math& sim, const OrbitRecord& record)
{
    using namespace OrbitReadouts;
    const Model model = modelOf(sim.gr, sim.a);
    std::vector<Readout> rows = {
        modelRow(model, sim.a),
        {"r", "r", number(sim.rn)},
        {"phi", "φ", phiText(sim.phi)},
        {"tau", "τ", tauText(sim)},
    };
    addOrbitReadouts(rows, sim, record);
    addRadii(rows, model, sim.a);
    rows.push_back(endRow(sim, record));
    return rows;
}

std::vector<Readout> comparisonReadouts(const Math& sim, const OrbitRecord& record)
{
    using namespace OrbitReadouts;
    const OrbitStart& start = record.runStart();
    std::vector<Readout> rows = {
        modelRow(modelOf(start.newton ? 0 : 1, start.spin), start.spin),
        startRow(start),
    };
    std::vector<Readout> orbitRows;
    addOrbitReadouts(orbitRows, sim, record);
    for (const char* name : {"orbitClass", "E", "L", "turningPoints", "advanceExact", "advanceMeasured"})
        for (const Readout& row : orbitRows)
            if (row.name == name)
                rows.push_back(row);
    rows.push_back(endRow(sim, record));
    return rows;
}
