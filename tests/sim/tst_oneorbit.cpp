#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/Math.h"

#include <QTest>

#include <cmath>
#include <memory>

using namespace MathFixture;

class TestOneOrbit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void circleTakesTdivSteps_data();
    void circleTakesTdivSteps();
    void retrogradeMirrorsPrograde();
    void retrogradeKerrCompletesTurn();
    void radialFallEndsWithBad();
    void escapingOrbitStopsAtBound();
    void failedOrbitMakesNoCall();
    void callsBoundedByTheCaller_data();
    void callsBoundedByTheCaller();

private:
    Math sim;
    std::unique_ptr<RecordingOrbitHost> host;
};

void TestOneOrbit::init()
{
    sim = Math{};
    host = std::make_unique<RecordingOrbitHost>(&sim);
    sim.SetHost(host.get());
}

void TestOneOrbit::cleanup() { sim.SetHost(nullptr); }

void TestOneOrbit::circleTakesTdivSteps_data()
{
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<std::int64_t>("tdiv");

    QTest::newRow("schwarzschild") << std::int64_t(1) << 0.0 << 1.0 << std::int64_t(100);
    QTest::newRow("newton") << std::int64_t(0) << 0.0 << 1.0 << std::int64_t(100);
    QTest::newRow("kerr") << std::int64_t(1) << 0.5 << 1.0 << std::int64_t(100);
    QTest::newRow("kerr retrograde") << std::int64_t(1) << 0.5 << -1.0 << std::int64_t(100);
    QTest::newRow("fine steps") << std::int64_t(1) << 0.0 << 1.0 << std::int64_t(10000);
}

// The half-step allowance stops a circle after exactly one period of steps, and a second
// turn starts where the first ended.
void TestOneOrbit::circleTakesTdivSteps()
{
    QFETCH(std::int64_t, gr);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    QFETCH(std::int64_t, tdiv);
    start(sim, 15, omFrac, a, gr, tdiv);

    for (int turn = 1; turn <= 2; ++turn) {
        const double phi0 = sim.phi;
        QCOMPARE(sim.StepOneOrbit(), tdiv);
        QVERIFY(sim.HasTurnedSince(phi0));
        QVERIFY(relativelyClose(sim.phi, std::copysign(turn * windowTwoPi, omFrac), 1e-9));
    }
    QCOMPARE(host->appended.size(), std::size_t(2 * tdiv + 1));
    QCOMPARE(host->screenUpdates, 1); // InitVals' only
    QCOMPARE(host->beeps, 0);
}

// With a = 0 a retrograde orbit is the mirror image of the prograde one, step for step, so it
// must end its turn after the same number of calls.
void TestOneOrbit::retrogradeMirrorsPrograde()
{
    start(sim, 15, 0.9, 0, 1, 100);
    const std::int64_t progradeCalls = sim.StepOneOrbit();
    const double progradePhi = sim.phi;

    init();
    start(sim, 15, -0.9, 0, 1, 100);
    const std::int64_t retrogradeCalls = sim.StepOneOrbit();

    QVERIFY(!sim.bad);
    QVERIFY(progradeCalls < 100 * 100);
    QCOMPARE(retrogradeCalls, progradeCalls);
    QVERIFY(sim.phi == -progradePhi);
    QVERIFY(sim.phi < -(windowTwoPi - 0.5 * std::abs(sim.dphi)));
}

// Against the spin the orbit differs from the prograde one; it must still complete its turn,
// and stop at the first step that does.
void TestOneOrbit::retrogradeKerrCompletesTurn()
{
    start(sim, 15, -0.9, 0.5, 1, 100);
    const std::int64_t calls = sim.StepOneOrbit();
    QVERIFY(!sim.bad);
    QVERIFY(calls < 100 * 100);
    const double threshold = windowTwoPi - 0.5 * std::abs(sim.dphi);
    QVERIFY(-sim.phi > threshold);
    QVERIFY(-(sim.phi - sim.dphi) <= threshold);
}

void TestOneOrbit::radialFallEndsWithBad()
{
    start(sim, 15, 0, 0, 1, 100);
    QCOMPARE(sim.StepOneOrbit(), std::int64_t(20));
    QVERIFY(sim.bad);
    QCOMPARE(host->beeps, 1);
    QCOMPARE(host->appended.size(), std::size_t(20));
}

// A particle flung outward at dr/dtau = 1 (rn − rp = dr = dtau), far beyond the escape speed,
// sweeps less than half a turn on its way out and never fails: only the bound ends the loop.
void TestOneOrbit::escapingOrbitStopsAtBound()
{
    start(sim, 15, 0.5, 0, 0, 100);
    sim.rp = sim.rn - sim.dtau;
    sim.dr = sim.dtau;
    QCOMPARE(sim.StepOneOrbit(), std::int64_t(100 * 100));
    QVERIFY(!sim.bad);
    QVERIFY(!sim.HasTurnedSince(0)); // how a caller tells the bound from a completed turn
    QVERIFY(sim.phi > 0);
    QVERIFY(sim.phi < windowTwoPi / 2);
    QCOMPARE(host->appended.size(), std::size_t(100 * 100 + 1));
}

void TestOneOrbit::failedOrbitMakesNoCall()
{
    start(sim, 1.5, 1, 0, 1, 100);
    QVERIFY(sim.bad);
    QCOMPARE(sim.StepOneOrbit(), std::int64_t(0));
    QCOMPARE(host->beeps, 0);
    QVERIFY(host->appended.empty());
}

void TestOneOrbit::callsBoundedByTheCaller_data()
{
    QTest::addColumn<std::int64_t>("bound");
    QTest::addColumn<std::int64_t>("calls");
    QTest::newRow("fewer than 100 tdiv") << std::int64_t(250) << std::int64_t(250);
    QTest::newRow("more than 100 tdiv") << std::int64_t(1'000'000) << std::int64_t(100 * 100);
    QTest::newRow("none") << std::int64_t(0) << std::int64_t(0);
}

// A caller's bound on the calls stops an escape sooner than 100·tdiv; a larger one leaves the
// specified bound; a circle still completes its turn within a bound it fits.
void TestOneOrbit::callsBoundedByTheCaller()
{
    QFETCH(std::int64_t, bound);
    QFETCH(std::int64_t, calls);
    start(sim, 15, 0.5, 0, 0, 100);
    sim.rp = sim.rn - sim.dtau;
    sim.dr = sim.dtau;
    QCOMPARE(sim.StepOneOrbitWithin(bound), calls);
    QCOMPARE(host->appended.size(), std::size_t(calls + 1));

    start(sim, 15, 1, 0, 1, 100);
    QCOMPARE(sim.StepOneOrbitWithin(100), std::int64_t(100));
    QVERIFY(sim.HasTurnedSince(0));
}

QTEST_APPLESS_MAIN(TestOneOrbit)
#include "tst_oneorbit.moc"
