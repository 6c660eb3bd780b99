#include "sim/Math.h"

#include "sim/OrbitHost.h"
#include "sim/OrbitStart.h"
#include "sim/Point.h"
#include "sim/SpecialRadii.h"

#include <cmath>
#include <limits>

namespace Math {

namespace {

// The models' formulas are written term by term as the table in Math.h gives them, so that
// every build rounds them the same way.
double radialAcceleration(double r)
{
    const double r2 = r * r;
    const double r3 = r2 * r;
    const double r4 = r2 * r2;
    if (a == 0)
        return -1 / r2 + L * L / r3 - 3 * static_cast<double>(gr) * L * L / r4;
    return -1 / r2 + (a * a * (1 - E * E) + L * L) / r3 - 3 * (L - a * E) * (L - a * E) / r4;
}

double angularSpeed(double r)
{
    if (a == 0)
        return L / (r * r);
    return (2 * E * a / r + L - 2 * L / r) / (r * r + a * a - 2 * r);
}

// The rest of a start whose circular orbit exists: the conserved quantities, the step and
// the start point.
void startFromCircularSpeed(const StartValues& values)
{
    Omega = values.Omega;
    if (values.E2 < 0) {
        E = values.E2; // no real energy; E keeps E² and the previous run's state stays
        bad = true;
        ended = OrbitEnd::NoRealEnergy;
    } else {
        E = std::sqrt(values.E2);
        L = values.L;
        dtau = twopi / OmegaC / static_cast<double>(tdiv);
        phi = 0;
        rp = rn;
        dr = 0;
        tau = 0;
    }
    state.host->AppendPoint(Point(rn, 0));
    state.host->DrawPoint(rn, 0);
}

// Ends the orbit from a step: the caller has changed nothing yet.
void fail(OrbitEnd why)
{
    bad = true;
    ended = why;
    state.host->Beep();
}

std::int64_t callLimit()
{
    constexpr std::int64_t turnsAllowed = 100;
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    return tdiv > largest / turnsAllowed ? largest : turnsAllowed * tdiv;
}

} // namespace

void SetDefaults()
{
    r0 = Defaults::r0;
    OmFrac = Defaults::OmFrac;
    a = Defaults::a;
    gr = Defaults::gr;
    tdiv = Defaults::tdiv;
    twopi = windowTwoPi;
}

void Reset() { state = State{.host = state.host}; }

void SetStart(const OrbitStart& start)
{
    r0 = start.r0;
    OmFrac = start.omFrac;
    a = start.spin;
    gr = start.newton ? 0 : 1;
    tdiv = start.tdiv;
    twopi = windowTwoPi;
}

State Save() { return state; }

void Restore(const State& saved) { state = saved; }

void SetHost(OrbitHost* host) { state.host = host; }

void InitVals()
{
    bad = false;
    ended = OrbitEnd::None;
    rn = r0;
    const StartValues values = startValues(r0, OmFrac, a, gr); // OmFrac = 0 counts as retrograde
    if (values.circular) {
        OmegaC = values.OmegaC;
        startFromCircularSpeed(values);
    } else {
        // Failed before the message box opens: its event loop may deliver a timer tick, which
        // must not step from a half-initialised orbit.
        bad = true;
        ended = OrbitEnd::NoCircularOrbit;
        state.host->MsgBox("Circular orbit impossible.");
    }
    state.host->UpdateScreen();
}

void DoOne()
{
    if (bad)
        return;
    const double change = dr + dtau * dtau * radialAcceleration(rn);
    rf = rn + change;
    const double step = dtau * angularSpeed(0.5 * (rf + rn));
    // A radius or azimuth that is not finite would poison every later step and point, so it
    // ends the orbit just as reaching the centre does.
    if (!std::isfinite(rf)) {
        fail(OrbitEnd::NotFinite);
        return;
    }
    // In these coordinates the Kerr azimuth diverges at the horizon and runs backwards inside
    // it; the particle has left the part of the plane that the picture can show.
    if (a != 0 && rf <= SpecialRadii::horizon(a)) {
        fail(OrbitEnd::CrossedHorizon);
        return;
    }
    if (!std::isfinite(step)) {
        fail(OrbitEnd::NotFinite);
        return;
    }
    if (rf < 0) {
        fail(OrbitEnd::FellToCentre);
        return;
    }
    dphi = step;
    phi += dphi;
    tau += dtau;
    rp = rn;
    rn = rf;
    dr = change;
    const double x = rn * std::cos(phi);
    const double y = rn * std::sin(phi);
    state.host->AppendPoint(Point(x, y));
    state.host->DrawPoint(x, y);
}

bool HasTurnedSince(double phi0) { return std::abs(phi - phi0) > twopi - 0.5 * std::abs(dphi); }

std::int64_t StepOneOrbit()
{
    const double phi0 = phi;
    const std::int64_t limit = callLimit();
    std::int64_t calls = 0;
    while (!bad && calls < limit) {
        DoOne();
        ++calls;
        if (HasTurnedSince(phi0))
            break;
    }
    return calls;
}

} // namespace Math
