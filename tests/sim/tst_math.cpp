#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/Math.h"
#include "sim/OrbitStart.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace MathFixture;

Q_DECLARE_METATYPE(Math::OrbitEnd)

class TestMath : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void circularOrbit_data();
    void circularOrbit();
    void firstStepMovesFullStepSquared();
    void radialFallFailsOnce();
    void spinDragsRadialFall();
    void circularOrbitExists_data();
    void circularOrbitExists();
    void failedStartKeepsPreviousRun_data();
    void failedStartKeepsPreviousRun();
    void omegaC_data();
    void omegaC();
    void startWithoutRealEnergy();
    void tinySpinSelectsKerr_data();
    void tinySpinSelectsKerr();
    void nonFiniteStepFromHorizonStart();
    void nonFiniteStepFromState_data();
    void nonFiniteStepFromState();
    void exactZeroRadiusIsNoFailure();
    void restartClearsEnd_data();
    void restartClearsEnd();
    void plungeEnds_data();
    void plungeEnds();
    void oneOrbitStopsAtHorizon();
    void carriedChangeKeepsTheSpecifiedRecurrence_data();
    void carriedChangeKeepsTheSpecifiedRecurrence();
    void finestStepsStillMove();
    void simulationsRunSideBySide();

private:
    void checkStepFailsCleanly(Math::OrbitEnd why);

    Math sim;
    std::unique_ptr<RecordingOrbitHost> host;
};

void TestMath::init()
{
    sim = Math{};
    host = std::make_unique<RecordingOrbitHost>(&sim);
    sim.SetHost(host.get());
}

void TestMath::cleanup() { sim.SetHost(nullptr); }

// One DoOne must fail: a beep, bad set, no point, and the running state as it was; a further
// call does nothing at all.
void TestMath::checkStepFailsCleanly(Math::OrbitEnd why)
{
    const StepState before = StepState::of(sim);
    const auto points = host->appended.size();
    const int beeps = host->beeps;

    QVERIFY(sim.ended == Math::OrbitEnd::None);
    sim.DoOne();
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, why);
    QCOMPARE(host->beeps, beeps + 1);
    QCOMPARE(host->appended.size(), points);
    QCOMPARE(host->drawn.size(), points);
    QVERIFY(StepState::of(sim) == before);

    sim.DoOne();
    QCOMPARE(host->beeps, beeps + 1);
    QCOMPARE(sim.ended, why);
    QVERIFY(StepState::of(sim) == before);
}

void TestMath::circularOrbit_data()
{
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<bool>("circular");

    QTest::newRow("newton prograde") << std::int64_t(0) << 0.0 << 1.0 << true;
    QTest::newRow("newton retrograde") << std::int64_t(0) << 0.0 << -1.0 << true;
    QTest::newRow("schwarzschild prograde") << std::int64_t(1) << 0.0 << 1.0 << true;
    QTest::newRow("schwarzschild retrograde") << std::int64_t(1) << 0.0 << -1.0 << true;
    QTest::newRow("kerr prograde") << std::int64_t(1) << 0.5 << 1.0 << true;
    QTest::newRow("kerr retrograde") << std::int64_t(1) << 0.5 << -1.0 << true;
    // Proves the tolerance can fail: a start 0.1 % below the circular speed leaves it at once.
    QTest::newRow("nearly circular is no circle") << std::int64_t(1) << 0.0 << 0.999 << false;
}

// r0 = 15 and 100 steps per period: the radius must hold and one period must close the turn
// at the window's 6.2831853, in the direction of OmFrac.
void TestMath::circularOrbit()
{
    QFETCH(std::int64_t, gr);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    QFETCH(bool, circular);
    constexpr double r0 = 15;
    constexpr int tdiv = 100;
    constexpr double tolerance = 1e-9;

    start(sim, r0, omFrac, a, gr, tdiv);
    QVERIFY(!sim.bad);
    const double turnPerStep = std::copysign(windowTwoPi / tdiv, omFrac);
    bool radiusHeld = true;
    for (int i = 0; i < tdiv; ++i) {
        sim.DoOne();
        radiusHeld = radiusHeld && relativelyClose(sim.rn, r0, tolerance);
        if (circular)
            QVERIFY2(relativelyClose(sim.dphi, turnPerStep, tolerance), qPrintable(QString::number(i)));
    }
    QCOMPARE(radiusHeld, circular);
    if (!circular)
        return;

    QVERIFY(relativelyClose(sim.phi, std::copysign(windowTwoPi, omFrac), tolerance));
    QVERIFY(relativelyClose(sim.tau, tdiv * sim.dtau, tolerance));
    QVERIFY(!sim.bad);
    QCOMPARE(host->beeps, 0);
    QCOMPARE(host->appended.size(), std::size_t(tdiv + 1));
    QCOMPARE(host->drawn.size(), std::size_t(tdiv + 1));
    const Point last(sim.rn * std::cos(sim.phi), sim.rn * std::sin(sim.phi));
    QVERIFY(host->appended.back() == last);
    QVERIFY(host->drawn.back() == last);
    QCOMPARE(host->screenUpdates, 1); // InitVals' own; steps leave the screen to the caller
}

// The radial velocity starts at zero, yet the first step moves by dtau²·acceleration, not by
// half of it: rp = rn makes the central difference see a full step.
void TestMath::firstStepMovesFullStepSquared()
{
    start(sim, 15, 0, 0, 1, 100);
    sim.DoOne();
    const double fullStep = sim.dtau * sim.dtau / (15.0 * 15.0);
    QVERIFY(relativelyClose(sim.rn, 15 - fullStep, 1e-14));
    QCOMPARE(sim.rp, 15.0);
}

void TestMath::radialFallFailsOnce()
{
    start(sim, 15, 0, 0, 1, 100);
    QVERIFY(sim.L == 0);

    steps(sim, 19);
    QVERIFY(!sim.bad);
    QCOMPARE(host->appended.size(), std::size_t(20));
    QVERIFY(sim.phi == 0);                               // no angular momentum: straight in
    checkStepFailsCleanly(Math::OrbitEnd::FellToCentre); // the 20th call
    QVERIFY(sim.rf < 0);

    steps(sim, 5);
    QCOMPARE(host->beeps, 1);
    QCOMPARE(host->appended.size(), std::size_t(20));
}

// Without angular speed at the start, a spinning centre still drags the particle round.
void TestMath::spinDragsRadialFall()
{
    start(sim, 15, 0, 0.5, 1, 100);
    QVERIFY(sim.L < 0);
    steps(sim, 10);
    QVERIFY(!sim.bad);
    QVERIFY(sim.phi > 0);
}

void TestMath::circularOrbitExists_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<bool>("exists");

    const std::int64_t rel = 1;
    QTest::newRow("schwarzschild 1.5 prograde") << 1.5 << rel << 0.0 << 1.0 << false;
    QTest::newRow("schwarzschild 1.5 half") << 1.5 << rel << 0.0 << 0.5 << false;
    QTest::newRow("schwarzschild 1.5 none") << 1.5 << rel << 0.0 << 0.0 << false;
    QTest::newRow("schwarzschild 1.5 retrograde") << 1.5 << rel << 0.0 << -1.0 << false;
    QTest::newRow("newton 1.5") << 1.5 << std::int64_t(0) << 0.0 << 1.0 << true;
    // X = 27 − 27 is exactly 0 on the photon sphere, and the test is strict.
    QTest::newRow("photon sphere 3") << 3.0 << rel << 0.0 << 1.0 << false;
    // At 1.5 a prograde circle needs a > 3.375/(2·1.5^1.5) ≈ 0.9186.
    QTest::newRow("kerr 1.5 spin 0.91") << 1.5 << rel << 0.91 << 1.0 << false;
    QTest::newRow("kerr 1.5 spin 0.92") << 1.5 << rel << 0.92 << 1.0 << true;
    QTest::newRow("kerr 1.5 spin 0.92 none") << 1.5 << rel << 0.92 << 0.0 << false;
}

void TestMath::circularOrbitExists()
{
    QFETCH(double, r0);
    QFETCH(std::int64_t, gr);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    QFETCH(bool, exists);

    start(sim, r0, omFrac, a, gr, 100);
    QCOMPARE(host->screenUpdates, 1);
    QCOMPARE(sim.rn, r0);
    if (exists) {
        QVERIFY(host->messages.empty());
        QCOMPARE(host->appended.size(), std::size_t(1));
        return;
    }
    QCOMPARE(host->messages.size(), std::size_t(1));
    QCOMPARE(host->messages.front(), std::string("Circular orbit impossible."));
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, Math::OrbitEnd::NoCircularOrbit);
    // The message box runs an event loop: a timer tick inside it must find the orbit failed,
    // and a status line drawn then must find why.
    QVERIFY(host->badDuringMessage);
    QCOMPARE(host->endedDuringMessage, Math::OrbitEnd::NoCircularOrbit);
    QVERIFY(host->appended.empty());
    QVERIFY(host->drawn.empty());
    sim.DoOne();
    QCOMPARE(host->beeps, 0); // a failed orbit is silent inside DoOne; the controls beep
}

void TestMath::failedStartKeepsPreviousRun_data()
{
    QTest::addColumn<double>("omFrac");
    QTest::newRow("prograde") << 1.0;
    QTest::newRow("none") << 0.0;
    QTest::newRow("retrograde") << -0.5;
}

// The window shows the previous run's tau after a failed restart, so nothing derived may move.
void TestMath::failedStartKeepsPreviousRun()
{
    QFETCH(double, omFrac);
    start(sim, 15, 0.7, 0, 1, 100);
    steps(sim, 10);
    const DerivedState previous = DerivedState::of(sim);
    QVERIFY(previous.tau > 0);
    QVERIFY(previous.phi > 0);

    start(sim, 1.5, omFrac, 0, 1, 100);
    QVERIFY(sim.bad);
    QCOMPARE(sim.rn, 1.5);
    QVERIFY(DerivedState::of(sim) == previous);
}

void TestMath::omegaC_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("expected");

    const std::int64_t rel = 1;
    // Hand-checkable: 1.5³ = 3.375; 15³ − 3·15² = 2700; 2·0.9·5^1.5 = 9·√5.
    QTest::newRow("newton 1.5") << 1.5 << std::int64_t(0) << 0.0 << 0.5 << 1 / std::sqrt(3.375);
    QTest::newRow("schwarzschild 15") << 15.0 << rel << 0.0 << 1.0 << 1 / std::sqrt(2700.0);
    QTest::newRow("kerr 5 prograde") << 5.0 << rel << 0.9 << 1.0 << 1 / std::sqrt(50 + 9 * std::sqrt(5.0));
    QTest::newRow("kerr 5 retrograde") << 5.0 << rel << 0.9 << -1.0 << 1 / std::sqrt(50 - 9 * std::sqrt(5.0));
    QTest::newRow("kerr 5 none is retrograde")
        << 5.0 << rel << 0.9 << 0.0 << 1 / std::sqrt(50 - 9 * std::sqrt(5.0));
}

void TestMath::omegaC()
{
    QFETCH(double, r0);
    QFETCH(std::int64_t, gr);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    QFETCH(double, expected);

    start(sim, r0, omFrac, a, gr, 100);
    QVERIFY(!sim.bad);
    QVERIFY2(relativelyClose(sim.OmegaC, expected, 1e-14), qPrintable(QString::number(sim.OmegaC, 'g', 17)));
    QVERIFY(sim.Omega == omFrac * sim.OmegaC);
    QVERIFY(sim.dtau == windowTwoPi / sim.OmegaC / 100); // the circular period, whatever OmFrac
}

// A circle exists at 1.5 for a = 0.99, but half its speed gives no real energy.
void TestMath::startWithoutRealEnergy()
{
    start(sim, 15, 0.7, 0, 1, 100);
    steps(sim, 3);
    const double L = sim.L, dtau = sim.dtau, phi = sim.phi, rp = sim.rp, tau = sim.tau;
    host = std::make_unique<RecordingOrbitHost>(&sim);
    sim.SetHost(host.get());

    start(sim, 1.5, 0.5, 0.99, 1, 100);
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, Math::OrbitEnd::NoRealEnergy);
    QVERIFY(host->messages.empty());
    const double D = 1.5 * 1.5 - 2 * 1.5 + 0.99 * 0.99;
    const double eSquared = D * sim.Omega * sim.Omega + 1 - 2 / 1.5;
    QVERIFY(eSquared < 0);
    QVERIFY(sim.E == eSquared);
    QVERIFY(sim.L == L);
    QVERIFY(sim.dtau == dtau);
    QVERIFY(sim.phi == phi);
    QVERIFY(sim.rp == rp);
    QVERIFY(sim.tau == tau);

    QCOMPARE(host->appended.size(), std::size_t(1));
    QVERIFY(host->appended.front() == Point(1.5, 0));
    QCOMPARE(host->drawn.size(), std::size_t(1));
    QVERIFY(host->drawn.front() == Point(1.5, 0));
    QCOMPARE(host->screenUpdates, 1);
}

void TestMath::tinySpinSelectsKerr_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("kerr");
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("smallest denormal") << 5e-324 << true;
    QTest::newRow("1e-12") << 1e-12 << true;
}

// With gr = 0 the Kerr formulas still carry their relativistic −3·(L − a·E)²/r⁴ term, so a
// Newtonian circle falls inward by about dtau²·3/r³ ≈ 0.012 in one step once a is not 0.
void TestMath::tinySpinSelectsKerr()
{
    QFETCH(double, a);
    QFETCH(bool, kerr);
    start(sim, 15, 1, a, 0, 100);
    sim.DoOne();
    if (kerr)
        QVERIFY2(sim.rn < 15 - 1e-3, qPrintable(QString::number(sim.rn, 'g', 17)));
    else
        QVERIFY(relativelyClose(sim.rn, 15, 1e-12));
}

// A circle 1e-9 outside the extremal horizon r = 1 starts with finite E and L, but the step's
// azimuth divides by r² + a² − 2r = (r − 1)², which its terms round to nothing: not a number.
void TestMath::nonFiniteStepFromHorizonStart()
{
    start(sim, 1.000000001, 1, 1, 1, 100);
    QVERIFY(!sim.bad);
    QVERIFY(std::isfinite(sim.E) && std::isfinite(sim.L));
    checkStepFailsCleanly(Math::OrbitEnd::NotFinite);
    QCOMPARE(host->appended.size(), std::size_t(1));
}

void TestMath::nonFiniteStepFromState_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("r");
    QTest::addColumn<Math::OrbitEnd>("why");

    // a = 1, E = L = 1 at r = 1: no acceleration, so the midpoint sits on the extremal
    // horizon, where rm² + a² − 2·rm = 0 and the azimuth step is infinite. The step reaches
    // the horizon, and that is what ends it.
    QTest::newRow("infinite azimuth step on the horizon")
        << 1.0 << 1.0 << 1.0 << 1.0 << Math::OrbitEnd::CrossedHorizon;
    // L² overflows: the new radius is +inf.
    QTest::newRow("infinite radius") << 0.0 << 1.0 << 1e200 << 1.0 << Math::OrbitEnd::NotFinite;
    // The same overflow with a spin: an infinite radius is no horizon crossing.
    QTest::newRow("infinite radius with spin") << 0.5 << 1.0 << 1e200 << 1.0 << Math::OrbitEnd::NotFinite;
}

void TestMath::nonFiniteStepFromState()
{
    QFETCH(double, a);
    QFETCH(double, E);
    QFETCH(double, L);
    QFETCH(double, r);
    QFETCH(Math::OrbitEnd, why);
    start(sim, 15, 0.5, 0, 1, 100);
    steps(sim, 2);
    sim.a = a;
    sim.E = E;
    sim.L = L;
    sim.rn = sim.rp = r;
    sim.dr = 0;
    checkStepFailsCleanly(why);
}

// Only a negative radius is the centre; a step that lands on 0 itself is stored.
void TestMath::exactZeroRadiusIsNoFailure()
{
    start(sim, 15, 0, 0, 1, 100);
    sim.dtau = 0; // no acceleration: rf = 2·rn − rp exactly
    sim.rn = 1;
    sim.rp = 2;
    sim.dr = -1;
    sim.DoOne();
    QVERIFY(!sim.bad);
    QVERIFY(sim.rn == 0);
    QCOMPARE(host->appended.size(), std::size_t(2));
    QVERIFY(host->appended.back() == Point(0, 0));
}

void TestMath::restartClearsEnd_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Math::OrbitEnd>("why");

    QTest::newRow("fell to centre") << 15.0 << 0.0 << 0.0 << 20 << Math::OrbitEnd::FellToCentre;
    QTest::newRow("no circular orbit") << 1.5 << 1.0 << 0.0 << 0 << Math::OrbitEnd::NoCircularOrbit;
    QTest::newRow("no real energy") << 1.5 << 0.5 << 0.99 << 0 << Math::OrbitEnd::NoRealEnergy;
    QTest::newRow("not finite") << 1.000000001 << 1.0 << 1.0 << 1 << Math::OrbitEnd::NotFinite;
}

// Each way of failing leaves its own reason, and the next good start forgets it.
void TestMath::restartClearsEnd()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(int, steps);
    QFETCH(Math::OrbitEnd, why);

    start(sim, r0, omFrac, a, 1, 100);
    MathFixture::steps(sim, steps);
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, why);

    start(sim, 15, 1, 0, 1, 100);
    QVERIFY(!sim.bad);
    QCOMPARE(sim.ended, Math::OrbitEnd::None);
}

void TestMath::plungeEnds_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<Math::OrbitEnd>("why");
    QTest::addColumn<bool>("storedInside"); // some stored radius lies inside r = 2

    QTest::newRow("kerr from rest") << 0.9 << 0.0 << Math::OrbitEnd::CrossedHorizon << false;
    QTest::newRow("kerr prograde") << 0.5 << 0.3 << Math::OrbitEnd::CrossedHorizon << false;
    QTest::newRow("kerr retrograde") << 0.99 << -0.3 << Math::OrbitEnd::CrossedHorizon << false;
    // Schwarzschild's azimuth is regular at r = 2: the fall goes on to the centre.
    QTest::newRow("schwarzschild") << 0.0 << 0.3 << Math::OrbitEnd::FellToCentre << true;
}

// A plunge from r = 10 with 10000 steps per period. In Kerr the azimuth step diverges at the
// horizon and then runs backwards, so the orbit must end on reaching it: one beep, nothing
// stored inside, the state of the last good step kept.
void TestMath::plungeEnds()
{
    QFETCH(double, a);
    QFETCH(double, omFrac);
    QFETCH(Math::OrbitEnd, why);
    QFETCH(bool, storedInside);
    start(sim, 10, omFrac, a, 1, 10000);
    StepState before = StepState::of(sim);
    for (int i = 0; i < 1'000'000 && !sim.bad; ++i) {
        before = StepState::of(sim);
        sim.DoOne();
    }
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, why);
    QCOMPARE(host->beeps, 1);
    QVERIFY(StepState::of(sim) == before);
    QCOMPARE(host->appended.size(), host->drawn.size());
    const double horizon = 1 + std::sqrt(1 - a * a);
    const auto inside =
        std::count_if(host->appended.begin(), host->appended.end(),
                      [horizon](const Point& p) { return std::hypot(p.x(), p.y()) <= horizon; });
    QCOMPARE(inside > 0, storedInside);
    if (why == Math::OrbitEnd::CrossedHorizon)
        QVERIFY(sim.rf <= horizon && sim.rn > horizon);
}

// One Orbit on a Kerr plunge: the backward-running azimuth inside the horizon once made it
// count a turn; now the step at the horizon ends the orbit.
void TestMath::oneOrbitStopsAtHorizon()
{
    start(sim, 10, 0, 0.9, 1, 10000);
    const std::int64_t calls = sim.StepOneOrbit();
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, Math::OrbitEnd::CrossedHorizon);
    QCOMPARE(std::size_t(calls), host->appended.size()); // the failed call stored nothing
    QVERIFY(std::abs(sim.phi) < sim.twopi);
}

namespace {

// The specified recurrence, as written: rf = 2·rn − rp + dtau²·a(rn), the azimuth at the
// midpoint radius. A reference for the integrator's carried form, run beside it from the same start.
struct SpecifiedRecurrence {
    const Math& sim; // for the conserved quantities and the step
    double rp, rn, phi;

    double acceleration(double r) const
    {
        const double L = sim.L, E = sim.E, a = sim.a;
        if (a == 0)
            return -1 / (r * r) + L * L / (r * r * r) - 3 * double(sim.gr) * L * L / (r * r * r * r);
        return -1 / (r * r) + (a * a * (1 - E * E) + L * L) / (r * r * r)
               - 3 * (L - a * E) * (L - a * E) / (r * r * r * r);
    }
    double angularSpeed(double r) const
    {
        const double L = sim.L, E = sim.E, a = sim.a;
        if (a == 0)
            return L / (r * r);
        return (2 * E * a / r + L - 2 * L / r) / (r * r + a * a - 2 * r);
    }
    void step()
    {
        const double dtau = sim.dtau;
        const double rf = 2 * rn - rp + dtau * dtau * acceleration(rn);
        phi += dtau * angularSpeed(0.5 * (rf + rn));
        rp = rn;
        rn = rf;
    }
};

} // namespace

void TestMath::carriedChangeKeepsTheSpecifiedRecurrence_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<std::int64_t>("tdiv");
    QTest::newRow("newton ellipse") << 15.0 << 0.8 << 0.0 << std::int64_t(0) << std::int64_t(100);
    QTest::newRow("schwarzschild") << 15.0 << 0.9 << 0.0 << std::int64_t(1) << std::int64_t(100);
    QTest::newRow("schwarzschild fine") << 15.0 << 0.9 << 0.0 << std::int64_t(1) << std::int64_t(10000);
    QTest::newRow("kerr close in") << 5.0 << 0.95 << 0.9 << std::int64_t(1) << std::int64_t(1000);
    QTest::newRow("zoom-whirl") << 4.5 << 1.0 << 0.0 << std::int64_t(1) << std::int64_t(1000);
}

// Keeping rn − rp apart changes only the rounding: over five turns' worth of steps the radius
// and the azimuth stay within 1e-9 of the recurrence as the integrator specifies it.
void TestMath::carriedChangeKeepsTheSpecifiedRecurrence()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(std::int64_t, gr);
    QFETCH(std::int64_t, tdiv);
    start(sim, r0, omFrac, a, gr, tdiv);
    SpecifiedRecurrence reference{sim, sim.rn, sim.rn, 0};
    for (std::int64_t i = 0; i < 5 * tdiv && !sim.bad; ++i) {
        sim.DoOne();
        reference.step();
        if (sim.bad)
            break;
        QVERIFY2(relativelyClose(sim.rn, reference.rn, 1e-9), qPrintable(QStringLiteral("step %1: %2 vs %3")
                                                                             .arg(i)
                                                                             .arg(sim.rn, 0, 'g', 17)
                                                                             .arg(reference.rn, 0, 'g', 17)));
        QVERIFY2(std::abs(sim.phi - reference.phi) <= 1e-9 * std::max(1.0, std::abs(reference.phi)),
                 qPrintable(QStringLiteral("step %1: %2 vs %3")
                                .arg(i)
                                .arg(sim.phi, 0, 'g', 17)
                                .arg(reference.phi, 0, 'g', 17)));
    }
}

// At r = 10^4 with a million steps a period a step moves the radius by less than its last digit:
// the specified form 2·rn − rp rounds every step's change away and the radius stands still,
// while the carried change adds up to the orbit's radial motion (r_min = r0·f²/(2 − f²) for
// Newton, here 1.6e-2 below r0 after half a period).
void TestMath::finestStepsStillMove()
{
    const double f = 0.9999996;
    start(sim, 1e4, f, 0, 0, 1'000'000);
    SpecifiedRecurrence reference{sim, sim.rn, sim.rn, 0};
    for (int i = 0; i < 500'000; ++i) {
        sim.DoOne();
        reference.step();
    }
    const double periapsis = 1e4 * f * f / (2 - f * f);
    QCOMPARE(reference.rn, 1e4); // why the carried form is needed
    QVERIFY2(std::abs(sim.rn - periapsis) < 1e-3 * (1e4 - periapsis),
             qPrintable(QString::number(sim.rn, 'g', 17)));
}

// Two simulations stepped in turn, each with its own host, end exactly where each ends alone:
// nothing of one run leaks into the other, as an export replaying beside the window's run needs.
// A Kerr plunge beside a Newton ellipse: different models, and one run fails while the other goes on.
void TestMath::simulationsRunSideBySide()
{
    const auto alone = [](const OrbitStart& start, int count) {
        Math run;
        RecordingOrbitHost quiet(&run);
        run.SetHost(&quiet);
        run.SetStart(start);
        run.InitVals();
        steps(run, count);
        run.SetHost(nullptr);
        return run;
    };
    const OrbitStart plunge{4, 0.3, 0.9, false, 200};
    const OrbitStart ellipse{15, 0.8, 0, true, 100};
    const Math plungeAlone = alone(plunge, 400);
    const Math ellipseAlone = alone(ellipse, 400);
    QVERIFY(plungeAlone.bad);
    QVERIFY(!ellipseAlone.bad);

    Math other;
    RecordingOrbitHost otherHost(&other);
    other.SetHost(&otherHost);
    sim.SetStart(plunge);
    other.SetStart(ellipse);
    sim.InitVals();
    other.InitVals();
    for (int i = 0; i < 400; ++i) {
        sim.DoOne();
        other.DoOne();
    }
    sim.SetHost(nullptr);
    other.SetHost(nullptr);
    QVERIFY(sim == plungeAlone);
    QVERIFY(other == ellipseAlone);
    QCOMPARE(otherHost.appended.size(), std::size_t(401));
}

QTEST_APPLESS_MAIN(TestMath)
#include "tst_math.moc"
