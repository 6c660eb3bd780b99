/*
 * Turns the state of a run into ordered rows of name, caption and text. The full list joins the
 * live values in Math with what the record knows of its orbit and with radii that follow from the
 * model and spin alone. The comparison list takes model and start from the record and picks some
 * of the same orbit rows by name, so both lists word a shared fact alike. Small formatters below
 * decide how a number, a missing value or an end reads. Nothing is kept between calls.
 */
#include "window/OrbitReadouts.h"

#include "sim/Math.h"
#include "sim/RadialMotion.h"
#include "sim/RunFacts.h"
#include "sim/SpecialRadii.h"
#include "window/KeptOrbits.h"
#include "window/OrbitRecord.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Significant digits for most values. Two choices below also depend on it, because they compare
// formatted text: whether an orbit is called circular, and whether an angle reads as one turn.
constexpr int digits = 7;
// Stands in for the value of the orbit's rows when there is no orbit. The rows themselves stay, so
// the list has the same names in the same order either way.
const QString noOrbit = QStringLiteral("none: the start made no orbit");

QString number(double v) { return QString::number(v, 'g', digits); }

QString degrees(double radians)
{
    return QString::number(radians * 180 / std::numbers::pi, 'g', digits) + QStringLiteral("°");
}

// The spin shows only for Kerr; the other models ignore a.
QString modelText(Model model, double a)
{
    switch (model) {
    case Model::Newton: return QStringLiteral("Newton");
    case Model::Schwarzschild: return QStringLiteral("Schwarzschild");
    case Model::Kerr: return QStringLiteral("Kerr, a = ") + number(a);
    }
    return {};
}

QString endText(const RunFacts& facts)
{
    using Math::OrbitEnd;
    // A missed turn is tested before the recorded end, so it wins whatever value ended holds.
    if (facts.missedTurn)
        return QStringLiteral("ended: step too coarse (the exact orbit turns at r = ")
               + QString::number(*facts.missedTurn, 'g', 4) + QStringLiteral(")");
    switch (facts.ended) {
    case OrbitEnd::None: return QStringLiteral("not ended"); // whether or not it is stepping now
    case OrbitEnd::FellToCentre: return QStringLiteral("ended: fell to the centre");
    case OrbitEnd::CrossedHorizon:
        // One end value covers two cases: a particle that fell through the horizon, and one whose
        // start already lay inside it.
        return facts.startedInsideHorizon() ? QStringLiteral("ended: started inside the horizon")
                                            : QStringLiteral("ended: crossed the horizon");
    case OrbitEnd::NoCircularOrbit: return QStringLiteral("not started: no circular orbit at r0");
    case OrbitEnd::NoRealEnergy: return QStringLiteral("not started: no real energy");
    case OrbitEnd::NotFinite: return QStringLiteral("ended: a step was not a finite number");
    case OrbitEnd::TrajectoryFull: return QStringLiteral("stopped: trajectory memory limit reached");
    }
    return {};
}

// A far observer's time: infinite from the step that reached the horizon on.
QString coordinateTimeText(const OrbitObserver& observer, const RunFacts& facts)
{
    // Tested before the crossing time, so a start inside gets this text even if a horizon time is
    // also set. Otherwise a crossing at τ = 12.3456 reads "horizon crossed at τ = 12.346".
    if (facts.startedInsideHorizon())
        return QStringLiteral("∞ (inside the horizon from the start)");
    if (const auto crossed = facts.horizonTau)
        return QStringLiteral("∞ (horizon crossed at τ = ") + QString::number(*crossed, 'f', 3)
               + QStringLiteral(")");
    return number(observer.t());
}

// A drift that is no number (a radius run down to 0) says so rather than "nan".
QString driftText(double drift)
{
    return std::isfinite(drift) ? QString::number(drift, 'e', 3) : QStringLiteral("not a number here");
}

// A radius that may differ between the two directions of motion.
QString bothWays(const std::optional<double>& prograde, const std::optional<double>& retrograde)
{
    // One missing direction is enough for "none"; the other radius is then not shown.
    if (!prograde || !retrograde)
        return QStringLiteral("none");
    // Equal radii are written once: 6 and 6 give "6", while 4.233 and 7.5 give "4.233 prograde,
    // 7.5 retrograde".
    if (*prograde == *retrograde)
        return number(*prograde);
    return number(*prograde) + QStringLiteral(" prograde, ") + number(*retrograde)
           + QStringLiteral(" retrograde");
}

QString optionalNumber(const std::optional<double>& r) { return r ? number(*r) : QStringLiteral("none"); }

QString turningText(const OrbitPhysics::Orbit& orbit)
{
    const auto turns = OrbitPhysics::turningPoints(orbit);
    if (!turns)
        return QStringLiteral("none: not bound");
    // Both radii are formatted first because the texts are compared, not the numbers: 9.99999999
    // and 10.00000001 both read "10" and give "10 (circular)".
    const QString inner = number(turns->periapsis);
    const QString outer = number(turns->apoapsis);
    // Turning points that agree to every digit shown are a circle with its rounding.
    if (inner == outer)
        return inner + QStringLiteral(" (circular)");
    return inner + QStringLiteral(" to ") + outer;
}

QString perOrbit(const std::optional<double>& advance, const QString& otherwise)
{
    // Tests whether there is a value, not its size: an advance of zero still reads "0° per orbit".
    // The caller supplies the reason for a missing one.
    return advance ? degrees(*advance) + QStringLiteral(" per orbit") : otherwise;
}

// A radius in a sentence: four digits are what a reader compares.
QString briefly(long double r) { return QString::number(double(r), 'g', 4); }

// The start's class in words, with the radii that make it what it is.
QString classText(const RadialMotion::Motion& motion)
{
    using RadialMotion::OrbitClass;
    switch (motion.kind) {
    case OrbitClass::StableCircular:
        return QStringLiteral("Circular, stable: a nudge makes it oscillate about r0");
    case OrbitClass::UnstableCircular:
        return QStringLiteral("Circular, unstable: any nudge sends it in or out");
    case OrbitClass::MarginallyStableCircular:
        return QStringLiteral("Circular at the ISCO: marginally stable");
    case OrbitClass::Bound:
        // The band holds inverse radii, so its ends swap on the way to r: ub = 0.1 and ua = 0.05
        // read "10 to 20". This case and the separatrix read the band without a test, so classify
        // must have set it for both.
        return QStringLiteral("Bound: ") + briefly(1 / motion.band->ub) + QStringLiteral(" to ")
               + briefly(1 / motion.band->ua);
    case OrbitClass::Separatrix:
        return QStringLiteral("Separatrix: whirls ever closer to the circle at r = ")
               + briefly(1 / motion.band->ub);
    case OrbitClass::Plunging: return QStringLiteral("Plunging: no inner turning point");
    case OrbitClass::Unbound: return QStringLiteral("Unbound: no outer turning point");
    case OrbitClass::InsideHorizon: return QStringLiteral("Inside the horizon: no orbit outside it");
    }
    return {};
}

// The exact advance, or why there is none: on the unstable circles and the separatrix the
// particle never comes back round to a periapsis, and the integral diverges.
QString exactAdvanceText(const OrbitPhysics::Orbit& orbit, RadialMotion::OrbitClass kind)
{
    using RadialMotion::OrbitClass;
    // Decided from the class, before exactAdvance is asked. A stable circle is not in this list
    // and goes on to the calculation.
    if (kind == OrbitClass::UnstableCircular || kind == OrbitClass::MarginallyStableCircular
        || kind == OrbitClass::Separatrix)
        return QStringLiteral("diverges");
    return perOrbit(OrbitPhysics::exactAdvance(orbit), QStringLiteral("none: not bound"));
}

// What only an orbit has: its energy, history and turning points.
void addOrbitReadouts(std::vector<Readout>& rows, const OrbitRecord& record)
{
    const bool has = record.hasOrbit();
    const OrbitPhysics::Orbit& o = record.orbit();
    // Only the text is swapped. Its argument has already been worked out, so orbit(), observer()
    // and the calculations on them run without an orbit too and must cope with that.
    const auto orNone = [has](const QString& text) { return has ? text : noOrbit; };
    // Newton's energy is calculated from the orbit and marked as classical; the other models show
    // the stored E.
    const QString energy = o.model == Model::Newton
                               ? number(OrbitPhysics::orbitEnergy(o)) + QStringLiteral(" (classical)")
                               : number(o.E);
    const OrbitObserver& observer = record.observer();
    const RunFacts facts = runFacts(&observer);
    rows.push_back({QStringLiteral("t"), QStringLiteral("t"), orNone(coordinateTimeText(observer, facts))});
    rows.push_back({QStringLiteral("E"), QStringLiteral("E"), orNone(energy)});
    rows.push_back({QStringLiteral("L"), QStringLiteral("L"), orNone(number(o.L))});
    // The drift at the present step, from Math's live values; the next row is the largest the
    // observer has noted.
    rows.push_back({QStringLiteral("energyDrift"), QStringLiteral("Energy drift"),
                    orNone(driftText(OrbitPhysics::energyDrift(o, Math::rn, Math::dr, Math::dtau)))});
    rows.push_back({QStringLiteral("energyDriftMax"), QStringLiteral("Energy drift, largest"),
                    orNone(driftText(observer.largestDrift()))});
    // Classified once, so that the class row and the exact advance rest on the same verdict.
    const RadialMotion::Motion motion = RadialMotion::classify(o);
    rows.push_back({QStringLiteral("orbitClass"), QStringLiteral("Class"), orNone(classText(motion))});
    rows.push_back(
        {QStringLiteral("turningPoints"), QStringLiteral("Turning points"), orNone(turningText(o))});
    rows.push_back({QStringLiteral("advanceExact"), QStringLiteral("Periapsis advance, exact"),
                    orNone(exactAdvanceText(o, motion.kind))});
    rows.push_back({QStringLiteral("advanceMeasured"), QStringLiteral("Periapsis advance, measured"),
                    orNone(perOrbit(record.observer().measuredAdvance(),
                                    QStringLiteral("none yet: needs two periapses")))});
}

// Needs only the model and spin, so these rows have values even when the start made no orbit.
void addRadii(std::vector<Readout>& rows, Model model, double a)
{
    using SpecialRadii::isco;
    using SpecialRadii::photonOrbit;
    rows.push_back({QStringLiteral("horizon"), QStringLiteral("Horizon"),
                    optionalNumber(SpecialRadii::horizon(model, a))});
    rows.push_back({QStringLiteral("ergosphere"), QStringLiteral("Ergosphere"),
                    optionalNumber(SpecialRadii::ergosphere(model))});
    rows.push_back(
        {QStringLiteral("photonOrbit"), QStringLiteral("Photon orbit"),
         bothWays(photonOrbit(model, a, Direction::Prograde), photonOrbit(model, a, Direction::Retrograde))});
    rows.push_back({QStringLiteral("isco"), QStringLiteral("ISCO"),
                    bothWays(isco(model, a, Direction::Prograde), isco(model, a, Direction::Retrograde))});
}

} // namespace

std::vector<Readout> orbitReadouts(const OrbitRecord& record)
{
    const Model model = modelOf(Math::gr, Math::a);
    // φ = 3π gives "1.5" turns. It is kept as text because the singular is chosen from what the
    // reader sees.
    const QString turns = QString::number(Math::phi / (2 * std::numbers::pi), 'g', digits);
    // "1 turn" as the number reads, not as it is: 0.9999999 shown as "1" is one turn too.
    const bool one = turns == QLatin1String("1") || turns == QLatin1String("-1");
    std::vector<Readout> rows = {
        {QStringLiteral("model"), QStringLiteral("Model"), modelText(model, Math::a)},
        {QStringLiteral("r"), QStringLiteral("r"), number(Math::rn)},
        {QStringLiteral("phi"), QStringLiteral("φ"),
         degrees(Math::phi) + QStringLiteral(" (") + turns
             + (one ? QStringLiteral(" turn)") : QStringLiteral(" turns)"))},
        {QStringLiteral("tau"), QStringLiteral("τ"), number(Math::tau)},
    };
    addOrbitReadouts(rows, record);
    addRadii(rows, model, Math::a);
    // Not passed through the "no orbit" text: with a null observer, endText can still say why a
    // run did not start.
    rows.push_back({QStringLiteral("ended"), QStringLiteral("Orbit"),
                    endText(runFacts(record.hasOrbit() ? &record.observer() : nullptr))});
    return rows;
}

std::vector<Readout> comparisonReadouts(const OrbitRecord& record)
{
    // Model and spin come from the start the record holds, not from Math's settings as in the full
    // list.
    const OrbitStart& start = record.runStart();
    std::vector<Readout> rows = {
        {QStringLiteral("model"), QStringLiteral("Model"),
         modelText(modelOf(start.newton ? 0 : 1, start.spin), start.spin)},
        {QStringLiteral("start"), QStringLiteral("Start"), describe(start)},
    };
    std::vector<Readout> orbitRows;
    addOrbitReadouts(orbitRows, record);
    // This list sets the order, so the class comes before E and L although it was added after
    // them. A name that matches no row is skipped silently: a row renamed in addOrbitReadouts must
    // be renamed here too, or it drops out of the comparison.
    for (const char* name : {"orbitClass", "E", "L", "turningPoints", "advanceExact", "advanceMeasured"})
        for (const Readout& row : orbitRows)
            if (row.name == QLatin1String(name))
                rows.push_back(row);
    rows.push_back({QStringLiteral("ended"), QStringLiteral("Orbit"),
                    endText(runFacts(record.hasOrbit() ? &record.observer() : nullptr))});
    return rows;
}
