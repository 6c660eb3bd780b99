#include "InclinedReference.h"

#include "sim/InclinedFrequencies.h"
#include "sim/InclinedKerr.h"
#include "sim/OrbitPhysics.h"

#include <QTest>

#include <cmath>
#include <numbers>

using InclinedFrequencies::Frequencies;
using InclinedKerr::Orbit;

namespace {

constexpr double pi = std::numbers::pi;

bool relativelyClose(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

QString text(double value) { return QString::number(value, 'g', 17); }

} // namespace

class TestInclinedFrequencies : public QObject {
    Q_OBJECT

private slots:
    void publishedMinoFrequencies_data();
    void publishedMinoFrequencies();
    void minoPeriodsAreEllipticIntegrals_data();
    void minoPeriodsAreEllipticIntegrals();
    void equatorialCircleEpicycles_data();
    void equatorialCircleEpicycles();
    void equatorialAdvanceIsTodays_data();
    void equatorialAdvanceIsTodays();
    void withoutSpinThePlaneStands_data();
    void withoutSpinThePlaneStands();
    void weakFieldNodeIsLenseThirring_data();
    void weakFieldNodeIsLenseThirring();
};

// The toolkits' KerrGeoFrequencies in Mino time, x = cos θ_inc (tests/data/freq_values.txt with
// mathematica_freq_output.txt of their Python edition): Υ_r, Υ_θ, Υ_φ and Γ.
void TestInclinedFrequencies::publishedMinoFrequencies_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("upsilonR");
    QTest::addColumn<double>("upsilonTheta");
    QTest::addColumn<double>("upsilonPhi");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("slow spin") << 0.05 << 10.2 << 0.16 << 0.74 << 2.463829345116514524e+00
                               << 3.793215083788103570e+00 << 3.804874962443791198e+00
                               << 1.274552616822083593e+02 << 1e-13;
    QTest::newRow("fast spin, eccentric")
        << 0.95 << 12.68 << 0.65 << 0.66 << 3.233652806127779833e+00 << 3.956440724876448378e+00
        << 4.113595549682501407e+00 << 3.830130811684927039e+02 << 1e-13;
    QTest::newRow("retrograde") << 0.5 << 12.01 << 0.42 << -0.34 << 2.777593692025730476e+00
                                << 4.097540557116754023e+00 << -3.993019446096020886e+00
                                << 2.108788191593237684e+02 << 1e-13;
    QTest::newRow("close in") << 0.43 << 6.31 << 0.05 << 0.54 << 1.398612776386835677e+00
                              << 3.273211438956314723e+00 << 3.445522334907432871e+00
                              << 5.438887024124261416e+01 << 1e-13;
    QTest::newRow("nearly polar") << 0.96 << 8.48 << 0.05 << 0.05 << 2.107533686287228925e+00
                                  << 3.565742608461105689e+00 << 3.839124112427782176e+00
                                  << 8.989049495279019197e+01 << 1e-13;
    // Here the table and these sums part by 6e-13 in Υ_r, where the sums agree with the tests' own
    // elliptic integral of the same roots to 1e-17 and R vanishes at r_p and r_a with these E, L
    // and Q to 3e-17 of its terms: the table's digits are taken as good to 1e-12.
    QTest::newRow("very eccentric") << 0.94 << 13.09 << 0.95 << 0.75 << 3.359491806165950223e+00
                                    << 4.049572547258897259e+00 << 4.206598161714638628e+00
                                    << 5.341193830878437439e+03 << 1e-12;
}

void TestInclinedFrequencies::publishedMinoFrequencies()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(double, upsilonR);
    QFETCH(double, upsilonTheta);
    QFETCH(double, upsilonPhi);
    QFETCH(double, gamma);
    QFETCH(double, tolerance);
    const Frequencies f = InclinedFrequencies::of(solvedOrbit(a, p, e, x));
    QVERIFY2(relativelyClose(f.upsilonR, upsilonR, tolerance), qPrintable(text(f.upsilonR / upsilonR - 1)));
    QVERIFY2(relativelyClose(f.upsilonTheta, upsilonTheta, tolerance),
             qPrintable(text(f.upsilonTheta / upsilonTheta - 1)));
    QVERIFY2(relativelyClose(f.upsilonPhi, upsilonPhi, tolerance),
             qPrintable(text(f.upsilonPhi / upsilonPhi - 1)));
    QVERIFY2(relativelyClose(f.gamma, gamma, tolerance), qPrintable(text(f.gamma / gamma - 1)));
    QVERIFY(relativelyClose(f.omegaPhi, upsilonPhi / gamma, tolerance));
}

// The Mino periods against their elliptic integrals (InclinedReference.h). The roots are the
// orbit's own, which tst_inclinedkerr holds to the published tables.
void TestInclinedFrequencies::minoPeriodsAreEllipticIntegrals_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::newRow("documentation example") << 0.9 << 10.0 << 0.1 << 0.5;
    QTest::newRow("retrograde, eccentric") << 0.7 << 15.0 << 0.6 << -0.4;
    QTest::newRow("polar, extremal spin") << 1.0 << 9.0 << 0.3 << 0.0;
    // Near the separatrix 1/χ̇ peaks at the periapsis and the sums need many more points.
    QTest::newRow("next to the separatrix") << 0.0 << 6.2 + 1e-5 << 0.1 << 0.5;
}

void TestInclinedFrequencies::minoPeriodsAreEllipticIntegrals()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const Orbit o = solvedOrbit(a, p, e, x);
    const double radial = referenceRadialPeriod(o);
    const double polar = referencePolarPeriod(o);
    const Frequencies f = InclinedFrequencies::of(o);
    QVERIFY2(relativelyClose(f.minoRadialPeriod, radial, 1e-14),
             qPrintable(text(f.minoRadialPeriod / radial - 1)));
    QVERIFY2(relativelyClose(f.minoPolarPeriod, polar, 1e-14),
             qPrintable(text(f.minoPolarPeriod / polar - 1)));
}

// A circle in the equatorial plane (e = 0, x = ±1) at r: Ω_φ = ±1/(r^(3/2) ± a) (Bardeen, Press &
// Teukolsky 1972) and its epicycles, radial and vertical (Okazaki, Kato & Fukue 1987),
//   Ω_r² = Ω_φ²·(1 − 6/r ± 8a/r^(3/2) − 3a²/r²),   Ω_θ² = Ω_φ²·(1 ∓ 4a/r^(3/2) + 3a²/r²).
void TestInclinedFrequencies::equatorialCircleEpicycles_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::newRow("prograde close in") << 0.9 << 4.0 << 1.0;
    QTest::newRow("retrograde") << 0.9 << 11.0 << -1.0;
    QTest::newRow("schwarzschild") << 0.0 << 10.0 << 1.0;
    QTest::newRow("extremal, far") << 1.0 << 100.0 << 1.0;
}

void TestInclinedFrequencies::equatorialCircleEpicycles()
{
    QFETCH(double, a);
    QFETCH(double, r);
    QFETCH(double, x);
    const double s = x;
    const double r32 = r * std::sqrt(r);
    const double omegaPhi = s / (r32 + s * a);
    const double omegaR = std::abs(omegaPhi) * std::sqrt(1 - 6 / r + s * 8 * a / r32 - 3 * a * a / (r * r));
    const double omegaTheta = std::abs(omegaPhi) * std::sqrt(1 - s * 4 * a / r32 + 3 * a * a / (r * r));
    const Frequencies f = InclinedFrequencies::of(solvedOrbit(a, r, 0, x));
    QVERIFY2(relativelyClose(f.omegaPhi, omegaPhi, 1e-14), qPrintable(text(f.omegaPhi / omegaPhi - 1)));
    QVERIFY2(relativelyClose(f.omegaR, omegaR, 1e-13), qPrintable(text(f.omegaR / omegaR - 1)));
    QVERIFY2(relativelyClose(f.omegaTheta, omegaTheta, 1e-13),
             qPrintable(text(f.omegaTheta / omegaTheta - 1)));
}

// x = ±1 is today's equatorial orbit: the azimuth from periapsis to periapsis less a turn is the
// exact advance of the equatorial integrator's orbit of the same E and L, which that unit finds by
// its own quadrature in u = 1/r.
void TestInclinedFrequencies::equatorialAdvanceIsTodays_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::newRow("prograde") << 0.9 << 8.0 << 0.4 << 1.0;
    QTest::newRow("retrograde") << 0.9 << 14.0 << 0.3 << -1.0;
    QTest::newRow("slow spin, weak field") << 0.1 << 200.0 << 0.5 << 1.0;
    QTest::newRow("nearly circular") << 0.5 << 9.0 << 1e-3 << 1.0;
}

void TestInclinedFrequencies::equatorialAdvanceIsTodays()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const Orbit o = solvedOrbit(a, p, e, x);
    const auto advance = OrbitPhysics::exactAdvance({Model::Kerr, a, o.E, o.L, o.periapsis});
    QVERIFY(advance);
    const Frequencies f = InclinedFrequencies::of(o);
    QVERIFY2(relativelyClose(f.periapsisAdvance, *advance, 1e-10),
             qPrintable(text(f.periapsisAdvance / *advance - 1)));
}

// At a = 0 the orbit keeps its plane: the node stands, Ω_θ = |Ω_φ|, and the advance is Darwin's
// 4√(p/(p − 6 + 2e))·K(4e/(p − 6 + 2e)) − 2π whatever the inclination, in the plane as in φ.
void TestInclinedFrequencies::withoutSpinThePlaneStands_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::newRow("tilted") << 12.0 << 0.5 << 0.5;
    QTest::newRow("retrograde") << 9.0 << 0.2 << -0.7;
    QTest::newRow("polar") << 20.0 << 0.6 << 0.0;
    QTest::newRow("equatorial") << 7.0 << 0.1 << 1.0;
}

void TestInclinedFrequencies::withoutSpinThePlaneStands()
{
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const Frequencies f = InclinedFrequencies::of(solvedOrbit(0, p, e, x));
    const long double d = p - 6 + 2 * e;
    const double darwin =
        double(4 * std::sqrt(p / d) * referenceEllipticK(4 * e / d) - 2 * std::numbers::pi_v<long double>);
    QCOMPARE(f.nodalPrecession, 0.0);
    QVERIFY2(relativelyClose(f.inPlaneAdvance, darwin, 1e-13),
             qPrintable(text(f.inPlaneAdvance / darwin - 1)));
    if (x != 0) {
        QVERIFY(relativelyClose(std::abs(f.omegaPhi), f.omegaTheta, 1e-15));
        QVERIFY(relativelyClose(f.periapsisAdvance, darwin, 1e-13));
    }
}

// The node of a far orbit turns in the sense of the spin by Lense–Thirring's 4π·a/p^(3/2) per
// orbit, prograde or retrograde, and the centre's quadrupole −a² adds the next order,
// −3π·a²·x/p² (the Newtonian regression of an oblate body's J₂R² = a²). What is left is of the
// order after, a/p^(5/2): at a = 0.5, e = 0.2 its coefficient is about 0.4 for these x. A wrong
// Lense–Thirring coefficient by a thousandth would leave 6·p·10⁻³ there, far beyond the bound.
void TestInclinedFrequencies::weakFieldNodeIsLenseThirring_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("x");
    for (double p : {1e3, 1e4, 1e5})
        for (double x : {0.6, 0.0, -0.6})
            QTest::addRow("p %g x %g", p, x) << p << x;
}

void TestInclinedFrequencies::weakFieldNodeIsLenseThirring()
{
    QFETCH(double, p);
    QFETCH(double, x);
    const double a = 0.5;
    const Frequencies f = InclinedFrequencies::of(solvedOrbit(a, p, 0.2, x));
    const double lenseThirring = 4 * pi * a / std::pow(p, 1.5);
    const double quadrupole = -3 * pi * a * a * x / (p * p);
    const double rest = (f.nodalPrecession - lenseThirring - quadrupole) * std::pow(p, 2.5);
    QVERIFY2(std::abs(rest) < 1, qPrintable(text(rest)));
    QVERIFY(f.nodalPrecession > 0);
}

QTEST_APPLESS_MAIN(TestInclinedFrequencies)
#include "tst_inclinedfrequencies.moc"
