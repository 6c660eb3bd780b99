// A start by r0, speed and spin tilted out of the plane: its constants against the test's own
// four-velocity, built from the Kerr metric in the zero-angular-momentum observer's frame and
// normalised there; the equatorial tilt against today's start and its turning points; a = 0,
// where the tilt only turns the orbit's plane; the run's first state against that four-velocity;
// and the starts that begin no orbit, each with its reason.
#include "sim/InclinedOrbit.h"
#include "sim/InclinedStart.h"
#include "sim/OrbitPhysics.h"
#include "sim/RadialMotion.h"

#include <QTest>

#include <array>
#include <cmath>
#include <numbers>

Q_DECLARE_METATYPE(InclinedStart::Problem)
Q_DECLARE_METATYPE(OrbitStart)

namespace {

constexpr double degree = std::numbers::pi / 180;

// The metric at the equator, Boyer–Lindquist, and a four-velocity by its contravariant parts.
struct Metric {
    double tt, tphi, phiphi, thetatheta;
};
Metric metricAt(double a, double r)
{
    return {-(1 - 2 / r), -2 * a / r, r * r + a * a + 2 * a * a / r, r * r};
}

struct Velocity {
    double t, theta, phi; // u^t, u^θ, u^φ; u^r = 0
};

// Today's start (dφ/dτ = Ω from the start rule, u^r = u^θ = 0) made a unit timelike vector, seen
// by the observer of zero angular momentum, its velocity turned by ι towards +z (θ falling) with
// its speed kept, and made coordinate parts again.
Velocity tiltedStart(const OrbitStart& start, double inclination)
{
    const double a = start.spin;
    const double r = start.r0;
    const Metric g = metricAt(a, r);
    const double omega = startValues(r, start.omFrac, a, 1).Omega;
    // g_tt·t² + 2g_tφ·Ω·t + g_φφ·Ω² + 1 = 0 for u^t = t > 0 (g_tt < 0 outside the ergosphere).
    const double ut =
        (g.tphi * omega + std::sqrt(g.tphi * g.tphi * omega * omega - g.tt * (g.phiphi * omega * omega + 1)))
        / -g.tt;
    const double frame = -g.tphi / g.phiphi; // the observer's dφ/dt
    const double lapse = std::sqrt(-(g.tt - g.tphi * g.tphi / g.phiphi));
    const double gamma = lapse * ut;
    const double azimuthal = std::sqrt(g.phiphi) * (omega - frame * ut); // u^φ̂
    const double along = azimuthal * std::cos(inclination);
    const double across = -std::abs(azimuthal) * std::sin(inclination); // u^θ̂ < 0: towards +z
    const double t = gamma / lapse;
    return {t, across / std::sqrt(g.thetatheta), frame * t + along / std::sqrt(g.phiphi)};
}

struct Constants {
    double E, L, Q, norm;
};
Constants constantsOf(const OrbitStart& start, const Velocity& u)
{
    const Metric g = metricAt(start.spin, start.r0);
    const double uTheta = g.thetatheta * u.theta; // u_θ; at the equator Q = u_θ²
    return {-(g.tt * u.t + g.tphi * u.phi), g.tphi * u.t + g.phiphi * u.phi, uTheta * uTheta,
            g.tt * u.t * u.t + 2 * g.tphi * u.t * u.phi + g.phiphi * u.phi * u.phi
                + g.thetatheta * u.theta * u.theta};
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance * (1 + std::abs(b)); }

} // namespace

class TestInclinedStart : public QObject {
    Q_OBJECT

private slots:
    void constantsFromTheMetric_data();
    void constantsFromTheMetric();
    void equatorialIsTodaysOrbit_data();
    void equatorialIsTodaysOrbit();
    void withoutSpinOnlyThePlaneTurns();
    void runStartsWithTheTiltedVelocity_data();
    void runStartsWithTheTiltedVelocity();
    void noOrbit_data();
    void noOrbit();
};

void TestInclinedStart::constantsFromTheMetric_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("degrees");
    QTest::newRow("schwarzschild 30") << 15.0 << 0.9 << 0.0 << 30.0;
    QTest::newRow("kerr 0.5, 60") << 10.0 << 0.95 << 0.5 << 60.0;
    QTest::newRow("kerr 0.9, polar") << 12.0 << 1.0 << 0.9 << 90.0;
    QTest::newRow("kerr 0.9, retrograde tilt") << 12.0 << -0.9 << 0.9 << 40.0;
    QTest::newRow("kerr 0.99, turned back") << 8.0 << 0.85 << 0.99 << 150.0;
    QTest::newRow("kerr 0.9, a hair") << 20.0 << 0.9 << 0.9 << 1e-6;
    QTest::newRow("kerr 1, close in") << 4.0 << 1.0 << 1.0 << 20.0;
}

// E, L and Q of the tilted start are those of the test's own unit four-velocity.
void TestInclinedStart::constantsFromTheMetric()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(double, degrees);
    const OrbitStart start{r0, omFrac, a};
    const Constants expected = constantsOf(start, tiltedStart(start, degrees * degree));
    QVERIFY(std::abs(expected.norm + 1) < 1e-12); // the tilt kept the speed: still a unit vector
    const auto got = InclinedStart::constantsOf(start, degrees * degree);
    QVERIFY(got);
    QVERIFY2(near(got->E, expected.E, 1e-13), qPrintable(QString::number(got->E - expected.E)));
    QVERIFY2(near(got->L, expected.L, 1e-13), qPrintable(QString::number(got->L - expected.L)));
    QVERIFY2(near(got->Q, expected.Q, 1e-12), qPrintable(QString::number(got->Q - expected.Q)));
}

void TestInclinedStart::equatorialIsTodaysOrbit_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::newRow("schwarzschild") << 15.0 << 0.9 << 0.0;
    QTest::newRow("kerr prograde") << 10.0 << 0.95 << 0.9;
    QTest::newRow("kerr retrograde") << 15.0 << -0.97 << 0.9;
    QTest::newRow("kerr circle") << 12.0 << 1.0 << 0.7;
}

// Not tilted, the start is today's: its E and L as the start rule gives them, Q = 0, x = ±1, and
// the turning points those of today's exact radial motion; it starts at its apoapsis when slower
// than the circle.
void TestInclinedStart::equatorialIsTodaysOrbit()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    const OrbitStart start{r0, omFrac, a};
    const InclinedStart::Started s = InclinedStart::fromStart(start, 0);
    QVERIFY2(s.orbit, s.message.c_str());
    const StartValues today = startValues(r0, omFrac, a, 1);
    QCOMPARE(s.constants.E, std::sqrt(today.E2));
    QCOMPARE(s.constants.L, today.L);
    QCOMPARE(s.constants.Q, 0.0);
    QVERIFY(near(s.orbit->E, std::sqrt(today.E2), 1e-12));
    QVERIFY(near(s.orbit->L, today.L, 1e-12));
    QCOMPARE(std::abs(s.orbit->shape.x), 1.0);
    QCOMPARE(s.orbit->shape.x > 0, omFrac > 0);
    const RadialMotion::Motion motion =
        RadialMotion::classify({modelOf(1, a), a, std::sqrt(today.E2), today.L, r0, 0});
    QVERIFY(motion.band);
    const double inner = double(1 / motion.band->ub);
    const double outer = double(1 / motion.band->ua);
    QVERIFY2(near(s.orbit->periapsis, inner, 1e-9), qPrintable(QString::number(s.orbit->periapsis - inner)));
    QVERIFY2(near(s.orbit->apoapsis, outer, 1e-9), qPrintable(QString::number(s.orbit->apoapsis - outer)));
    if (omFrac != 1)
        QCOMPARE(s.startAngle, std::numbers::pi);
}

// Around a hole without spin the tilt turns the orbit's plane and nothing else: the same shape at
// any tilt, whose inclination is the tilt (x = cos ι), and L² + Q the whole angular momentum's
// square.
void TestInclinedStart::withoutSpinOnlyThePlaneTurns()
{
    const OrbitStart start{15, 0.9, 0};
    const InclinedStart::Started flat = InclinedStart::fromStart(start, 0);
    QVERIFY(flat.orbit);
    for (const double degrees : {10.0, 45.0, 90.0, 120.0, 180.0}) {
        const InclinedStart::Started s = InclinedStart::fromStart(start, degrees);
        QVERIFY2(s.orbit, s.message.c_str());
        QVERIFY(near(s.orbit->shape.p, flat.orbit->shape.p, 1e-12));
        QVERIFY(near(s.orbit->shape.e, flat.orbit->shape.e, 1e-9));
        QVERIFY2(std::abs(s.orbit->shape.x - std::cos(degrees * degree)) < 1e-12,
                 qPrintable(QString::number(s.orbit->shape.x - std::cos(degrees * degree))));
        QVERIFY(
            near(s.constants.L * s.constants.L + s.constants.Q, flat.constants.L * flat.constants.L, 1e-13));
    }
}

void TestInclinedStart::runStartsWithTheTiltedVelocity_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("startAngle");
    constexpr double pi = std::numbers::pi;
    QTest::newRow("at its apoapsis") << 15.0 << 0.9 << 0.9 << 30.0 << pi;
    QTest::newRow("retrograde") << 15.0 << -0.95 << 0.9 << 50.0 << pi;
    QTest::newRow("polar") << 12.0 << 0.97 << 0.9 << 90.0 << pi;
    // Tilted out of a circle, a prograde start loses energy to the frame dragging (E − ωL(1 − cos ι)
    // with ωL > 0) and falls inwards from its apoapsis; a retrograde one gains and rises from its
    // periapsis.
    QTest::newRow("prograde circle tilted") << 10.0 << 1.0 << 0.9 << 60.0 << pi;
    QTest::newRow("retrograde circle tilted") << 10.0 << -1.0 << 0.9 << 60.0 << 0.0;
}

// The run's first state is the start: at r0 on the x axis in the equatorial plane, its four-velocity
// the test's own, moving towards +z.
void TestInclinedStart::runStartsWithTheTiltedVelocity()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(double, degrees);
    QFETCH(double, startAngle);
    const OrbitStart start{r0, omFrac, a};
    const InclinedStart::Started s = InclinedStart::fromStart(start, degrees);
    QVERIFY2(s.orbit, s.message.c_str());
    QCOMPARE(s.startAngle, startAngle);
    InclinedOrbit orbit(*s.orbit, InclinedOrbit::defaultTolerance, s.startAngle);
    const InclinedOrbit::State first = orbit.at(0);
    QVERIFY(near(first.r, r0, 1e-9));
    QCOMPARE(first.z, 0.0);
    const Cartesian c = cartesian(first);
    QVERIFY(near(c.x, r0, 1e-9) && c.y == 0 && c.z == 0);
    const Velocity expected = tiltedStart(start, degrees * degree);
    const InclinedOrbit::FourVelocity u = orbit.fourVelocity(first);
    QVERIFY2(near(u.t, expected.t, 1e-9), qPrintable(QString::number(u.t - expected.t)));
    QVERIFY2(std::abs(u.r) < 1e-6, qPrintable(QString::number(u.r)));
    QVERIFY2(near(u.theta, expected.theta, 1e-9), qPrintable(QString::number(u.theta - expected.theta)));
    QVERIFY2(near(u.phi, expected.phi, 1e-9), qPrintable(QString::number(u.phi - expected.phi)));
    // A quarter of a polar period later it is above the plane.
    QVERIFY(orbit.at(s.orbit->ell > 0 ? 0.5 / s.orbit->ell : 0.5).z > 0);
}

void TestInclinedStart::noOrbit_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<InclinedStart::Problem>("problem");
    QTest::addColumn<QString>("message");
    using P = InclinedStart::Problem;
    QTest::newRow("beyond 180") << OrbitStart{15, 0.9, 0.5} << 181.0 << P::OutOfRange
                                << "The inclination must be";
    QTest::newRow("negative") << OrbitStart{15, 0.9, 0.5} << -1.0 << P::OutOfRange
                              << "The inclination must be";
    QTest::newRow("newton") << OrbitStart{15, 0.9, 0, true} << 30.0 << P::CannotStart
                            << "An orbit off the equator";
    QTest::newRow("no circular orbit")
        << OrbitStart{2.5, 0.9, 0} << 30.0 << P::CannotStart << "No circular orbit at r = 2.5";
    // The unstable circle at r = 3.5 has E = 1.134: it escapes whichever way it is tilted.
    QTest::newRow("escapes") << OrbitStart{3.5, 1, 0} << 30.0 << P::Unbound << "escapes: its energy E = 1.13";
    QTest::newRow("falls from rest") << OrbitStart{15, 0, 0} << 30.0 << P::Plunges << "falls into the hole";
    // r = 5 lies inside the ISCO: its circle is unstable, the shape beyond the separatrix.
    QTest::newRow("inside the separatrix")
        << OrbitStart{5, 1, 0} << 30.0 << P::BeyondSeparatrix << "has no stable bound orbit";
}

void TestInclinedStart::noOrbit()
{
    QFETCH(OrbitStart, start);
    QFETCH(double, degrees);
    QFETCH(InclinedStart::Problem, problem);
    QFETCH(QString, message);
    const InclinedStart::Started s = InclinedStart::fromStart(start, degrees);
    QVERIFY(!s.orbit);
    QCOMPARE(s.problem, problem);
    QVERIFY2(QString::fromStdString(s.message).contains(message), s.message.c_str());
}

QTEST_APPLESS_MAIN(TestInclinedStart)
#include "tst_inclinedstart.moc"
