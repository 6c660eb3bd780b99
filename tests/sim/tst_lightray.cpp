#include "sim/LightRay.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace LightRay;

namespace {

constexpr double pi = std::numbers::pi;
const double sqrt27 = std::sqrt(27.0);

enum class Sense { Prograde, Retrograde };

QString text(double value) { return QString::number(value, 'g', 17); }

bool relativelyClose(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

// The b whose ray turns at r_min: W(1/r_min) = 0 is the quadratic
//   u²·(2u − 1)·b² − 4a·u³·b + 1 + a²u² + 2a²u³ = 0,   u = 1/r_min,
// whose positive root is the prograde ray and negative root the retrograde one.
double impactFor(double a, double rMin, Sense sense)
{
    const double u = 1 / rMin;
    const double A = u * u * (2 * u - 1);
    const double B = -4 * a * u * u * u;
    const double C = 1 + a * a * u * u + 2 * a * a * u * u * u;
    const double root = std::sqrt(B * B - 4 * A * C);
    // A < 0 outside r = 2, so the root with −root is the larger one.
    return sense == Sense::Prograde ? (-B - root) / (2 * A) : (-B + root) / (2 * A);
}

// Schwarzschild's bending in closed form (Darwin 1959), r_min = r0:
//   Q = √((r0 − 2)(r0 + 6)),  k² = (Q − r0 + 6)/(2Q),  sin²ζ = (Q − r0 + 2)/(Q − r0 + 6),
//   α = 4·√(r0/Q)·(K(k) − F(ζ, k)) − π.
double darwinDeflection(double r0)
{
    const double q = std::sqrt((r0 - 2) * (r0 + 6));
    const double k = std::sqrt((q - r0 + 6) / (2 * q));
    const double zeta = std::asin(std::sqrt((q - r0 + 2) / (q - r0 + 6)));
    return 4 * std::sqrt(r0 / q) * (std::comp_ellint_1(k) - std::ellint_1(k, zeta)) - pi;
}

// The bending computed here on its own terms: u = u_t·sin θ, with W divided by (u_t − u)
// synthetically, and Simpson's rule on the smooth integrand that leaves; for rays well away
// from the threshold.
double independentDeflection(double a, double b, double rMin)
{
    const double ut = 1 / rMin;
    const double x = b - a;
    // W(u) = (u − u_t)·(d2·u² + d1·u + d0) for W = 2x²u³ − (b² − a²)u² + 1.
    const double d2 = 2 * x * x;
    const double d1 = -(b * b - a * a) + ut * d2;
    const double d0 = ut * d1;
    const auto integrand = [&](double theta) {
        const double u = ut * std::sin(theta);
        const double quotient = -(d2 * u * u + d1 * u + d0);
        return (b - 2 * x * u) / (1 - 2 * u + a * a * u * u)
               * std::sqrt(ut * (1 + std::sin(theta)) / quotient);
    };
    constexpr int panels = 20000;
    const double h = pi / 2 / panels;
    double sum = integrand(0) + integrand(pi / 2);
    for (int i = 1; i < panels; ++i)
        sum += (i % 2 ? 4 : 2) * integrand(i * h);
    return 2 * std::abs(sum * h / 3) - pi;
}

} // namespace

class TestLightRay : public QObject {
    Q_OBJECT

private slots:
    void thresholdsInClosedForm_data();
    void thresholdsInClosedForm();
    void thresholdsSolveTheDoubleRootCubic_data();
    void thresholdsSolveTheDoubleRootCubic();
    void captureChangesAtTheThreshold_data();
    void captureChangesAtTheThreshold();
    void closestApproachAndBending_data();
    void closestApproachAndBending();
    void schwarzschildAgainstDarwin_data();
    void schwarzschildAgainstDarwin();
    void weakFieldSchwarzschild_data();
    void weakFieldSchwarzschild();
    void weakFieldSpinTerm_data();
    void weakFieldSpinTerm();
    void strongDeflectionLimit_data();
    void strongDeflectionLimit();
};

void TestLightRay::thresholdsInClosedForm_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("prograde");
    QTest::addColumn<double>("retrograde");
    QTest::newRow("schwarzschild") << 0.0 << sqrt27 << -sqrt27;
    QTest::newRow("extremal") << 1.0 << 2.0 << -7.0;
}

void TestLightRay::thresholdsInClosedForm()
{
    QFETCH(double, a);
    QFETCH(double, prograde);
    QFETCH(double, retrograde);
    const CriticalImpact critical = criticalImpact(a);
    QVERIFY2(relativelyClose(critical.prograde, prograde, 1e-12), qPrintable(text(critical.prograde)));
    QVERIFY2(relativelyClose(critical.retrograde, retrograde, 1e-12), qPrintable(text(critical.retrograde)));
}

void TestLightRay::thresholdsSolveTheDoubleRootCubic_data()
{
    QTest::addColumn<double>("a");
    QTest::newRow("0.1") << 0.1;
    QTest::newRow("0.5") << 0.5;
    QTest::newRow("0.9") << 0.9;
    QTest::newRow("0.998") << 0.998; // Thorne's limit for a hole spun up by its disk
}

// W has a double root exactly where (b + a)³ = 27·(b − a); both thresholds are real roots of it,
// the prograde one between 2 and 3√3 and the retrograde one between −7 and −3√3.
void TestLightRay::thresholdsSolveTheDoubleRootCubic()
{
    QFETCH(double, a);
    const CriticalImpact critical = criticalImpact(a);
    for (const double b : {critical.prograde, critical.retrograde}) {
        const double residual = std::pow(b + a, 3) - 27 * (b - a);
        QVERIFY2(std::abs(residual) <= 1e-11 * 27 * std::abs(b - a),
                 qPrintable(text(b) + " leaves " + text(residual)));
    }
    QVERIFY(critical.prograde > 2 && critical.prograde < sqrt27);
    QVERIFY(critical.retrograde > -7 && critical.retrograde < -sqrt27);
}

void TestLightRay::captureChangesAtTheThreshold_data()
{
    QTest::addColumn<double>("a");
    QTest::newRow("schwarzschild") << 0.0;
    QTest::newRow("a 0.3") << 0.3;
    QTest::newRow("a 0.9") << 0.9;
    QTest::newRow("extremal") << 1.0;
}

// A part in 10⁹ inside either threshold falls in, a part in 10⁹ outside turns back; so do the
// head-on ray and the rays far out, whatever the spin.
void TestLightRay::captureChangesAtTheThreshold()
{
    QFETCH(double, a);
    const CriticalImpact critical = criticalImpact(a);
    for (const double bc : {critical.prograde, critical.retrograde}) {
        QVERIFY2(captured(a, bc * (1 - 1e-9)), qPrintable(text(bc)));
        QVERIFY2(!captured(a, bc * (1 + 1e-9)), qPrintable(text(bc)));
        QVERIFY(!closestApproach(a, bc * (1 - 1e-9)));
        QVERIFY(!exactDeflection(a, bc * (1 - 1e-9)));
        QVERIFY(closestApproach(a, bc * (1 + 1e-9)));
    }
    QVERIFY(captured(a, 0));
    QVERIFY(!captured(a, 8));
    QVERIFY(!captured(a, -8));
}

void TestLightRay::closestApproachAndBending_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("rMin");
    QTest::addColumn<int>("sense");
    const int pro = int(Sense::Prograde);
    const int retro = int(Sense::Retrograde);
    QTest::newRow("schwarzschild r 5") << 0.0 << 5.0 << pro;
    QTest::newRow("a 0.5 prograde r 4") << 0.5 << 4.0 << pro;
    QTest::newRow("a 0.5 retrograde r 6") << 0.5 << 6.0 << retro;
    QTest::newRow("a 0.9 prograde r 2.5") << 0.9 << 2.5 << pro;    // r_ph 1.56
    QTest::newRow("a 0.9 retrograde r 6") << 0.9 << 6.0 << retro;  // r_ph 3.91
    QTest::newRow("extremal prograde r 1.5") << 1.0 << 1.5 << pro; // r_ph = r₊ = 1
    QTest::newRow("extremal retrograde r 40") << 1.0 << 40.0 << retro;
    QTest::newRow("a 0.7 prograde r 1000") << 0.7 << 1000.0 << pro;
}

// From a chosen closest approach, the b that turns there comes from W's quadratic in b; the
// code finds that turning point again and bends the ray as this test's own quadrature does.
void TestLightRay::closestApproachAndBending()
{
    QFETCH(double, a);
    QFETCH(double, rMin);
    QFETCH(int, sense);
    const double b = impactFor(a, rMin, Sense(sense));
    const auto found = closestApproach(a, b);
    QVERIFY(found);
    QVERIFY2(relativelyClose(*found, rMin, 1e-12), qPrintable(text(*found)));
    const auto bending = exactDeflection(a, b);
    QVERIFY(bending);
    const double expected = independentDeflection(a, b, rMin);
    QVERIFY2(relativelyClose(*bending, expected, 1e-10),
             qPrintable(text(*bending) + " vs " + text(expected)));
}

void TestLightRay::schwarzschildAgainstDarwin_data()
{
    QTest::addColumn<double>("rMin");
    QTest::newRow("just outside the photon orbit") << 3.001; // winds more than a turn
    QTest::newRow("r 3.5") << 3.5;
    QTest::newRow("r 6") << 6.0;
    QTest::newRow("r 50") << 50.0;
    QTest::newRow("r 200") << 200.0;
    // Further out the library's incomplete elliptic integral loses digits to the cancellation
    // of K − F against π/4; the weak-field series take over there.
}

void TestLightRay::schwarzschildAgainstDarwin()
{
    QFETCH(double, rMin);
    const double b = std::sqrt(rMin * rMin * rMin / (rMin - 2)); // b² = r³/(r − 2)
    const auto bending = exactDeflection(0, b);
    QVERIFY(bending);
    const double expected = darwinDeflection(rMin);
    QVERIFY2(relativelyClose(*bending, expected, 1e-10),
             qPrintable(text(*bending) + " vs " + text(expected)));
    QVERIFY2(relativelyClose(*closestApproach(0, b), rMin, 1e-12), qPrintable(text(*closestApproach(0, b))));
}

void TestLightRay::weakFieldSchwarzschild_data()
{
    QTest::addColumn<double>("b");
    QTest::newRow("b 1000") << 1000.0;
    QTest::newRow("b -1000") << -1000.0;
    QTest::newRow("b 1e5") << 1e5;
}

// α = 4/b + 15π/(4b²) + 128/(3b³) + 3465π/(64b⁴) + O(b⁻⁵) (Keeton & Petters 2005): from b = 1000
// the next term, 716.8/b⁵, is under 2e-10 of α, and 4/b alone is off by 3e-3.
void TestLightRay::weakFieldSchwarzschild()
{
    QFETCH(double, b);
    const double B = std::abs(b);
    const double series =
        4 / B + 15 * pi / (4 * B * B) + 128 / (3 * B * B * B) + 3465 * pi / (64 * B * B * B * B);
    const auto bending = exactDeflection(0, b);
    QVERIFY(bending);
    QVERIFY2(relativelyClose(*bending, series, 1e-9), qPrintable(text(*bending) + " vs " + text(series)));
}

void TestLightRay::weakFieldSpinTerm_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("a 0.5 prograde") << 0.5 << 1e4;
    QTest::newRow("a 0.5 retrograde") << 0.5 << -1e4;
    QTest::newRow("extremal prograde") << 1.0 << 1e4;
    QTest::newRow("extremal retrograde") << 1.0 << -1e4;
}

// Far out the spin weakens the bending of rays that move with it and strengthens the others:
// α = 4/b + (15π/4 ∓ 4a)/b² + O(b⁻³) (Sereno & De Luca 2006; − for prograde). At b = 10⁴ the
// spin term is 1e-4·a of α and the neglected b⁻³ terms at most 2e-7 of it.
void TestLightRay::weakFieldSpinTerm()
{
    QFETCH(double, a);
    QFETCH(double, b);
    const double B = std::abs(b);
    const double spinTerm = b > 0 ? -4 * a : 4 * a;
    const double series = 4 / B + (15 * pi / 4 + spinTerm) / (B * B);
    const auto bending = exactDeflection(a, b);
    QVERIFY(bending);
    QVERIFY2(relativelyClose(*bending, series, 3e-7), qPrintable(text(*bending) + " vs " + text(series)));
}

void TestLightRay::strongDeflectionLimit_data()
{
    QTest::addColumn<double>("excess"); // b/b_c − 1
    QTest::newRow("1e-4") << 1e-4;
    QTest::newRow("1e-6") << 1e-6;
    QTest::newRow("1e-8") << 1e-8;
}

// Close to the threshold the bending diverges as α = −ln(b/b_c − 1) + ln(216·(7 − 4√3)) − π,
// with an error of order (b/b_c − 1)·ln(b/b_c − 1) (Bozza 2002): the ray winds about the hole,
// nearly three turns at 1e-8.
void TestLightRay::strongDeflectionLimit()
{
    QFETCH(double, excess);
    const auto bending = exactDeflection(0, sqrt27 * (1 + excess));
    QVERIFY(bending);
    const double limit = -std::log(excess) + std::log(216 * (7 - 4 * std::sqrt(3.0))) - pi;
    QVERIFY2(std::abs(*bending - limit) <= 10 * excess * std::abs(std::log(excess)),
             qPrintable(text(*bending) + " vs " + text(limit)));
}

QTEST_APPLESS_MAIN(TestLightRay)
#include "tst_lightray.moc"
