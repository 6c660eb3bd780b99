#include "window/OrbitReadouts.h"

#include "sim/Math.h"
#include "sim/SpecialRadii.h"
#include "window/OrbitRecord.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr int digits = 7;
const QString noOrbit = QStringLiteral("none: the start made no orbit");

QString number(double v) { return QString::number(v, 'g', digits); }

QString degrees(double radians)
{
    return QString::number(radians * 180 / std::numbers::pi, 'g', digits) + QStringLiteral("°");
}

QString modelText(Model model, double a)
{
    switch (model) {
    case Model::Newton: return QStringLiteral("Newton");
    case Model::Schwarzschild: return QStringLiteral("Schwarzschild");
    case Model::Kerr: return QStringLiteral("Kerr, a = ") + number(a);
    }
    return {};
}

QString endText()
{
    using Math::OrbitEnd;
    switch (Math::ended) {
    case OrbitEnd::None: return QStringLiteral("not ended"); // whether or not it is stepping now
    case OrbitEnd::FellToCentre: return QStringLiteral("ended: fell to the centre");
    case OrbitEnd::CrossedHorizon: return QStringLiteral("ended: crossed the horizon");
    case OrbitEnd::NoCircularOrbit: return QStringLiteral("not started: no circular orbit at r0");
    case OrbitEnd::NoRealEnergy: return QStringLiteral("not started: no real energy");
    case OrbitEnd::NotFinite: return QStringLiteral("ended: a step was not a finite number");
    case OrbitEnd::TrajectoryFull: return QStringLiteral("stopped: trajectory memory limit reached");
    }
    return {};
}

// A radius that may differ between the two directions of motion.
QString bothWays(const std::optional<double>& prograde, const std::optional<double>& retrograde)
{
    if (!prograde || !retrograde)
        return QStringLiteral("none");
    if (*prograde == *retrograde)
        return number(*prograde);
    return number(*prograde) + QStringLiteral(" prograde, ") + number(*retrograde) +
           QStringLiteral(" retrograde");
}

QString optionalNumber(const std::optional<double>& r)
{
    return r ? number(*r) : QStringLiteral("none");
}

QString turningText(const OrbitPhysics::Orbit& orbit)
{
    const auto turns = OrbitPhysics::turningPoints(orbit);
    if (!turns)
        return QStringLiteral("none: not bound");
    const QString inner = number(turns->periapsis);
    const QString outer = number(turns->apoapsis);
    // Turning points that agree to every digit shown are a circle with its rounding.
    if (inner == outer)
        return inner + QStringLiteral(" (circular)");
    return inner + QStringLiteral(" to ") + outer;
}

QString perOrbit(const std::optional<double>& advance, const QString& otherwise)
{
    return advance ? degrees(*advance) + QStringLiteral(" per orbit") : otherwise;
}

// What only an orbit has: its energy, history and turning points.
void addOrbitReadouts(std::vector<Readout>& rows, const OrbitRecord& record)
{
    const bool has = record.hasOrbit();
    const OrbitPhysics::Orbit& o = record.orbit();
    const auto orNone = [has](const QString& text) { return has ? text : noOrbit; };
    const QString energy = o.model == Model::Newton
                               ? number(OrbitPhysics::orbitEnergy(o)) + QStringLiteral(" (classical)")
                               : number(o.E);
    rows.push_back({QStringLiteral("t"), QStringLiteral("t"),
                    orNone(number(record.observer().t()))});
    rows.push_back({QStringLiteral("E"), QStringLiteral("E"), orNone(energy)});
    rows.push_back({QStringLiteral("L"), QStringLiteral("L"), orNone(number(o.L))});
    rows.push_back(
        {QStringLiteral("energyDrift"), QStringLiteral("Energy drift"),
         orNone(QString::number(OrbitPhysics::energyDrift(o, Math::rn, Math::rp, Math::dtau),
                                'e', 3))});
    rows.push_back({QStringLiteral("turningPoints"), QStringLiteral("Turning points"),
                    orNone(turningText(o))});
    rows.push_back({QStringLiteral("advanceExact"), QStringLiteral("Periapsis advance, exact"),
                    orNone(perOrbit(OrbitPhysics::exactAdvance(o),
                                    QStringLiteral("none: not bound")))});
    rows.push_back({QStringLiteral("advanceMeasured"),
                    QStringLiteral("Periapsis advance, measured"),
                    orNone(perOrbit(record.observer().measuredAdvance(),
                                    QStringLiteral("none yet: needs two periapses")))});
}

void addRadii(std::vector<Readout>& rows, Model model, double a)
{
    using SpecialRadii::isco;
    using SpecialRadii::photonOrbit;
    rows.push_back({QStringLiteral("horizon"), QStringLiteral("Horizon"),
                    optionalNumber(SpecialRadii::horizon(model, a))});
    rows.push_back({QStringLiteral("ergosphere"), QStringLiteral("Ergosphere"),
                    optionalNumber(SpecialRadii::ergosphere(model))});
    rows.push_back({QStringLiteral("photonOrbit"), QStringLiteral("Photon orbit"),
                    bothWays(photonOrbit(model, a, Direction::Prograde),
                             photonOrbit(model, a, Direction::Retrograde))});
    rows.push_back({QStringLiteral("isco"), QStringLiteral("ISCO"),
                    bothWays(isco(model, a, Direction::Prograde),
                             isco(model, a, Direction::Retrograde))});
}

} // namespace

std::vector<Readout> orbitReadouts(const OrbitRecord& record)
{
    const Model model = modelOf(Math::gr, Math::a);
    const double turns = Math::phi / (2 * std::numbers::pi);
    std::vector<Readout> rows = {
        {QStringLiteral("model"), QStringLiteral("Model"), modelText(model, Math::a)},
        {QStringLiteral("r"), QStringLiteral("r"), number(Math::rn)},
        {QStringLiteral("phi"), QStringLiteral("φ"),
         degrees(Math::phi) + QStringLiteral(" (") + QString::number(turns, 'g', digits) +
             QStringLiteral(" turns)")},
        {QStringLiteral("tau"), QStringLiteral("τ"), number(Math::tau)},
    };
    addOrbitReadouts(rows, record);
    addRadii(rows, model, Math::a);
    rows.push_back({QStringLiteral("ended"), QStringLiteral("Orbit"), endText()});
    return rows;
}
