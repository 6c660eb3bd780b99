#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/ExactOrbit.h"
#include "sim/Math.h"
#include "sim/OrbitPhysics.h"
#include "sim/SpecialRadii.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace MathFixture;
using OrbitPhysics::Orbit;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// The simulation after a start, and the orbit it started.
Orbit startedOrbit(Math& sim, double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv,
                   RecordingOrbitHost& host)
{
    sim.SetHost(&host);
    start(sim, r0, omFrac, a, gr, tdiv);
    return OrbitPhysics::currentOrbit(sim);
}

// Kepler's orbit from apoapsis r0 with angular momentum L in G = M = 1, in proper time (Newton's
// only time): the semi-major axis from the energy, the mean anomaly from π, Kepler's equation by
// Newton's method in extended precision, then the radius and the true anomaly.
struct Kepler {
    long double a, e, n, L;

    Kepler(long double r0, long double L) : L(L)
    {
        const long double energy = L * L / (2 * r0 * r0) - 1 / r0;
        a = -1 / (2 * energy);
        e = r0 / a - 1;
        n = std::sqrt(1 / (a * a * a));
    }
    // r and the azimuth swept since the start at τ.
    std::pair<long double, long double> at(long double tau) const
    {
        const long double mean = pi + n * tau;
        long double E = mean;
        for (int i = 0; i < 50; ++i)
            E -= (E - e * std::sin(E) - mean) / (1 - e * std::cos(E));
        const long double r = a * (1 - e * std::cos(E));
        const long double trueAnomaly =
            2 * std::atan2(std::sqrt(1 + e) * std::sin(E / 2), std::sqrt(1 - e) * std::cos(E / 2));
        // The true anomaly is π at the start; the swept azimuth counts from there, turns included.
        const long double turns = std::floor((mean - pi) / (2 * pi) + 0.5L);
        long double swept = trueAnomaly - pi + 2 * pi * turns;
        if (swept - n * tau > pi)
            swept -= 2 * pi;
        if (n * tau - swept > pi)
            swept += 2 * pi;
        return {r, swept};
    }
};

} // namespace

class TestExactOrbit : public QObject {
    Q_OBJECT

private slots:
    void newtonFollowsKepler_data();
    void newtonFollowsKepler();
    void circleStaysAndTurnsEvenly_data();
    void circleStaysAndTurnsEvenly();
    void steppedRunConvergesAtFirstOrder();
    void plungeEndsAtTheHorizon();
};

void TestExactOrbit::newtonFollowsKepler_data()
{
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("ellipse, 1e-12") << 0.8 << 1e-12;
    QTest::newRow("eccentric, 1e-12") << 0.3 << 1e-12;
    QTest::newRow("ellipse, 1e-9") << 0.8 << 1e-9;
}

// Newton's orbits are Kepler's: over three turns the radius and the azimuth stay within ten times
// the tolerance a turn of the closed form; the eccentric one, whose steps at periapsis are a
// thousandth of those at apoapsis, comes closest to that (13 times), the others within 0.03.
void TestExactOrbit::newtonFollowsKepler()
{
    QFETCH(double, omFrac);
    QFETCH(double, tolerance);
    Math sim;
    RecordingOrbitHost host(&sim);
    const Orbit orbit = startedOrbit(sim, 15, omFrac, 0, 0, 100, host);
    const Kepler kepler(15, orbit.L);
    ExactOrbit exact(orbit, tolerance);
    const double period = double(2 * pi / kepler.n);
    for (int k = 1; k <= 300; ++k) {
        const double tau = 3 * period * k / 300;
        const auto state = exact.at(tau);
        QVERIFY(state);
        const auto [r, phi] = kepler.at(tau);
        QVERIFY2(
            std::abs(state->r - double(r)) <= 30 * tolerance * double(r),
            qPrintable(
                QString("tau %1: r %2 vs %3").arg(tau).arg(state->r, 0, 'g', 17).arg(double(r), 0, 'g', 17)));
        QVERIFY2(std::abs(state->phi - double(phi)) <= 30 * tolerance * (1 + std::abs(double(phi))),
                 qPrintable(QString("tau %1: phi %2 vs %3")
                                .arg(tau)
                                .arg(state->phi, 0, 'g', 17)
                                .arg(double(phi), 0, 'g', 17)));
        QCOMPARE(state->t, state->tau);
    }
}

void TestExactOrbit::circleStaysAndTurnsEvenly_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::newRow("schwarzschild 15") << 15.0 << 0.0;
    QTest::newRow("kerr 6, a = 0.9") << 6.0 << 0.9;
}

// A circle keeps its radius and turns at its constant dφ/dτ; t runs at the circle's dilation.
void TestExactOrbit::circleStaysAndTurnsEvenly()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    Math sim;
    RecordingOrbitHost host(&sim);
    const Orbit orbit = startedOrbit(sim, r0, 1, a, 1, 100, host);
    ExactOrbit exact(orbit);
    const double tau = 10 * sim.twopi / sim.Omega;
    const auto state = exact.at(tau);
    QVERIFY(state);
    QVERIFY2(std::abs(state->r - r0) <= 1e-10 * r0, qPrintable(QString::number(state->r, 'g', 17)));
    QVERIFY(std::abs(state->phi - sim.Omega * tau) <= 1e-10 * sim.Omega * tau);
    const double dilation = OrbitPhysics::timeDilation(orbit, r0);
    QVERIFY(std::abs(state->t - dilation * tau) <= 1e-10 * dilation * tau);
}

// The stepped run is about half a step ahead of the exact orbit at each τ: after one circular
// period of an ellipse its radius differs from the exact one by a part proportional to the step,
// a quarter as much for every fourfold finer step.
void TestExactOrbit::steppedRunConvergesAtFirstOrder()
{
    double previous = 0;
    for (const std::int64_t tdiv : {250, 1000, 4000}) {
        Math sim;
        RecordingOrbitHost host(&sim);
        const Orbit orbit = startedOrbit(sim, 15, 0.9, 0, 1, tdiv, host);
        steps(sim, int(tdiv));
        ExactOrbit exact(orbit);
        const auto state = exact.at(sim.tau);
        QVERIFY(state);
        const double difference = std::abs(sim.rn - state->r) / state->r;
        if (previous > 0)
            QVERIFY2(std::abs(previous / difference - 4) < 0.2,
                     qPrintable(QString::number(previous / difference)));
        previous = difference;
    }
}

// A drop from rest at a spinning centre ends where its run ends, at the outer horizon, within
// the proper time the fall takes; after it no state is given.
void TestExactOrbit::plungeEndsAtTheHorizon()
{
    Math sim;
    RecordingOrbitHost host(&sim);
    const Orbit orbit = startedOrbit(sim, 15, 0, 0.9, 1, 1000, host);
    ExactOrbit exact(orbit);
    double tau = 0;
    std::optional<ExactOrbit::State> last;
    while (const auto state = exact.at(tau)) {
        last = state;
        tau += 0.5;
        QVERIFY(tau < 200);
    }
    QVERIFY(exact.ended());
    QVERIFY(last);
    QVERIFY(last->r > SpecialRadii::horizon(0.9));
    QVERIFY(last->r < 2.5);
}

QTEST_APPLESS_MAIN(TestExactOrbit)
#include "tst_exactorbit.moc"
