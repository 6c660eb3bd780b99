#include "BoundStarts.h"
#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/Math.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

namespace {

// Runs a simulation from a start and feeds every stored point to an observer, as the window does.
class Run {
public:
    Run(double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv)
    {
        sim.SetHost(&host);
        MathFixture::start(sim, r0, omFrac, a, gr, tdiv);
        observer.restart(OrbitPhysics::currentOrbit(sim), sim.dtau);
    }
    ~Run() { sim.SetHost(nullptr); }

    // Steps until the observer has seen the given number of periapses; false if it never does.
    bool untilPeriapses(std::int64_t wanted)
    {
        for (std::int64_t i = 0; i < 100 * sim.tdiv && observer.periapses() < wanted; ++i) {
            if (!step())
                return false;
        }
        return observer.periapses() >= wanted;
    }

    bool step()
    {
        sim.DoOne();
        if (sim.bad)
            return false;
        observer.addPoint(sim.rn, sim.phi, sim.dr);
        largestDrift = std::max(
            largestDrift,
            std::abs(OrbitPhysics::energyDrift(OrbitPhysics::currentOrbit(sim), sim.rn, sim.dr, sim.dtau)));
        return true;
    }

    Math sim;
    OrbitObserver observer;
    double largestDrift = 0;

private:
    class Quiet : public OrbitHost {
        void AppendPoint(const Point&) override {}
        void DrawPoint(double, double) override {}
        void UpdateScreen() override {}
        void MsgBox(const std::string&) override {}
        void Beep() override {}
    } host;
};

QString text(double value) { return QString::number(value, 'g', 17); }

} // namespace

class TestOrbitObserver : public QObject {
    Q_OBJECT

private slots:
    void secondOrder_data();
    void secondOrder();
    void coordinateTime_data();
    void coordinateTime();
    void circleHasNoPeriapsis();
    void restartForgets();
    void finestStepsMeasureTheAdvance_data();
    void finestStepsMeasureTheAdvance();
    void horizonStopsTheFarClock();
    void largestDriftOfTheRun();
    void falseTurns_data();
    void falseTurns();
};

void TestOrbitObserver::secondOrder_data() { addBoundStartRows(); }

// Halving the step must quarter both the error of the measured advance against the exact one
// and the largest energy drift over the first radial periods.
void TestOrbitObserver::secondOrder()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(std::int64_t, gr);

    double advanceError[3];
    double drift[3];
    for (int i = 0; i < 3; ++i) {
        Run run(r0, omFrac, a, gr, 500 << i);
        const auto exact = OrbitPhysics::exactAdvance(OrbitPhysics::currentOrbit(run.sim));
        QVERIFY(exact);
        QVERIFY(run.untilPeriapses(3));
        advanceError[i] = *run.observer.measuredAdvance() - *exact;
        drift[i] = run.largestDrift;
        qInfo("tdiv %d: advance %s, error %.3g, drift %.3g", 500 << i, qPrintable(text(*exact)),
              advanceError[i], drift[i]);
    }
    for (int i = 0; i < 2; ++i) {
        const double advanceRatio = advanceError[i] / advanceError[i + 1];
        QVERIFY2(advanceRatio > 3.5 && advanceRatio < 4.5, qPrintable(text(advanceRatio)));
        const double driftRatio = drift[i] / drift[i + 1];
        QVERIFY2(driftRatio > 3.5 && driftRatio < 4.5, qPrintable(text(driftRatio)));
    }
}

void TestOrbitObserver::coordinateTime_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<double>("omFrac");
    QTest::newRow("newton ellipse") << 0.0 << std::int64_t(0) << 0.7;
    QTest::newRow("schwarzschild circle") << 0.0 << std::int64_t(1) << 1.0;
    QTest::newRow("kerr circle") << 0.9 << std::int64_t(1) << -1.0;
}

// t = tau for Newton, to the bit; on a circle dt/dtau is constant, so t = tau·dt/dtau(r0).
void TestOrbitObserver::coordinateTime()
{
    QFETCH(double, a);
    QFETCH(std::int64_t, gr);
    QFETCH(double, omFrac);
    Run run(10, omFrac, a, gr, 100);
    for (int i = 0; i < 250; ++i)
        QVERIFY(run.step());
    QCOMPARE(run.observer.steps(), std::int64_t(250));
    if (gr == 0) {
        QCOMPARE(run.observer.t(), run.sim.tau);
        return;
    }
    const double expected = run.sim.tau * OrbitPhysics::timeDilation(OrbitPhysics::currentOrbit(run.sim), 10);
    QVERIFY2(std::abs(run.observer.t() - expected) <= 1e-12 * expected, qPrintable(text(run.observer.t())));
    QVERIFY(run.observer.t() > 1.05 * run.sim.tau);
}

// Rounding ripples a circle's radius; those ripples are no periapses.
void TestOrbitObserver::circleHasNoPeriapsis()
{
    Run run(15, 1, 0, 1, 100);
    for (int i = 0; i < 1000; ++i)
        QVERIFY(run.step());
    QCOMPARE(run.observer.periapses(), std::int64_t(0));
    QVERIFY(!run.observer.measuredAdvance());
}

void TestOrbitObserver::restartForgets()
{
    Run run(15, 0.9, 0, 1, 200);
    QVERIFY(run.untilPeriapses(2));
    QVERIFY(run.observer.measuredAdvance());
    QVERIFY(run.observer.t() > 0);

    run.observer.restart(OrbitPhysics::currentOrbit(run.sim), run.sim.dtau);
    QCOMPARE(run.observer.t(), 0.0);
    QCOMPARE(run.observer.steps(), std::int64_t(0));
    QCOMPARE(run.observer.periapses(), std::int64_t(0));
    QVERIFY(!run.observer.measuredAdvance());
}

void TestOrbitObserver::finestStepsMeasureTheAdvance_data()
{
    QTest::addColumn<std::int64_t>("tdiv");
    QTest::newRow("1e5") << std::int64_t(100'000);
    QTest::newRow("1e6") << std::int64_t(1'000'000);
}

// At r = 10^4, 4e-7 below the circular speed, the radius swings by 1.6e-6 of itself: the
// periapses are found from the carried change of radius however small a step's change is. The
// advance is that of the circle, 2pi·(1/√(1 − 6/r) − 1) = 0.108°, to far better than 1%.
void TestOrbitObserver::finestStepsMeasureTheAdvance()
{
    QFETCH(std::int64_t, tdiv);
    const double r0 = 1e4;
    Run run(r0, 0.9999996, 0, 1, tdiv);
    QVERIFY(run.untilPeriapses(2));
    const double y = 6 / r0;
    const double expected = 2 * std::numbers::pi * y / (std::sqrt(1 - y) * (1 + std::sqrt(1 - y)));
    const double measured = *run.observer.measuredAdvance();
    QVERIFY2(std::abs(measured - expected) < 0.01 * expected,
             qPrintable(text(measured) + " vs " + text(expected)));
}

// From rest at 15 the particle crosses r = 2 between two stored steps; t is infinite from the
// first stored radius at or inside it, and stays so inside. The observer keeps when r passed 2
// within that step, r taken linear in tau over it.
void TestOrbitObserver::horizonStopsTheFarClock()
{
    Run run(15, 0, 0, 1, 100);
    std::optional<double> firstInside;
    while (run.step()) {
        if (!firstInside && run.sim.rn <= 2) {
            const double before = run.sim.tau - run.sim.dtau;
            firstInside = before + run.sim.dtau * (run.sim.rp - 2) / (run.sim.rp - run.sim.rn);
            QVERIFY(*firstInside > before && *firstInside <= run.sim.tau);
        }
        QCOMPARE(run.observer.horizonTau(), firstInside);
        QCOMPARE(std::isinf(run.observer.t()), bool(firstInside));
    }
    QVERIFY(firstInside);
    QVERIFY(run.observer.t() > 0);
}

// The observer's largest drift is the largest of every stored state's, the one the test's own
// loop sees, and not the drift after three whole turns (back near apoapsis, 1000 times smaller).
void TestOrbitObserver::largestDriftOfTheRun()
{
    Run run(15, 0.9, 0, 1, 100);
    while (run.sim.phi < 3 * Math::windowTwoPi)
        QVERIFY(run.step());
    QCOMPARE(run.observer.largestDrift(), run.largestDrift);
    const double end = std::abs(
        OrbitPhysics::energyDrift(OrbitPhysics::currentOrbit(run.sim), run.sim.rn, run.sim.dr, run.sim.dtau));
    QVERIFY2(run.observer.largestDrift() > 100 * end, qPrintable(text(end)));
}

void TestOrbitObserver::falseTurns_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<std::int64_t>("tdiv");
    QTest::addColumn<bool>("turns");
    // At a = 0.99 from 15 at half the circular speed the exact orbit plunges: at 100 steps a
    // period the run turns back out near r = 1.2, at 10 000 it falls straight in.
    QTest::newRow("a plunge that bounces") << 15.0 << 0.5 << 0.99 << std::int64_t(100) << true;
    QTest::newRow("the same plunge, finely") << 15.0 << 0.5 << 0.99 << std::int64_t(10'000) << false;
    // A bound orbit turns at every periapsis and apoapsis: none of them is false.
    QTest::newRow("a bound orbit") << 15.0 << 0.9 << 0.0 << std::int64_t(100) << false;
}

// A run turns where its exact orbit cannot only when the step is too coarse for it.
void TestOrbitObserver::falseTurns()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(std::int64_t, tdiv);
    QFETCH(bool, turns);
    Run run(r0, omFrac, a, 1, tdiv);
    for (std::int64_t i = 0; i < 30 * tdiv && run.step(); ++i) {
    }
    QCOMPARE(bool(run.observer.falseTurn()), turns);
    if (turns)
        QVERIFY2(*run.observer.falseTurn() > 1 && *run.observer.falseTurn() < 1.5,
                 qPrintable(QString::number(*run.observer.falseTurn())));
}

QTEST_APPLESS_MAIN(TestOrbitObserver)
#include "tst_orbitobserver.moc"
