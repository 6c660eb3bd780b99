#include "BoundStarts.h"
#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/Math.h"
#include "sim/OrbitPhysics.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace OrbitPhysics;

namespace {

constexpr double pi = std::numbers::pi;

// A bound Schwarzschild geodesic from its shape: r_min = p/(1 + e), r_max = p/(1 − e), with
// L² = p²/(p − 3 − e²) and E² = ((p − 2)² − 4e²)/(p·(p − 3 − e²)).
Orbit schwarzschild(double p, double e, bool atPeriapsis)
{
    const double L = p / std::sqrt(p - 3 - e * e);
    const double E = std::sqrt(((p - 2) * (p - 2) - 4 * e * e) / (p * (p - 3 - e * e)));
    return {Model::Schwarzschild, 0, E, L, atPeriapsis ? p / (1 + e) : p / (1 - e)};
}

// The simulation as InitVals leaves it from these parameters, and the orbit it starts.
Math startedRun(double r0, double omFrac, double a, std::int64_t gr)
{
    Math sim;
    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, r0, omFrac, a, gr, 100);
    sim.SetHost(nullptr);
    return sim;
}

Orbit started(double r0, double omFrac, double a, std::int64_t gr)
{
    return currentOrbit(startedRun(r0, omFrac, a, gr));
}

QString text(double value) { return QString::number(value, 'g', 17); }

bool relativelyClose(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

// Darwin's closed form in extended precision, with K(m) by the arithmetic-geometric mean of 1
// and √(1 − m), and 1 − m = (p − 6 − 2e)/(p − 6 + 2e) formed without cancelling 1 against m:
// near the separatrix K depends on 1 − m alone.
long double darwinReference(long double p, long double e)
{
    const long double d = p - 6 + 2 * e;
    long double x = 1;
    long double y = std::sqrt((p - 6 - 2 * e) / d);
    for (int i = 0; i < 40; ++i) {
        const long double mean = (x + y) / 2;
        y = std::sqrt(x * y);
        x = mean;
    }
    const long double K = std::numbers::pi_v<long double> / (2 * x);
    return 4 * std::sqrt(p / d) * K - 2 * std::numbers::pi_v<long double>;
}

// The shape of a Schwarzschild orbit started at its apoapsis, from its own numbers: the
// periapsis is the root of L²u³ − L²u²/2 + u + C beyond u0 = 1/r0 (C making u0 a root), found
// by bisection in extended precision up to the cubic's local minimum.
struct ReferenceShape {
    long double p;
    long double e;
};
ReferenceShape shapeFromApoapsis(const Orbit& orbit)
{
    const long double L2 = static_cast<long double>(orbit.L) * orbit.L;
    const long double u0 = 1 / static_cast<long double>(orbit.r0);
    const auto cubic = [L2](long double u) { return ((L2 * u - L2 / 2) * u + 1) * u; };
    const long double C = -cubic(u0);
    long double low = u0;
    long double high = (L2 + std::sqrt(L2 * L2 - 12 * L2)) / (6 * L2); // P'(u) = 0, the minimum
    for (int i = 0; i < 200; ++i) {
        const long double mid = (low + high) / 2;
        (cubic(mid) + C > 0 ? low : high) = mid;
    }
    const long double ub = (low + high) / 2;
    return {2 / (u0 + ub), (ub - u0) / (ub + u0)};
}
} // namespace

class TestOrbitPhysics : public QObject {
    Q_OBJECT

private slots:
    void ellipticK_data();
    void ellipticK();
    void schwarzschildAgainstClosedForm_data();
    void schwarzschildAgainstClosedForm();
    void circularAgainstEpicyclicFrequency_data();
    void circularAgainstEpicyclicFrequency();
    void nearTheSeparatrix_data();
    void nearTheSeparatrix();
    void weakFieldSchwarzschild_data();
    void weakFieldSchwarzschild();
    void shapeAndWeakField_data();
    void shapeAndWeakField();
    void weakFieldKerrCircle_data();
    void weakFieldKerrCircle();
    void newtonTurningPoints_data();
    void newtonTurningPoints();
    void unbound_data();
    void unbound();
    void potentialFitsTheStart_data();
    void potentialFitsTheStart();
    void circularTimeDilation_data();
    void circularTimeDilation();
};

void TestOrbitPhysics::ellipticK_data()
{
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("K");
    // K(0) = pi/2; K(1/2) = Gamma(1/4)²/(4·sqrt(pi)); Abramowitz & Stegun table 17.1.
    QTest::newRow("0") << 0.0 << pi / 2;
    QTest::newRow("1/2") << 0.5 << 1.8540746773013719;
    QTest::newRow("0.9") << 0.9 << 2.5780921133481733;
    QTest::newRow("negative") << -1.0 << 1.3110287771460600;
}

void TestOrbitPhysics::ellipticK()
{
    QFETCH(double, m);
    QFETCH(double, K);
    QVERIFY2(relativelyClose(OrbitPhysics::ellipticK(m), K, 1e-15),
             qPrintable(text(OrbitPhysics::ellipticK(m))));
}

void TestOrbitPhysics::schwarzschildAgainstClosedForm_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<bool>("atPeriapsis");

    QTest::newRow("p 10 e 0.5 from apoapsis") << 10.0 << 0.5 << false;
    QTest::newRow("p 10 e 0.5 from periapsis") << 10.0 << 0.5 << true;
    QTest::newRow("nearly circular") << 20.0 << 1e-4 << false;
    QTest::newRow("near the separatrix") << 7.0 << 0.4 << false; // p − 6 − 2e = 0.2: a zoom-whirl
    QTest::newRow("very eccentric") << 100.0 << 0.9 << true;
    QTest::newRow("weak field") << 1000.0 << 0.2 << false; // advance ≈ 6pi/p, 3e-3 of a turn
}

// The turning points are the orbit's own and the advance matches Darwin's closed form to 1e-9.
void TestOrbitPhysics::schwarzschildAgainstClosedForm()
{
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(bool, atPeriapsis);
    const Orbit orbit = schwarzschild(p, e, atPeriapsis);

    const auto turns = turningPoints(orbit);
    QVERIFY(turns);
    QVERIFY2(relativelyClose(turns->periapsis, p / (1 + e), 1e-12), qPrintable(text(turns->periapsis)));
    QVERIFY2(relativelyClose(turns->apoapsis, p / (1 - e), 1e-12), qPrintable(text(turns->apoapsis)));

    const auto advance = exactAdvance(orbit);
    QVERIFY(advance);
    const double expected = schwarzschildAdvance(p, e);
    QVERIFY2(relativelyClose(*advance, expected, 1e-9), qPrintable(text(*advance) + " vs " + text(expected)));
}

void TestOrbitPhysics::circularAgainstEpicyclicFrequency_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("schwarzschild 15") << 15.0 << 0.0 << 1.0 << 1e-9;
    QTest::newRow("schwarzschild 7") << 7.0 << 0.0 << -1.0 << 1e-9;
    QTest::newRow("kerr 10 prograde") << 10.0 << 0.5 << 1.0 << 1e-9;
    QTest::newRow("kerr 10 retrograde") << 10.0 << 0.5 << -1.0 << 1e-9;
    QTest::newRow("kerr 3 prograde near the isco") << 3.0 << 0.9 << 1.0 << 1e-9;
    // Beside the extremal ISCO at r = 1, where the start's sums cancel to a few digits unless
    // formed from their roots. The radial frequency vanishes at the ISCO, so the few units of
    // rounding in the start's E and L move the advance of their orbit away from the closed form
    // of r0 and a: about 3e-8 relative at 1e-8 outside, 2e-6 at 1e-9 (OrbitPhysics.h).
    QTest::newRow("extremal, 1e-4 outside the isco") << 1.0001 << 1.0 << 1.0 << 1e-9;
    QTest::newRow("extremal, 1e-8 outside the isco") << 1.00000001 << 1.0 << 1.0 << 1e-7;
    QTest::newRow("extremal, 1e-9 outside the isco") << 1.000000001 << 1.0 << 1.0 << 5e-6;
}

// A circle's advance is the limit of small eccentricity, 2pi·(Omega_phi/Omega_r − 1), with
// (Omega_r/Omega_phi)² = 1 − 6/r ± 8a/r^(3/2) − 3a²/r² (+ prograde; Okazaki, Kato & Fukue 1987).
void TestOrbitPhysics::circularAgainstEpicyclicFrequency()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    QFETCH(double, tolerance);
    const Orbit orbit = started(r0, omFrac, a, 1);
    const auto turns = turningPoints(orbit);
    QVERIFY(turns);
    QVERIFY(relativelyClose(turns->periapsis, r0, 1e-6));
    QVERIFY(relativelyClose(turns->apoapsis, r0, 1e-6));

    const long double r = r0;
    const long double sa = omFrac > 0 ? a : -a;
    // At a = 1 prograde the sum is (s − 1)³·(s + 3)/s⁴ with s = √r, which this form keeps near
    // the ISCO at s = 1, where the sum's terms cancel to nothing.
    const long double s = std::sqrt(r);
    const long double nearIsco = (r - 1) / (s + 1);
    const long double ratio2 = sa == 1 ? nearIsco * nearIsco * nearIsco * (s + 3) / (r * r)
                                       : 1 - 6 / r + 8 * sa / (r * s) - 3 * sa * sa / (r * r);
    const double expected = double(2 * std::numbers::pi_v<long double> * (1 / std::sqrt(ratio2) - 1));
    const auto advance = exactAdvance(orbit);
    QVERIFY(advance);
    QVERIFY2(relativelyClose(*advance, expected, tolerance),
             qPrintable(text(*advance) + " vs " + text(expected)));
}

void TestOrbitPhysics::nearTheSeparatrix_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::newRow("a thousandth above") << 7 + 1e-3 << 0.5;
    QTest::newRow("10^-4 above") << 7 + 1e-4 << 0.5;
    QTest::newRow("10^-4 above, eccentric") << 7.8 + 1e-4 << 0.9;
    QTest::newRow("nearly circular near the isco") << 6.01 << 1e-4;
}

// Where the roots nearly coincide the integrand is a spike as narrow as the gap between them:
// the advance must still hold 1e-9 against Darwin's closed form for the orbit's own shape.
void TestOrbitPhysics::nearTheSeparatrix()
{
    QFETCH(double, p);
    QFETCH(double, e);
    const Orbit orbit = schwarzschild(p, e, false);
    const auto advance = exactAdvance(orbit);
    QVERIFY(advance);
    const ReferenceShape shape = shapeFromApoapsis(orbit);
    const double expected = double(darwinReference(shape.p, shape.e));
    QVERIFY2(relativelyClose(*advance, expected, 1e-9), qPrintable(text(*advance) + " vs " + text(expected)));
}

void TestOrbitPhysics::weakFieldSchwarzschild_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("p 1e6") << 1e6 << 0.3 << 1e-9;
    QTest::newRow("p 1e10") << 1e10 << 0.5 << 1e-9;
    QTest::newRow("p 1e12") << 1e12 << 0.1 << 1e-9;
    QTest::newRow("p 1e14") << 1e14 << 0.5 << 1e-6;
}

// Far out the advance is a tiny fraction of the 2pi swept: 6pi/p + (3pi/2)(18 + e²)/p², the
// terms after it below 1e-11 of the whole for p ≥ 1e6. Subtracting 2pi from the swept angle
// would lose all of it by p = 1e14.
void TestOrbitPhysics::weakFieldSchwarzschild()
{
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, tolerance);
    const double expected = 6 * pi / p + 1.5 * pi * (18 + e * e) / (p * p);
    for (const bool atPeriapsis : {false, true}) {
        const auto advance = exactAdvance(schwarzschild(p, e, atPeriapsis));
        QVERIFY(advance);
        QVERIFY2(relativelyClose(*advance, expected, tolerance),
                 qPrintable(text(*advance) + " vs " + text(expected)));
    }
}

void TestOrbitPhysics::shapeAndWeakField_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<bool>("weak"); // the next order bounds the difference from the exact advance
    QTest::newRow("the example's ellipse") << 10.906 << 0.273 << false;
    QTest::newRow("eccentric") << 20.0 << 0.7 << false;
    QTest::newRow("weak field") << 1e4 << 0.3 << true;
}

// p and e from the turning points are those of the orbit built from them; the weak field's advance
// is Einstein's 6π/p, which the exact advance exceeds and approaches as p grows (its next term
// is 1.5π·(18 + e²)/p²); a spin moves it by 8πa/p^(3/2), less for a prograde orbit, more retrograde.
void TestOrbitPhysics::shapeAndWeakField()
{
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(bool, weak);
    const Orbit orbit = schwarzschild(p, e, false);
    const ReferenceShape reference = shapeFromApoapsis(orbit);
    const auto turns = turningPoints(orbit);
    QVERIFY(turns);
    const Shape shape = shapeOf(*turns);
    QVERIFY2(relativelyClose(shape.p, double(reference.p), 1e-12), qPrintable(text(shape.p)));
    QVERIFY2(std::abs(shape.e - double(reference.e)) < 1e-12, qPrintable(text(shape.e)));

    QVERIFY(relativelyClose(weakFieldAdvance(orbit, p), 6 * pi / p, 1e-15));
    const auto exact = exactAdvance(orbit);
    QVERIFY(exact);
    QVERIFY(*exact > weakFieldAdvance(orbit, p));
    if (weak)
        QVERIFY(*exact - weakFieldAdvance(orbit, p) < 1.6 * pi * (18 + e * e) / (p * p));

    const double a = 0.5;
    const Orbit prograde{Model::Kerr, a, orbit.E, orbit.L, orbit.r0};
    const Orbit retrograde{Model::Kerr, a, orbit.E, -orbit.L, orbit.r0};
    const double dragging = 8 * pi * a / std::pow(p, 1.5);
    QVERIFY(relativelyClose(weakFieldAdvance(prograde, p), 6 * pi / p - dragging, 1e-15));
    QVERIFY(relativelyClose(weakFieldAdvance(retrograde, p), 6 * pi / p + dragging, 1e-15));
    QCOMPARE(weakFieldAdvance(Orbit{Model::Newton, 0, 0, orbit.L, orbit.r0}, p), 0.0);
}

void TestOrbitPhysics::weakFieldKerrCircle_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::newRow("1e8 prograde") << 1e8 << 0.9 << 1.0;
    QTest::newRow("1e12 prograde") << 1e12 << 0.5 << 1.0;
    QTest::newRow("1e12 retrograde") << 1e12 << 0.5 << -1.0;
    QTest::newRow("1e14 prograde") << 1e14 << 1.0 << 1.0;
}

// A circle's advance from the epicyclic frequency, 2pi·(1/√(1 − y) − 1) with
// y = 6/r ∓ 8a/r^(3/2) + 3a²/r², written y/(√(1 − y)·(1 + √(1 − y))) so that nothing cancels:
// at r = 1e12 the spin's term is a millionth of the advance, and must survive.
void TestOrbitPhysics::weakFieldKerrCircle()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    const Orbit orbit = started(r0, omFrac, a, 1);
    const double sa = omFrac > 0 ? a : -a;
    const double y = 6 / r0 - 8 * sa / std::pow(r0, 1.5) + 3 * a * a / (r0 * r0);
    const double root = std::sqrt(1 - y);
    const double expected = 2 * pi * y / (root * (1 + root));
    const auto advance = exactAdvance(orbit);
    QVERIFY(advance);
    QVERIFY2(relativelyClose(*advance, expected, 1e-9), qPrintable(text(*advance) + " vs " + text(expected)));
}

void TestOrbitPhysics::newtonTurningPoints_data()
{
    QTest::addColumn<double>("omFrac");
    QTest::newRow("0.9") << 0.9;
    QTest::newRow("retrograde 0.5") << -0.5;
    QTest::newRow("0.1") << 0.1;
}

// A Newtonian start at rest radially is the apoapsis; L = f·√r0 puts the periapsis at
// r0·f²/(2 − f²), and the ellipse closes.
void TestOrbitPhysics::newtonTurningPoints()
{
    QFETCH(double, omFrac);
    const Orbit orbit = started(15, omFrac, 0, 0);
    const auto turns = turningPoints(orbit);
    QVERIFY(turns);
    const double f2 = omFrac * omFrac;
    QVERIFY2(relativelyClose(turns->periapsis, 15 * f2 / (2 - f2), 1e-13),
             qPrintable(text(turns->periapsis)));
    QCOMPARE(turns->apoapsis, 15.0);
    QCOMPARE(exactAdvance(orbit), std::optional(0.0));
}

void TestOrbitPhysics::unbound_data()
{
    QTest::addColumn<std::int64_t>("gr");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");

    const std::int64_t newton = 0, rel = 1;
    QTest::newRow("newton radial fall") << newton << 15.0 << 0.0 << 0.0;
    QTest::newRow("schwarzschild radial plunge") << rel << 15.0 << 0.0 << 0.0;
    // Inside the isco a circle is unstable: a little slower and the particle plunges.
    QTest::newRow("schwarzschild plunge inside the isco") << rel << 5.0 << 0.99 << 0.0;
    QTest::newRow("kerr plunge from rest") << rel << 10.0 << 0.0 << 0.9;
    QTest::newRow("kerr slow retrograde") << rel << 10.0 << -0.5 << 0.9;
}

void TestOrbitPhysics::unbound()
{
    QFETCH(std::int64_t, gr);
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    const Orbit orbit = started(r0, omFrac, a, gr);
    QVERIFY(!turningPoints(orbit));
    QVERIFY(!exactAdvance(orbit));
}

void TestOrbitPhysics::potentialFitsTheStart_data() { addBoundStartRows(); }

// At the start r0 is a turning point: the effective potential there is the orbit's energy,
// V(r0) = (E² − 1)/2 for the relativistic models, and the drift of the start state is 0.
void TestOrbitPhysics::potentialFitsTheStart()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(std::int64_t, gr);
    const Orbit orbit = started(r0, omFrac, a, gr);
    const double energy = orbitEnergy(orbit);
    QVERIFY2(relativelyClose(effectivePotential(orbit.model, a, orbit.L, r0), energy, 1e-14),
             qPrintable(text(effectivePotential(orbit.model, a, orbit.L, r0)) + " vs " + text(energy)));
    if (gr != 0)
        QVERIFY(std::abs(potential(orbit, r0) - (orbit.E * orbit.E - 1) / 2) < 1e-15);
    QVERIFY(std::abs(energyDrift(orbit, r0, 0, startedRun(r0, omFrac, a, gr).dtau)) < 1e-14);
    // The turning points bracket the start and r0 is one of them.
    const auto turns = turningPoints(orbit);
    QVERIFY(turns);
    QVERIFY(turns->periapsis == r0 || turns->apoapsis == r0);
    QVERIFY(effectivePotential(orbit.model, a, orbit.L, (turns->periapsis + turns->apoapsis) / 2) < energy);
}

void TestOrbitPhysics::circularTimeDilation_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("omFrac");
    QTest::newRow("schwarzschild") << 10.0 << 0.0 << 1.0;
    QTest::newRow("kerr prograde") << 4.0 << 0.9 << 1.0;
    QTest::newRow("kerr retrograde") << 10.0 << 0.9 << -1.0;
}

// dt/dtau on a circle: (r^(3/2) ± a) / (r^(3/4)·√(r^(3/2) − 3·r^(1/2) ± 2a)) (Bardeen, Press
// & Teukolsky 1972, eq. 2.12, + prograde).
void TestOrbitPhysics::circularTimeDilation()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    QFETCH(double, omFrac);
    const Orbit orbit = started(r0, omFrac, a, 1);
    const double sa = omFrac > 0 ? a : -a;
    const double expected =
        (std::pow(r0, 1.5) + sa)
        / (std::pow(r0, 0.75) * std::sqrt(std::pow(r0, 1.5) - 3 * std::sqrt(r0) + 2 * sa));
    QVERIFY2(relativelyClose(timeDilation(orbit, r0), expected, 1e-13),
             qPrintable(text(timeDilation(orbit, r0))));
    QCOMPARE(timeDilation({Model::Newton, 0, 1, 1, 15}, 15), 1.0);
}

QTEST_APPLESS_MAIN(TestOrbitPhysics)
#include "tst_orbitphysics.moc"
