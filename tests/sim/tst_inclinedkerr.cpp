#include "InclinedReference.h"

#include "sim/InclinedKerr.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/SpecialRadii.h"

#include <QTest>

#include <cmath>

using namespace InclinedKerr;

namespace {

bool close(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

} // namespace

class TestInclinedKerr : public QObject {
    Q_OBJECT

private slots:
    void publishedConstants_data();
    void publishedConstants();
    void schwarzschildClosedForms_data();
    void schwarzschildClosedForms();
    void equatorialCircleIsTheStartsCircle_data();
    void equatorialCircleIsTheStartsCircle();
    void equatorialTurningPointsAreTheRadialMotions_data();
    void equatorialTurningPointsAreTheRadialMotions();
    void rootsOfTheRadialFunction();
    void angularMomentumInclinationConverts_data();
    void angularMomentumInclinationConverts();
    void inclinationsAgreeWhereTheyMust_data();
    void inclinationsAgreeWhereTheyMust();
    void publishedSeparatrix_data();
    void publishedSeparatrix();
    void equatorialSeparatrixIsTheIsco_data();
    void equatorialSeparatrixIsTheIsco();
    void refusesShapesWithoutOrbit_data();
    void refusesShapesWithoutOrbit();
};

// The perturbation toolkits' tables, x = cos θ_inc: KerrGeodesics' KerrGeoConstantsOfMotion
// (its documentation example a = 0.9, p = 10, e = 0.1, x = cos π/3, to 38 digits) and rows of the
// table its Python edition tests against (tests/data/const_values.txt with
// mathematica_const_output.txt), chosen for spread: nearly polar, retrograde, close in, wide,
// equatorial, circular polar.
void TestInclinedKerr::publishedConstants_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("Q");
    QTest::newRow("documentation example") << 0.9 << 10.0 << 0.1 << 0.5 << 0.95426997475311240549
                                           << 1.79647169810973255845 << 9.73622324161324995960;
    QTest::newRow("nearly polar, eccentric") << 0.224 << 7.528 << 0.738 << 0.054 << 9.727822949958617738e-01
                                             << 2.028414676179993437e-01 << 1.407150770774579307e+01;
    QTest::newRow("close in") << 0.297 << 7.804 << 0.153 << 0.736 << 9.464735533579528015e-01
                              << 2.532888087371858443e+00 << 5.432089255716945786e+00;
    QTest::newRow("retrograde") << 0.734 << 13.393 << 0.377 << -0.331 << 9.705961360201512678e-01
                                << -1.406464028458981108e+00 << 1.610481302849606422e+01;
    QTest::newRow("retrograde, nearly equatorial")
        << 0.914 << 17.444 << 0.526 << -0.933 << 9.806689463011596386e-01 << -4.519856461551357008e+00
        << 3.043576103421881118e+00;
    QTest::newRow("strong field") << 0.595 << 5.186 << 0.404 << 0.930 << 9.319560827805249970e-01
                                  << 2.755478921705242890e+00 << 1.192284599357526620e+00;
    QTest::newRow("equatorial") << 0.5 << 12.0 << 0.5 << 1.0 << 9.701913749096734430e-01
                                << 3.888835649864535338e+00 << 0.0;
    QTest::newRow("polar circle") << 0.5 << 12.0 << 0.0 << 0.0 << 9.622134747030010038e-01 << 0.0
                                  << 1.597846511235484890e+01;
    QTest::newRow("retrograde circle") << 0.5 << 12.0 << 0.0 << -0.5 << 9.630276138736131308e-01
                                       << -2.039382054576492465e+00 << 1.249084583388281722e+01;
}

void TestInclinedKerr::publishedConstants()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(double, E);
    QFETCH(double, L);
    QFETCH(double, Q);
    const Orbit orbit = solvedOrbit(a, p, e, x);
    // The tables give 16 to 19 digits; a few units of the last double's are left for Q, which
    // sums a square.
    QVERIFY2(close(orbit.E, E, 1e-14), qPrintable(QString::number(orbit.E - E)));
    QVERIFY2(close(orbit.L, L, 1e-14), qPrintable(QString::number(orbit.L - L)));
    QVERIFY2(close(orbit.Q, Q, 1e-13), qPrintable(QString::number(orbit.Q - Q)));
    QCOMPARE(orbit.zMinus, (1 - x) * (1 + x));
    QCOMPARE(orbit.periapsis, p / (1 + e));
    QCOMPARE(orbit.apoapsis, p / (1 - e));
}

// At a = 0 the orbit is a Schwarzschild one in a tilted plane: E² = ((p − 2)² − 4e²)/(p(p − 3 − e²))
// and the whole angular momentum ℓ² = L² + Q = p²/(p − 3 − e²), of which L = x·ℓ lies along the
// axis and Q = ℓ²(1 − x²) is the square of the rest.
void TestInclinedKerr::schwarzschildClosedForms_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::newRow("circle, equatorial") << 10.0 << 0.0 << 1.0;
    QTest::newRow("eccentric, tilted") << 12.0 << 0.5 << 0.5;
    QTest::newRow("polar") << 9.0 << 0.3 << 0.0;
    QTest::newRow("retrograde") << 20.0 << 0.7 << -0.8;
    QTest::newRow("next to the separatrix") << 6.2 + 1e-6 << 0.1 << 0.3;
    QTest::newRow("weak field") << 1e5 << 0.2 << 0.6;
}

void TestInclinedKerr::schwarzschildClosedForms()
{
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const Orbit orbit = solvedOrbit(0, p, e, x);
    const double E2 = ((p - 2) * (p - 2) - 4 * e * e) / (p * (p - 3 - e * e));
    const double ell2 = p * p / (p - 3 - e * e);
    // The solution cancels the leading r⁴ of f and d, losing digits as p grows (InclinedKerr.h).
    const double tolerance = 1e-14 + 3e-19 * p;
    QVERIFY(close(orbit.E * orbit.E, E2, tolerance));
    QVERIFY2(close(orbit.L * orbit.L + orbit.Q, ell2, tolerance),
             qPrintable(QString::number((orbit.L * orbit.L + orbit.Q) / ell2 - 1)));
    QVERIFY(close(orbit.L, x * std::sqrt(ell2), tolerance));
    QVERIFY(close(orbit.Q, ell2 * (1 - x * x), tolerance));
    QCOMPARE(orbit.r4, 0.0);
}

// x = ±1 is today's equatorial orbit: a circle of radius p has the E and L that a start at
// r0 = p with the circular speed (OmFrac = ±1) derives.
void TestInclinedKerr::equatorialCircleIsTheStartsCircle_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::newRow("schwarzschild") << 0.0 << 10.0 << 1.0;
    QTest::newRow("prograde") << 0.9 << 5.0 << 1.0;
    // Inside the retrograde photon orbit, where the other root of the quadratic in ℓ/E is positive.
    QTest::newRow("prograde, just outside the isco") << 0.9 << 2.4 << 1.0;
    QTest::newRow("retrograde") << 0.9 << 12.0 << -1.0;
    QTest::newRow("slow spin, far") << 0.1 << 400.0 << 1.0;
}

void TestInclinedKerr::equatorialCircleIsTheStartsCircle()
{
    QFETCH(double, a);
    QFETCH(double, r);
    QFETCH(double, x);
    const Orbit orbit = solvedOrbit(a, r, 0, x);
    const StartValues start = startValues(r, x, a, 1);
    QVERIFY(start.circular);
    QVERIFY2(close(orbit.E, std::sqrt(start.E2), 1e-14),
             qPrintable(QString::number(orbit.E - std::sqrt(start.E2))));
    QVERIFY2(close(orbit.L, start.L, 1e-13), qPrintable(QString::number(orbit.L - start.L)));
    QCOMPARE(orbit.Q, 0.0);
}

// An eccentric equatorial orbit of these E and L, started at its periapsis, turns where the
// equatorial radial motion finds its turning points.
void TestInclinedKerr::equatorialTurningPointsAreTheRadialMotions_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::newRow("prograde") << 0.9 << 8.0 << 0.4 << 1.0;
    QTest::newRow("retrograde") << 0.6 << 14.0 << 0.3 << -1.0;
    QTest::newRow("schwarzschild") << 0.0 << 9.0 << 0.6 << 1.0;
}

void TestInclinedKerr::equatorialTurningPointsAreTheRadialMotions()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const Orbit orbit = solvedOrbit(a, p, e, x);
    const OrbitPhysics::Orbit equatorial{a == 0 ? Model::Schwarzschild : Model::Kerr, a, orbit.E, orbit.L,
                                         p / (1 + e)};
    const auto turns = OrbitPhysics::turningPoints(equatorial);
    QVERIFY(turns);
    QVERIFY(close(turns->periapsis, p / (1 + e), 1e-12));
    QVERIFY(close(turns->apoapsis, p / (1 - e), 1e-10));
}

// The four roots of R(r) = (E² − 1)r⁴ + 2r³ + (a²(E² − 1) − L² − Q)r² + 2((L − aE)² + Q)r − a²Q,
// the expanded radial function: each of r_3, r_4 makes it vanish.
void TestInclinedKerr::rootsOfTheRadialFunction()
{
    const Orbit o = solvedOrbit(0.9, 10, 0.1, 0.5);
    const double a = 0.9;
    const auto R = [&](double r) {
        const double E2 = o.E * o.E;
        return (((E2 - 1) * r + 2) * r + a * a * (E2 - 1) - o.L * o.L - o.Q) * r * r
               + 2 * ((o.L - a * o.E) * (o.L - a * o.E) + o.Q) * r - a * a * o.Q;
    };
    // The scale of R's terms near the roots, about a²·Q.
    for (double root : {o.periapsis, o.apoapsis, o.r3, o.r4})
        QVERIFY2(std::abs(R(root)) <= 1e-12 * (1 + root * root * o.Q), qPrintable(QString::number(R(root))));
    QVERIFY(o.r4 > 0 && o.r4 < o.r3 && o.r3 < o.periapsis);
    QVERIFY(std::abs(o.gap - (o.periapsis - o.r3)) <= 1e-15 * o.periapsis);
}

// The other inclination, L/√(L² + Q), from the published E, L and Q; converted back it gives the
// published x = cos θ_inc. The documentation example's 0.5 is x_L = 0.4989519.
void TestInclinedKerr::angularMomentumInclinationConverts_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("Q");
    QTest::newRow("documentation example")
        << 0.9 << 10.0 << 0.1 << 0.5 << 1.79647169810973255845 << 9.73622324161324995960;
    QTest::newRow("retrograde") << 0.734 << 13.393 << 0.377 << -0.331 << -1.406464028458981108e+00
                                << 1.610481302849606422e+01;
    QTest::newRow("nearly polar") << 0.224 << 7.528 << 0.738 << 0.054 << 2.028414676179993437e-01
                                  << 1.407150770774579307e+01;
}

void TestInclinedKerr::angularMomentumInclinationConverts()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(double, L);
    QFETCH(double, Q);
    const double xL = L / std::sqrt(L * L + Q);
    QVERIFY(close(angularMomentumInclination(solvedOrbit(a, p, e, x)), xL, 1e-14));
    const auto back = inclinationFromAngularMomentum(a, p, e, xL);
    QVERIFY(back);
    QVERIFY2(close(*back, x, 1e-13), qPrintable(QString::number(*back - x)));
}

// Where the two inclinations are one: no spin, the polar orbit, the equatorial ones.
void TestInclinedKerr::inclinationsAgreeWhereTheyMust_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::newRow("no spin") << 0.0 << 0.37;
    QTest::newRow("no spin, retrograde") << 0.0 << -0.81;
    QTest::newRow("polar") << 0.9 << 0.0;
    QTest::newRow("prograde equatorial") << 0.9 << 1.0;
    QTest::newRow("retrograde equatorial") << 0.9 << -1.0;
}

void TestInclinedKerr::inclinationsAgreeWhereTheyMust()
{
    QFETCH(double, a);
    QFETCH(double, x);
    QVERIFY(close(angularMomentumInclination(solvedOrbit(a, 12, 0.3, x)), x, 1e-15));
    QCOMPARE(inclinationFromAngularMomentum(a, 12, 0.3, x), std::optional(x));
}

// The toolkits' KerrGeoSeparatrix, x = cos θ_inc (separatrix_values.txt with
// mathematica_separatrix_output.txt of their Python edition), and Schwarzschild's 6 + 2e.
void TestInclinedKerr::publishedSeparatrix_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("p");
    QTest::newRow("eccentric, tilted") << 0.35 << 0.88 << 0.70 << 6.690856749574613183;
    QTest::newRow("fast, tilted") << 0.71 << 0.47 << 0.71 << 4.603262685979100155;
    QTest::newRow("nearly parabolic, retrograde") << 0.75 << 0.97 << -0.12 << 7.729685390203607120;
    QTest::newRow("nearly circular, retrograde") << 0.94 << 0.03 << -0.95 << 8.750170184652660055;
    QTest::newRow("nearly polar") << 0.59 << 0.51 << 0.02 << 6.689392420813646822;
    QTest::newRow("circular, slow spin") << 0.09 << 0.0 << 0.5 << 5.848388796292694813;
    QTest::newRow("schwarzschild") << 0.0 << 0.4 << 0.3 << 6.8;
}

void TestInclinedKerr::publishedSeparatrix()
{
    QFETCH(double, a);
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(double, p);
    const double found = separatrix(a, e, x);
    QVERIFY2(close(found, p, 1e-12), qPrintable(QString::number(found - p, 'g', 17)));
}

// A circle in the equatorial plane is stable down to today's ISCO of its direction.
void TestInclinedKerr::equatorialSeparatrixIsTheIsco_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::newRow("prograde") << 0.9 << 1.0;
    QTest::newRow("retrograde") << 0.9 << -1.0;
    QTest::newRow("nearly extremal prograde") << 0.999 << 1.0;
    QTest::newRow("schwarzschild") << 0.0 << 1.0;
}

void TestInclinedKerr::equatorialSeparatrixIsTheIsco()
{
    QFETCH(double, a);
    QFETCH(double, x);
    const double isco = SpecialRadii::isco(a, x > 0 ? Direction::Prograde : Direction::Retrograde);
    const double found = separatrix(a, 0, x);
    QVERIFY2(close(found, isco, 1e-12), qPrintable(QString::number(found - isco, 'g', 17)));
}

// Schwarzschild's separatrix is p = 6 + 2e: just outside it an orbit, just inside none.
void TestInclinedKerr::refusesShapesWithoutOrbit_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("problem");
    const int none = int(ShapeProblem::None);
    const int beyond = int(ShapeProblem::BeyondSeparatrix);
    QTest::newRow("outside the separatrix") << 0.0 << 6.6 + 1e-9 << 0.3 << 0.5 << none;
    QTest::newRow("inside the separatrix") << 0.0 << 6.6 - 1e-9 << 0.3 << 0.5 << beyond;
    QTest::newRow("at the isco") << 0.0 << 6.0 - 1e-9 << 0.0 << 1.0 << beyond;
    QTest::newRow("far inside") << 0.9 << 1.5 << 0.2 << 0.3 << int(ShapeProblem::NoBoundOrbit);
    QTest::newRow("unbound eccentricity") << 0.5 << 10.0 << 1.0 << 0.5 << int(ShapeProblem::OutOfRange);
    QTest::newRow("spin beyond extremal") << 1.5 << 10.0 << 0.1 << 0.5 << int(ShapeProblem::OutOfRange);
    QTest::newRow("inclination beyond 1") << 0.5 << 10.0 << 0.1 << 1.5 << int(ShapeProblem::OutOfRange);
    QTest::newRow("no semi-latus rectum") << 0.5 << 0.0 << 0.1 << 0.5 << int(ShapeProblem::OutOfRange);
}

void TestInclinedKerr::refusesShapesWithoutOrbit()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(int, problem);
    const Solved s = solve({a, p, e, x});
    QCOMPARE(int(s.problem), problem);
    QCOMPARE(s.orbit.has_value(), problem == int(ShapeProblem::None));
}

QTEST_APPLESS_MAIN(TestInclinedKerr)
#include "tst_inclinedkerr.moc"
