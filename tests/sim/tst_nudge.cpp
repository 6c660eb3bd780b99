// A nudge: the circular speed it is measured against, the state and energy it leaves, the orbit
// that follows (its class and turning points against the test's own root finding on the
// effective potential), and a run of the integrator after it.
#include "RecordingOrbitHost.h"

#include "sim/Math.h"
#include "sim/Nudge.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/RadialMotion.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

using RadialMotion::OrbitClass;

Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(RadialMotion::OrbitClass)

namespace {

// Schwarzschild's effective potential for the energy, written from the metric:
// E² = (1 − 2/r)(1 + L²/r²) at a turning point.
double schwarzschildE2(double L, double r) { return (1 - 2 / r) * (1 + L * L / (r * r)); }

// A root of f between lo and hi by plain bisection, f(lo) and f(hi) of opposite signs.
double bisection(const std::function<double(double)>& f, double lo, double hi)
{
    const bool lowNegative = f(lo) < 0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if ((f(mid) < 0) == lowNegative)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

class TestNudge : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void circularSpeedIsTheCirclesOwn_data();
    void circularSpeedIsTheCirclesOwn();
    void pushChangesRadialVelocityAndEnergyOnly();
    void stableCircleOscillatesBetweenPotentialRoots();
    void unstableCircleLeaves_data();
    void unstableCircleLeaves();
    void newtonCircleBecomesKeplerEllipse();
    void hardPushClassified_data();
    void hardPushClassified();
    void refusedWithoutCircleOrParticle();
    void scheduleAppliesAfterItsStep();
    void fractionValidity_data();
    void fractionValidity();

private:
    void start(double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv);
    Math sim;
    RecordingOrbitHost host;
};

void TestNudge::init()
{
    sim = Math{};
    host = RecordingOrbitHost(&sim);
    sim.SetHost(&host);
}

void TestNudge::cleanup() { sim.SetHost(nullptr); }

void TestNudge::start(double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv)
{
    sim.SetStart({r0, omFrac, a, gr == 0, tdiv});
    sim.InitVals();
    QVERIFY(!sim.bad);
}

void TestNudge::circularSpeedIsTheCirclesOwn_data()
{
    QTest::addColumn<qint64>("gr");
    QTest::addColumn<double>("a");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("expected"); // 0: no circle there
    // Newton: v = √(M/r). Schwarzschild: r·dphi/dtau = 1/√(r − 3). Kerr (Bardeen, Press and
    // Teukolsky): dphi/dtau = 1/(r^(3/4)·√(r^(3/2) − 3·r^(1/2) ± 2a)).
    const auto kerr = [](double r, double a, double sign) {
        return r / (std::pow(r, 0.75) * std::sqrt(std::pow(r, 1.5) - 3 * std::sqrt(r) + sign * 2 * a));
    };
    QTest::newRow("newton r 15") << qint64(0) << 0.0 << Direction::Prograde << 15.0 << std::sqrt(1 / 15.0);
    QTest::newRow("newton r 0.5") << qint64(0) << 0.0 << Direction::Retrograde << 0.5 << std::sqrt(2.0);
    QTest::newRow("schwarzschild r 15")
        << qint64(1) << 0.0 << Direction::Prograde << 15.0 << 1 / std::sqrt(12.0);
    QTest::newRow("schwarzschild r 5.9")
        << qint64(1) << 0.0 << Direction::Retrograde << 5.9 << 1 / std::sqrt(2.9);
    QTest::newRow("kerr prograde") << qint64(1) << 0.9 << Direction::Prograde << 10.0 << kerr(10, 0.9, 1);
    QTest::newRow("kerr retrograde") << qint64(1) << 0.9 << Direction::Retrograde << 10.0
                                     << kerr(10, 0.9, -1);
    QTest::newRow("inside the photon orbit") << qint64(1) << 0.0 << Direction::Prograde << 2.5 << 0.0;
    QTest::newRow("on the photon orbit") << qint64(1) << 0.0 << Direction::Prograde << 3.0 << 0.0;
    QTest::newRow("kerr retrograde inside") << qint64(1) << 0.9 << Direction::Retrograde << 3.0 << 0.0;
}

void TestNudge::circularSpeedIsTheCirclesOwn()
{
    QFETCH(qint64, gr);
    QFETCH(double, a);
    QFETCH(Direction, direction);
    QFETCH(double, r);
    QFETCH(double, expected);
    const std::optional<double> speed = Nudging::circularSpeed(gr, a, direction, r);
    QCOMPARE(speed.has_value(), expected != 0);
    if (speed)
        QVERIFY2(std::abs(*speed - expected) <= 1e-14 * expected,
                 qPrintable(QString::number(*speed, 'g', 17)));
}

// At r 15 on the Schwarzschild circle: dr/dtau grows by the fraction of 1/√12, L stays, and E is
// the metric's for the new state.
void TestNudge::pushChangesRadialVelocityAndEnergyOnly()
{
    start(15, 1, 0, 1, 1000);
    for (int i = 0; i < 37; ++i)
        sim.DoOne();
    const Math before = sim;
    const Nudging::Outcome outcome = Nudging::push(sim, 0.01);
    QVERIFY(outcome.ok());
    const double v = before.dr / before.dtau + 0.01 / std::sqrt(12.0);
    QVERIFY(std::abs(sim.dr / sim.dtau - v) < 1e-15);
    QCOMPARE(sim.rn, before.rn);
    QCOMPARE(sim.phi, before.phi);
    QCOMPARE(sim.tau, before.tau);
    QCOMPARE(sim.L, before.L);
    QCOMPARE(sim.rn - sim.rp, sim.dr);
    // E² = (1 − 2/r)(1 + L²/r²) + (dr/dtau)² at the centre of the carried step.
    const double r = sim.rn - sim.dr / 2;
    const double E = std::sqrt(schwarzschildE2(sim.L, r) + v * v);
    QVERIFY2(std::abs(sim.E - E) < 1e-14, qPrintable(QString::number(sim.E - E)));
    QVERIFY(sim.E > before.E);
    QCOMPARE(outcome.orbit.E, sim.E);
    QCOMPARE(outcome.orbit.L, sim.L);
    QCOMPARE(outcome.orbit.r0, r);
    // The drift right after the push is the step's, not the push's.
    QVERIFY(std::abs(OrbitPhysics::energyDrift(outcome.orbit, sim.rn, sim.dr, sim.dtau)) < 1e-15);
}

// A stable circle pushed outward oscillates about its radius, between the roots of
// E² = (1 − 2/r)(1 + L²/r²) on either side of 15.
void TestNudge::stableCircleOscillatesBetweenPotentialRoots()
{
    start(15, 1, 0, 1, 1000);
    const Nudging::Outcome outcome = Nudging::push(sim, 0.01);
    QVERIFY(outcome.ok());
    const double L = sim.L;
    const double E2 = sim.E * sim.E;
    const auto f = [L, E2](double r) { return schwarzschildE2(L, r) - E2; };
    const double inner = bisection(f, 8, 15);
    const double outer = bisection(f, 15, 30);
    QVERIFY(inner < 15 && outer > 15);
    QVERIFY(outer - inner > 0.1); // a visible oscillation, not rounding
    const RadialMotion::Motion motion = RadialMotion::classify(outcome.orbit);
    QCOMPARE(motion.kind, OrbitClass::Bound);
    const auto turns = OrbitPhysics::turningPoints(outcome.orbit);
    QVERIFY(turns);
    QVERIFY2(std::abs(turns->periapsis - inner) < 1e-9 * inner,
             qPrintable(QString::number(turns->periapsis, 'g', 17)));
    QVERIFY2(std::abs(turns->apoapsis - outer) < 1e-9 * outer,
             qPrintable(QString::number(turns->apoapsis, 'g', 17)));

    // The integrator's run reaches both, to its own accuracy at 1000 steps a period.
    double low = sim.rn;
    double high = sim.rn;
    for (int i = 0; i < 5000 && !sim.bad; ++i) {
        sim.DoOne();
        low = std::min(low, sim.rn);
        high = std::max(high, sim.rn);
    }
    QVERIFY(!sim.bad);
    QVERIFY2(
        std::abs(low - inner) < 1e-3 && std::abs(high - outer) < 1e-3,
        qPrintable(QStringLiteral("%1 to %2 against %3 to %4").arg(low).arg(high).arg(inner).arg(outer)));
}

void TestNudge::unstableCircleLeaves_data()
{
    QTest::addColumn<double>("fraction");
    QTest::newRow("outward") << 0.01;
    QTest::newRow("inward") << -0.01;
}

// On the unstable circle at r 5.9 one push sends the particle in or out: outward it climbs to the
// outer root of the effective potential, then falls over the barrier; inward it falls at once.
void TestNudge::unstableCircleLeaves()
{
    QFETCH(double, fraction);
    start(5.9, 1, 0, 1, 1000);
    const Nudging::Outcome outcome = Nudging::push(sim, fraction);
    QVERIFY(outcome.ok());
    QCOMPARE(RadialMotion::classify(outcome.orbit).kind, OrbitClass::Plunging);
    QVERIFY(!OrbitPhysics::turningPoints(outcome.orbit));

    const double L = sim.L;
    const double E2 = sim.E * sim.E;
    const double outer = bisection([L, E2](double r) { return schwarzschildE2(L, r) - E2; }, 6.1, 100);
    const std::optional<OrbitPhysics::Orbit> turning = RadialMotion::atTurningPoint(outcome.orbit);
    QVERIFY(turning);
    QVERIFY2(std::abs(turning->r0 - outer) < 1e-9 * outer, qPrintable(QString::number(turning->r0, 'g', 17)));

    double high = sim.rn;
    std::int64_t steps = 0;
    while (sim.rn > 1.9 && steps < 200'000) {
        sim.DoOne();
        high = std::max(high, sim.rn);
        ++steps;
    }
    QVERIFY2(sim.rn <= 1.9, "the particle should have crossed the horizon");
    if (fraction > 0)
        QVERIFY2(std::abs(high - outer) < 1e-3, qPrintable(QString::number(high, 'g', 10)));
    else
        QCOMPARE(high, 5.9);
}

// Newton's circle at r 15 pushed outward is a Kepler ellipse: E r² + r − L²/2 = 0 at its ends,
// with the classical energy E = v²/2 − 1/r + L²/(2r²).
void TestNudge::newtonCircleBecomesKeplerEllipse()
{
    start(15, 1, 0, 0, 1000);
    const double newtonE = sim.E;
    const Nudging::Outcome outcome = Nudging::push(sim, 0.05);
    QVERIFY(outcome.ok());
    QCOMPARE(sim.E, newtonE); // not Newton's energy; the integrator does not use it
    const double r = outcome.orbit.r0;
    const double v = outcome.orbit.v0;
    const double L = sim.L;
    const double E = v * v / 2 - 1 / r + L * L / (2 * r * r);
    QVERIFY(std::abs(OrbitPhysics::orbitEnergy(outcome.orbit) - E) < 1e-15);
    const double root = std::sqrt(1 + 2 * E * L * L);
    // E r² + r − L²/2 = 0: r = (−1 ± √(1 + 2 E L²)) / (2E), E < 0.
    const double periapsis = (-1 + root) / (2 * E);
    const double apoapsis = (-1 - root) / (2 * E);
    const auto turns = OrbitPhysics::turningPoints(outcome.orbit);
    QVERIFY(turns);
    QCOMPARE(RadialMotion::classify(outcome.orbit).kind, OrbitClass::Bound);
    QVERIFY(std::abs(turns->periapsis - periapsis) < 1e-9 * periapsis);
    QVERIFY(std::abs(turns->apoapsis - apoapsis) < 1e-9 * apoapsis);
    QVERIFY(turns->periapsis < 15 && turns->apoapsis > 15);
    QCOMPARE(OrbitPhysics::exactAdvance(outcome.orbit), std::optional<double>(0));
}

void TestNudge::hardPushClassified_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<OrbitClass>("kind");
    // At r 15 a push of the whole circular speed gives E² = E_c² + 1/12 > 1: outward the particle
    // escapes; inward it bounces off the barrier (its top, at r 3.75, lies higher) and escapes.
    QTest::newRow("out and away") << 1.0 << OrbitClass::Unbound;
    QTest::newRow("in, back and away") << -1.0 << OrbitClass::Unbound;
    QTest::newRow("small push stays bound") << -0.3 << OrbitClass::Bound;
}

void TestNudge::hardPushClassified()
{
    QFETCH(double, fraction);
    QFETCH(OrbitClass, kind);
    start(15, 1, 0, 1, 1000);
    const Nudging::Outcome outcome = Nudging::push(sim, fraction);
    QVERIFY(outcome.ok());
    QCOMPARE(RadialMotion::classify(outcome.orbit).kind, kind);
    if (kind == OrbitClass::Unbound) {
        QVERIFY(sim.E > 1);
        // The barrier's top for this L, at r = (L² − √(L⁴ − 12L²))/2, is above E².
        const double L2 = sim.L * sim.L;
        const double top = (L2 - std::sqrt(L2 * L2 - 12 * L2)) / 2;
        QVERIFY(schwarzschildE2(sim.L, top) > sim.E * sim.E);
    }
}

// Inside the photon orbit there is no circle to measure a push against, and after the run's end
// there is no particle: Math stays exactly as it was.
void TestNudge::refusedWithoutCircleOrParticle()
{
    start(15, 0, 0, 1, 100);
    while (sim.rn > 2.5 && !sim.bad)
        sim.DoOne();
    Math before = sim;
    QCOMPARE(Nudging::push(sim, 0.01).refusal, Nudging::Refusal::NoCircularOrbit);
    QVERIFY(sim == before);
    while (!sim.bad)
        sim.DoOne();
    before = sim;
    QCOMPARE(Nudging::push(sim, 0.01).refusal, Nudging::Refusal::Ended);
    QVERIFY(sim == before);
}

// A schedule pushes once the point of its step is stored, in the order given for one step, and
// says which it has not reached.
void TestNudge::scheduleAppliesAfterItsStep()
{
    start(15, 1, 0, 1, 100);
    Math interactive;
    {
        for (int i = 0; i < 3; ++i)
            sim.DoOne();
        QVERIFY(Nudging::push(sim, 0.02).ok());
        QVERIFY(Nudging::push(sim, -0.01).ok());
        for (int i = 0; i < 4; ++i)
            sim.DoOne();
        interactive = sim;
    }
    start(15, 1, 0, 1, 100);
    Nudging::Schedule schedule({{9, 0.5}, {3, 0.02}, {3, -0.01}});
    QVERIFY(!schedule.applyAfter(sim, 0));
    for (std::int64_t step = 1; step <= 7; ++step) {
        sim.DoOne();
        QCOMPARE(schedule.applyAfter(sim, step).has_value(), step == 3);
    }
    QVERIFY(sim == interactive);
    QCOMPARE(schedule.pending(), (std::vector<Nudge>{{9, 0.5}}));
}

void TestNudge::fractionValidity_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << Nudging::defaultFraction << true;
    QTest::newRow("inward") << -0.01 << true;
    QTest::newRow("largest") << 1.0 << true;
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("too large") << 1.0000001 << false;
    QTest::newRow("too large inward") << -2.0 << false;
    QTest::newRow("nan") << std::nan("") << false;
    QTest::newRow("infinite") << HUGE_VAL << false;
}

void TestNudge::fractionValidity()
{
    QFETCH(double, fraction);
    QFETCH(bool, valid);
    QCOMPARE(Nudging::validFraction(fraction), valid);
}

QTEST_APPLESS_MAIN(TestNudge)
#include "tst_nudge.moc"
