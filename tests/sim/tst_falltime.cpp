// The exact proper time of a plunge from rest to the outer horizon: the cycloid's closed form for
// a radial fall in Schwarzschild, and for spinning holes a quadrature of the geodesic's own radial
// equation in other variables, which shares nothing with the code under test but the physics.
#include "MathFixture.h"
#include "RecordingOrbitHost.h"
#include "sim/FallTime.h"
#include "sim/SpecialRadii.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

// The orbit the window starts at r 15 with these values, 1000 steps a period.
OrbitPhysics::Orbit started(double r0, double omFrac, double a)
{
    RecordingOrbitHost host;
    Math sim;
    sim.SetHost(&host);
    MathFixture::start(sim, r0, omFrac, a, 1, 1000);
    return OrbitPhysics::currentOrbit(sim);
}

} // namespace

Q_DECLARE_METATYPE(OrbitPhysics::Orbit)

class TestFallTime : public QObject {
    Q_OBJECT

private slots:
    void radialSchwarzschildIsTheCycloid_data();
    void radialSchwarzschildIsTheCycloid();
    void spinningAgreesWithTheGeodesic_data();
    void spinningAgreesWithTheGeodesic();
    void noneWhereNoPlunge_data();
    void noneWhereNoPlunge();
};

void TestFallTime::radialSchwarzschildIsTheCycloid_data()
{
    QTest::addColumn<double>("r0");
    QTest::newRow("just outside") << 2.5;
    QTest::newRow("r 6") << 6.0;
    QTest::newRow("r 15") << 15.0; // 63.12: the fall the handbook shows
    QTest::newRow("r 1000") << 1000.0;
}

// r = r0·(1 + cos η)/2, τ = √(r0³/8)·(η + sin η): at the horizon r = 2, cos η = 4/r0 − 1.
void TestFallTime::radialSchwarzschildIsTheCycloid()
{
    QFETCH(double, r0);
    const double eta = std::acos(4 / r0 - 1);
    const double expected = std::sqrt(r0 * r0 * r0 / 8) * (eta + std::sin(eta));
    const OrbitPhysics::Orbit fall{Model::Schwarzschild, 0, std::sqrt(1 - 2 / r0), 0, r0, 0};
    const std::optional<double> tau = FallTime::toHorizon(fall);
    QVERIFY(tau);
    QVERIFY2(std::abs(*tau - expected) <= 1e-12 * expected,
             qPrintable(QStringLiteral("%1 against %2").arg(*tau, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void TestFallTime::spinningAgreesWithTheGeodesic_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::newRow("a 0.9, from rest") << 0.9 << 0.0; // 63.136, the drop the issue measured
    QTest::newRow("a 0.99, from rest") << 0.99 << 0.0;
    QTest::newRow("a 0.9, against the spin") << 0.9 << -0.5;
    QTest::newRow("schwarzschild, with some L") << 0.0 << 0.5;
}

// (dr/dτ)² = E² − 1 + 2u − (L² − a²(E² − 1))·u² + 2(L − aE)²·u³ from r0 down to r₊, by Simpson's
// rule in θ with r = r0 − (r0 − r₊)·sin²θ, which takes the root at r0 out of the integrand.
void TestFallTime::spinningAgreesWithTheGeodesic()
{
    QFETCH(double, a);
    QFETCH(double, omFrac);
    const double r0 = 15;
    const std::optional<OrbitPhysics::Orbit> orbit = started(r0, omFrac, a);
    const double E = orbit->E;
    const double L = orbit->L;
    const double rPlus = SpecialRadii::horizon(a);
    const auto speedSquared = [&](double r) {
        const double u = 1 / r;
        return E * E - 1 + 2 * u - (L * L - a * a * (E * E - 1)) * u * u
               + 2 * (L - a * E) * (L - a * E) * u * u * u;
    };
    const auto integrand = [&](double theta) {
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        const double r = r0 - (r0 - rPlus) * s * s;
        if (s == 0) // the limit: (dr/dτ)² ≈ (r0 − r)·d(v²)/d(−r) at r0
            return 2 * std::sqrt((r0 - rPlus) / ((speedSquared(r0 - 1e-7) - speedSquared(r0)) / 1e-7));
        return (r0 - rPlus) * 2 * s * c / std::sqrt(speedSquared(r));
    };
    constexpr int intervals = 20000;
    const double h = std::numbers::pi / 2 / intervals;
    double sum = integrand(0) + integrand(std::numbers::pi / 2);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 ? 4 : 2) * integrand(i * h);
    const double expected = sum * h / 3;
    const std::optional<double> tau = FallTime::toHorizon(*orbit);
    QVERIFY(tau);
    QVERIFY2(std::abs(*tau - expected) <= 1e-6 * expected,
             qPrintable(QStringLiteral("%1 against %2").arg(*tau, 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

void TestFallTime::noneWhereNoPlunge_data()
{
    QTest::addColumn<OrbitPhysics::Orbit>("orbit");
    QTest::newRow("newton") << OrbitPhysics::Orbit{Model::Newton, 0, 0, 0, 15, 0};
    QTest::newRow("nudged") << OrbitPhysics::Orbit{
        Model::Schwarzschild, 0, std::sqrt(1 - 2.0 / 15), 0, 15, -0.01};
    QTest::newRow("inside the horizon") << OrbitPhysics::Orbit{Model::Schwarzschild, 0, 0.5, 0, 1.5, 0};
    QTest::newRow("bound") << started(15, 0.9, 0);
}

void TestFallTime::noneWhereNoPlunge()
{
    QFETCH(OrbitPhysics::Orbit, orbit);
    QVERIFY(!FallTime::toHorizon(orbit));
}

QTEST_APPLESS_MAIN(TestFallTime)
#include "tst_falltime.moc"
