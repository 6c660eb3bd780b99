// The frequencies measured from a run's own states: beside the exact ones (InclinedFrequencies,
// tested against the tests' own quadrature) after a long run, closer the longer it runs, with
// events placed to the method's order as the step shrinks, and none where the run has no events.
#include "sim/InclinedFrequencies.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"
#include "sim/MeasuredFrequencies.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

using Measured = MeasuredFrequencies::Measured;

InclinedKerr::Orbit orbitOf(double a, double p, double e, double x)
{
    const InclinedKerr::Solved solved = InclinedKerr::solve({a, p, e, x});
    if (!solved.orbit)
        qFatal("no orbit at a %g p %g e %g x %g", a, p, e, x);
    return *solved.orbit;
}

// The run of orbit, radialPeriods long at stepsPerPeriod equal steps of λ a Mino radial
// period (not necessarily whole), measured.
Measured measure(const InclinedKerr::Orbit& orbit, double stepsPerPeriod, double radialPeriods)
{
    const double period = InclinedFrequencies::of(orbit).minoRadialPeriod;
    const double step = period / stepsPerPeriod;
    InclinedOrbit run(orbit);
    MeasuredFrequencies measuring(orbit);
    for (long k = 0; double(k) * step <= radialPeriods * period; ++k)
        measuring.add(run.at(double(k) * step));
    return measuring.measured();
}

double relative(const std::optional<double>& measured, double exact)
{
    return measured ? std::abs(*measured / exact - 1) : INFINITY;
}

} // namespace

class TestMeasuredFrequencies : public QObject {
    Q_OBJECT

private slots:
    void longRunMeetsTheExact_data();
    void longRunMeetsTheExact();
    void closerTheLongerItRuns();
    void eventsPlacedToTheMethodsOrder();
    void withoutEventsThereIsNoMeasure();
};

void TestMeasuredFrequencies::longRunMeetsTheExact_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::newRow("prograde") << 0.9 << 10.0 << 0.2 << 0.5;
    QTest::newRow("retrograde") << 0.9 << 12.0 << 0.3 << -0.7;
    QTest::newRow("far out, fast spin") << 0.99 << 30.0 << 0.6 << 0.3;
    QTest::newRow("circular, tilted") << 0.9 << 10.0 << 0.0 << 0.5;
    QTest::newRow("polar circle") << 0.9 << 8.0 << 0.0 << 0.0;
    QTest::newRow("no spin") << 0.0 << 10.0 << 0.2 << 0.5;
}

// After 40 radial periods at the window's 100 steps a period Ω_r and Ω_θ agree with the exact ones
// to a few parts in 10⁹, Ω_φ, which the radial motion stirs at the nodes, to 10⁻⁶ at worst (far
// out, where the frame dragging is the smaller part of its wandering), and the nodal precession
// to 5e-6 radians (its exact 0 without spin to 1e-9); each bound is some five to ten times the
// worst row's error.
void TestMeasuredFrequencies::longRunMeetsTheExact()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const InclinedKerr::Orbit orbit = orbitOf(a, p, e, x);
    const InclinedFrequencies::Frequencies exact = InclinedFrequencies::of(orbit);
    const Measured m = measure(orbit, 100, 40);
    if (e > 0) {
        QCOMPARE(m.periapses, std::size_t(39)); // the start's own periapsis is not one
        QVERIFY2(relative(m.omegaR, exact.omegaR) < 3e-8, qPrintable(QString::number(*m.omegaR, 'g', 17)));
    } else {
        QVERIFY(!m.omegaR);
    }
    QVERIFY2(relative(m.omegaTheta, exact.omegaTheta) < 3e-8,
             qPrintable(QString::number(*m.omegaTheta, 'g', 17)));
    QVERIFY2(relative(m.omegaPhi, exact.omegaPhi) < 1e-5, qPrintable(QString::number(*m.omegaPhi, 'g', 17)));
    QVERIFY(m.nodalPrecession);
    QVERIFY2(std::abs(*m.nodalPrecession - exact.nodalPrecession) < 2e-5,
             qPrintable(QString::number(*m.nodalPrecession, 'g', 17)));
}

// The intervals between one motion's events wander with the other motion's phase; the weighted
// means average that out faster than any power of the run's length: from 10 to 40 radial
// periods the error falls at least a hundredfold (a plain mean's, as 1/K, by four).
void TestMeasuredFrequencies::closerTheLongerItRuns()
{
    const InclinedKerr::Orbit orbit = orbitOf(0.9, 10, 0.2, 0.5);
    const InclinedFrequencies::Frequencies exact = InclinedFrequencies::of(orbit);
    const Measured shorter = measure(orbit, 100, 10);
    const Measured longer = measure(orbit, 100, 40);
    QVERIFY(relative(longer.omegaR, exact.omegaR) < relative(shorter.omegaR, exact.omegaR) / 100);
    QVERIFY(relative(longer.omegaPhi, exact.omegaPhi) < relative(shorter.omegaPhi, exact.omegaPhi) / 100);
    QVERIFY(relative(longer.nodalPrecession, exact.nodalPrecession)
            < relative(shorter.nodalPrecession, exact.nodalPrecession) / 100);
    // Already after ten periods the precession is within a part in a thousand.
    QVERIFY(relative(shorter.nodalPrecession, exact.nodalPrecession) < 1e-3);
}

// In Mino time the events come exactly a period apart, so that the measured Mino periods err only
// by the placing of the events between the steps: with steps that fall anywhere on the orbit
// (8.3, 16.6 and 33.2 a period), halving the step divides that error by ten or more, as a
// method of the fourth or fifth order does (one of the second order would divide it by four).
void TestMeasuredFrequencies::eventsPlacedToTheMethodsOrder()
{
    const InclinedKerr::Orbit orbit = orbitOf(0.9, 10, 0.2, 0.5);
    const InclinedFrequencies::Frequencies exact = InclinedFrequencies::of(orbit);
    double radial = INFINITY;
    double polar = INFINITY;
    for (const double steps : {8.3, 16.6, 33.2}) {
        const Measured m = measure(orbit, steps, 10);
        const double r = relative(m.minoRadialPeriod, exact.minoRadialPeriod);
        const double p = relative(m.minoPolarPeriod, exact.minoPolarPeriod);
        QVERIFY2(r < radial / 10,
                 qPrintable(QStringLiteral("%1 steps: %2 after %3").arg(steps).arg(r).arg(radial)));
        QVERIFY2(p < polar / 10,
                 qPrintable(QStringLiteral("%1 steps: %2 after %3").arg(steps).arg(p).arg(polar)));
        radial = r;
        polar = p;
    }
    QVERIFY(radial < 1e-7 && polar < 1e-7);
}

// No periapses on a circle, no nodes in the equatorial plane, nothing before two of an event;
// on the equator Ω_φ comes from the periapses, and on an equatorial circle from the whole run.
void TestMeasuredFrequencies::withoutEventsThereIsNoMeasure()
{
    const InclinedKerr::Orbit flat = orbitOf(0.9, 10, 0.2, 1);
    const Measured equatorial = measure(flat, 100, 5);
    QCOMPARE(equatorial.nodes, std::size_t(0));
    QVERIFY(!equatorial.omegaTheta && !equatorial.nodalPrecession);
    QVERIFY(relative(equatorial.omegaPhi, InclinedFrequencies::of(flat).omegaPhi) < 1e-12);

    const InclinedKerr::Orbit circle = orbitOf(0.9, 10, 0, 1);
    const Measured round = measure(circle, 100, 2);
    QCOMPARE(round.periapses + round.nodes, std::size_t(0));
    QVERIFY(!round.omegaR && !round.omegaTheta);
    QVERIFY(relative(round.omegaPhi, InclinedFrequencies::of(circle).omegaPhi) < 1e-12);

    // 1.7 radial periods: one periapsis, two nodes (the polar period is 0.74 of the radial one).
    const Measured early = measure(orbitOf(0.9, 10, 0.2, 0.5), 100, 1.7);
    QCOMPARE(early.periapses, std::size_t(1));
    QVERIFY(!early.omegaR && !early.omegaTheta && !early.omegaPhi && !early.nodalPrecession);
    QVERIFY(!early.minoRadialPeriod);
    QVERIFY(early.minoPolarPeriod); // two nodes already
}

QTEST_APPLESS_MAIN(TestMeasuredFrequencies)
#include "tst_measuredfrequencies.moc"
