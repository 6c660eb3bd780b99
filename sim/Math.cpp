#include "sim/Math.h"

#include "compat/Translation.h"
#include "sim/ConservedStart.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"
#include "sim/models/Models.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One step of the recurrence with a model's formulas, before Math checks it:
//   change = dr + dtau²·(radial acceleration at rn),  rf = rn + change,
//   dphi = dtau·(angular speed at (rf + rn)/2).
struct Step {
    double change;
    double rf;
    double dphi;
    bool reachesHorizon;
};

template <OrbitModel M>
Step stepWith(const M& model, const Math& sim)
{
    const double change = sim.dr + sim.dtau * sim.dtau * model.radialAcceleration(sim, sim.rn);
    const double rf = sim.rn + change;
    const double dphi = sim.dtau * model.angularSpeed(sim, 0.5 * (rf + sim.rn));
    return {change, rf, dphi, model.reachesHorizon(sim, rf)};
}

// The model is chosen at every step, not once a start: the window may change a and gr between
// a start and the restart that follows, and the steps in between have always used the new ones.
Model modelNow(const Math& sim) { return modelOf(sim.gr, sim.a); }

} // namespace

// The rest of a start whose circular orbit exists: the conserved quantities, the step and
// the start point.
void Math::startFromCircularSpeed(const StartValues& values)
{
    Omega = values.Omega;
    if (values.E2 < 0) {
        E = values.E2; // no real energy; E keeps E² and the previous run's state stays
        bad = true;
        ended = OrbitEnd::NoRealEnergy;
    } else {
        E = std::sqrt(values.E2);
        L = values.L;
        v0 = 0;
        dtau = twopi / OmegaC / static_cast<double>(tdiv);
        phi = 0;
        rp = rn;
        dr = 0;
        tau = 0;
    }
    host->AppendPoint(Point(rn, 0));
    host->DrawPoint(rn, 0);
}

void Math::startFromConstants()
{
    const ConservedStart::Outcome start = ConservedStart::values(r0, a, gr, *startL, startE);
    if (!start.check.ok()) {
        // Failed before the message box opens, as a start without a circle is.
        bad = true;
        ended = OrbitEnd::CannotStart;
        host->MsgBox(start.check.message);
        return;
    }
    OmegaC = start.values.OmegaC;
    Omega = start.values.Omega;
    E = start.values.E;
    L = *startL;
    v0 = start.values.v0;
    dtau = twopi / OmegaC / static_cast<double>(tdiv);
    phi = 0;
    dr = v0 * dtau;
    rp = rn - dr;
    tau = 0;
    host->AppendPoint(Point(rn, 0));
    host->DrawPoint(rn, 0);
}

// Ends the orbit from a step: the caller has changed nothing yet.
void Math::fail(OrbitEnd why)
{
    bad = true;
    ended = why;
    host->Beep();
}

std::int64_t Math::callLimit() const
{
    constexpr std::int64_t turnsAllowed = 100;
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    return tdiv > largest / turnsAllowed ? largest : turnsAllowed * tdiv;
}

void Math::SetDefaults()
{
    r0 = Defaults::r0;
    OmFrac = Defaults::OmFrac;
    a = Defaults::a;
    gr = Defaults::gr;
    tdiv = Defaults::tdiv;
    twopi = windowTwoPi;
}

void Math::Reset() { *this = Math{.host = host}; }

void Math::SetStart(const OrbitStart& start)
{
    r0 = start.r0;
    OmFrac = start.omFrac;
    a = start.spin;
    gr = start.newton ? 0 : 1;
    tdiv = start.tdiv;
    twopi = windowTwoPi;
    startL = start.L;
    startE = start.E;
}

OrbitStart Math::CurrentStart() const { return {r0, OmFrac, a, gr == 0, tdiv, startL, startE}; }

void Math::InitVals()
{
    bad = false;
    ended = OrbitEnd::None;
    rn = r0;
    if (startL) {
        startFromConstants();
        host->UpdateScreen();
        return;
    }
    // OmFrac = 0 counts as retrograde.
    const StartValues values =
        withModel(modelNow(*this), [this](const auto& model) { return model.start(*this); });
    if (values.circular) {
        OmegaC = values.OmegaC;
        startFromCircularSpeed(values);
    } else {
        // Failed before the message box opens: its event loop may deliver a timer tick, which
        // must not step from a half-initialised orbit.
        bad = true;
        ended = OrbitEnd::NoCircularOrbit;
        host->MsgBox(translate("Math", "Circular orbit impossible."));
    }
    host->UpdateScreen();
}

void Math::DoOne()
{
    if (bad)
        return;
    const Step step =
        withModel(modelNow(*this), [this](const auto& model) { return stepWith(model, *this); });
    rf = step.rf;
    // A radius or azimuth that is not finite would poison every later step and point, so it
    // ends the orbit just as reaching the centre does.
    if (!std::isfinite(rf)) {
        fail(OrbitEnd::NotFinite);
        return;
    }
    if (step.reachesHorizon) {
        fail(OrbitEnd::CrossedHorizon);
        return;
    }
    if (!std::isfinite(step.dphi)) {
        fail(OrbitEnd::NotFinite);
        return;
    }
    if (rf < 0) {
        fail(OrbitEnd::FellToCentre);
        return;
    }
    dphi = step.dphi;
    phi += dphi;
    tau += dtau;
    rp = rn;
    rn = rf;
    dr = step.change;
    const double x = rn * std::cos(phi);
    const double y = rn * std::sin(phi);
    host->AppendPoint(Point(x, y));
    host->DrawPoint(x, y);
}

bool Math::HasTurnedSince(double phi0) const { return std::abs(phi - phi0) > twopi - 0.5 * std::abs(dphi); }

std::int64_t Math::StepOneOrbit() { return StepOneOrbitWithin(callLimit()); }

std::int64_t Math::StepOneOrbitWithin(std::int64_t maxCalls)
{
    const double phi0 = phi;
    const std::int64_t limit = std::min(maxCalls, callLimit());
    std::int64_t calls = 0;
    while (!bad && calls < limit) {
        DoOne();
        ++calls;
        if (HasTurnedSince(phi0))
            break;
    }
    return calls;
}
