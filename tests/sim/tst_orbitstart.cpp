#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/Math.h"
#include "sim/OrbitStart.h"

#include <QTest>

#include <cmath>
#include <limits>

// QFETCH and addColumn carry values through QVariant, which needs these two types registered
// before their first use in a table.
Q_DECLARE_METATYPE(OrbitStart)
Q_DECLARE_METATYPE(StartProblem)

namespace {

OrbitStart startOf(double r0, double omFrac, double spin, bool newton = false, std::int64_t tdiv = 100)
{
    return {r0, omFrac, spin, newton, tdiv};
}

} // namespace

class TestOrbitStart : public QObject {
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void validRadii_data();
    void validRadii();
    void agreesWithInitVals_data();
    void agreesWithInitVals();
    void valuesWhereTheSumsCancel_data();
    void valuesWhereTheSumsCancel();
    void extremalCirclesAgainstTheClosedForm_data();
    void extremalCirclesAgainstTheClosedForm();
};

void TestOrbitStart::check_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<StartProblem>("problem");
    QTest::addColumn<QString>("message"); // exactly, or "" for a start that can run

    const auto none = StartProblem::None;
    QTest::newRow("default") << OrbitStart() << none << "";
    QTest::newRow("circle at 15") << startOf(15, 1, 0) << none << "";
    QTest::newRow("just outside the photon orbit") << startOf(3.000001, 1, 0) << none << "";
    QTest::newRow("newton close in") << startOf(0.01, 1, 0, true) << none << "";
    QTest::newRow("kerr prograde inside 3") << startOf(1.6, 1, 0.9) << none << "";
    QTest::newRow("ends of every range") << startOf(1e75, -1, 1, false, 10'000'000) << none << "";
    QTest::newRow("smallest newton radius") << startOf(1e-75, 1, 0, true, 1) << none << "";

    const auto range = StartProblem::OutOfRange;
    QTest::newRow("radius 0") << startOf(0, 1, 0) << range << "The radius must be from 1e-75 to 1e75.";
    QTest::newRow("radius cube overflows")
        << startOf(1e200, 1, 0) << range << "The radius must be from 1e-75 to 1e75.";
    QTest::newRow("radius nan") << startOf(std::nan(""), 1, 0) << range
                                << "The radius must be from 1e-75 to 1e75.";
    QTest::newRow("speed above 1") << startOf(15, 1.5, 0) << range
                                   << "The angular-speed fraction must be from -1 to 1.";
    QTest::newRow("speed nan") << startOf(15, std::nan(""), 0) << range
                               << "The angular-speed fraction must be from -1 to 1.";
    QTest::newRow("negative spin") << startOf(15, 1, -0.1) << range << "The spin must be from 0 to 1.";
    QTest::newRow("tdiv 0") << startOf(15, 1, 0, false, 0) << range
                            << "The steps per period must be from 1 to 10000000.";
    QTest::newRow("spin with newton") << startOf(15, 1, 0.5, true) << StartProblem::SpinWithNewton
                                      << "Newtonian gravity takes no spin: a must be 0.";

    const auto circle = StartProblem::NoCircularOrbit;
    QTest::newRow("schwarzschild 1.5")
        << startOf(1.5, 1, 0) << circle
        << "No circular orbit at r = 1.5: r > 3 for a prograde Schwarzschild orbit.";
    // X = 27 − 27 is exactly 0 on the photon sphere, and the start's test is strict.
    QTest::newRow("schwarzschild photon sphere")
        << startOf(3, -1, 0) << circle
        << "No circular orbit at r = 3: r > 3 for a retrograde Schwarzschild orbit.";
    QTest::newRow("kerr retrograde")
        << startOf(3.9, -0.5, 0.9) << circle
        << "No circular orbit at r = 3.9: r > 3.9103 for a retrograde Kerr orbit with a = 0.9.";
    QTest::newRow("kerr at rest counts as retrograde")
        << startOf(3.9, 0, 0.9) << circle
        << "No circular orbit at r = 3.9: r > 3.9103 for a retrograde Kerr orbit with a = 0.9.";
    QTest::newRow("no real energy")
        << startOf(1.5, 0.5, 0.99) << StartProblem::NoRealEnergy
        << "No real energy for this start (E² < 0 at r = 1.5): start faster or farther out.";
    // 1 − 2/r0 vanishes at the static limit, but L need not divide by it there.
    QTest::newRow("static limit") << startOf(2, 1, 1) << StartProblem::None << "";
}

void TestOrbitStart::check()
{
    QFETCH(OrbitStart, start);
    QFETCH(StartProblem, problem);
    QFETCH(QString, message);
    const StartCheck result = checkStart(start);
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.ok(), problem == StartProblem::None);
    QCOMPARE(QString::fromStdString(result.message), message);
}

void TestOrbitStart::validRadii_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<QString>("text");

    // The limit is printed rounded up so that a radius satisfying the text really lies outside the
    // photon orbit: 1.55785 rounded down to 1.5578 would admit radii just inside it.
    QTest::newRow("newton") << startOf(15, 1, 0, true) << "any r > 0 for a Newtonian orbit";
    QTest::newRow("schwarzschild prograde")
        << startOf(15, 1, 0) << "r > 3 for a prograde Schwarzschild orbit";
    QTest::newRow("schwarzschild at rest")
        << startOf(15, 0, 0) << "r > 3 for a retrograde Schwarzschild orbit";
    // Photon orbits at a = 0.9: 1.55785 prograde, 3.91027 retrograde, each rounded up.
    QTest::newRow("kerr prograde") << startOf(15, 0.5, 0.9)
                                   << "r > 1.5579 for a prograde Kerr orbit with a = 0.9";
    QTest::newRow("kerr retrograde") << startOf(15, -1, 0.9)
                                     << "r > 3.9103 for a retrograde Kerr orbit with a = 0.9";
    // At a = 1 the prograde photon orbit meets the horizon at r = 1: rounding must not lift it.
    QTest::newRow("extremal prograde") << startOf(15, 1, 1) << "r > 1 for a prograde Kerr orbit with a = 1";
    QTest::newRow("extremal retrograde")
        << startOf(15, -1, 1) << "r > 4 for a retrograde Kerr orbit with a = 1";
}

void TestOrbitStart::validRadii()
{
    QFETCH(OrbitStart, start);
    QFETCH(QString, text);
    // The leading :: is required: inside the class the plain name finds the test slot, which hides
    // the free function under test.
    QCOMPARE(QString::fromStdString(::validRadii(start)), text);
}

void TestOrbitStart::agreesWithInitVals_data()
{
    // No expected verdict is listed, because the integrator supplies it. The rows gather at the
    // edges where two differently rounded computations would disagree first.
    QTest::addColumn<OrbitStart>("start");
    // The next double after 3, so the row differs from the photon sphere by a single rounding
    // step.
    const double above = std::nextafter(3.0, 4.0);
    QTest::newRow("newton") << startOf(15, 0.7, 0, true);
    QTest::newRow("schwarzschild on the photon sphere") << startOf(3, 1, 0);
    QTest::newRow("schwarzschild just above it") << startOf(above, 1, 0);
    QTest::newRow("schwarzschild at rest") << startOf(15, 0, 0);
    QTest::newRow("kerr prograde") << startOf(1.6, 1, 0.9);
    QTest::newRow("kerr without real energy") << startOf(1.5, 0.5, 0.99);
    QTest::newRow("kerr static limit") << startOf(2, 1, 1);
    QTest::newRow("tiny radius") << startOf(1e-75, 0.3, 0, true);
    QTest::newRow("huge radius") << startOf(1e75, -0.3, 0.5);
}

// The form's verdict must be InitVals' own: a start passes exactly when the integrator starts
// with finite E and L, and the values it reports are the integrator's to the bit.
void TestOrbitStart::agreesWithInitVals()
{
    QFETCH(OrbitStart, start);
    Math sim;
    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, start.r0, start.omFrac, start.spin, start.newton ? 0 : 1, start.tdiv);
    sim.SetHost(nullptr);

    const bool runs = !sim.bad && std::isfinite(sim.E) && std::isfinite(sim.L);
    QCOMPARE(checkStart(start).ok(), runs);
    const StartValues values = startValues(start.r0, start.omFrac, start.spin, start.newton ? 0 : 1);
    QCOMPARE(values.circular, sim.ended != Math::OrbitEnd::NoCircularOrbit);
    if (!values.circular)
        return;
    QVERIFY(values.OmegaC == sim.OmegaC);
    QVERIFY(values.Omega == sim.Omega);
    if (values.E2 < 0) {
        QVERIFY(values.E2 == sim.E);
        return;
    }
    QVERIFY(std::sqrt(values.E2) == sim.E);
    QVERIFY(values.L == sim.L || (std::isnan(values.L) && std::isnan(sim.L)));
}

void TestOrbitStart::valuesWhereTheSumsCancel_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("L");
    // The references: E = −u_t and L = u_φ of the metric's normalised four-velocity for dr/dτ = 0
    // and dφ/dτ = Ω, solved at 60 digits (mpmath) for the doubles these starts hold.
    QTest::newRow("static limit") << startOf(2, 0.9, 0.9) << 0.77542365279165009002 << 1.8407170346354835614;
    QTest::newRow("2e-12 outside it")
        << startOf(2.000000000002, 0.9, 0.9) << 0.77542365279149603624 << 1.8407170346345320142;
    QTest::newRow("2e-9 outside it, a = 0.99")
        << startOf(2.000000002, 0.999999, 0.99) << 0.78259306893001052414 << 1.7232506074069926937;
    QTest::newRow("circle at the static limit")
        << startOf(2, 1, 0.9) << 0.86158183643516674543 << 2.1677548228083079393;
    QTest::newRow("just inside it") << startOf(1.99, 0.95, 0.9) << 0.81971734290589648871
                                    << 2.0112097273266414767;
}

// Where 1 − 2/r0 vanishes L no longer divides by it: E and L hold a few units of their last bit,
// where the quotient lost a digit for every power of ten that r0 came closer to 2. A few units:
// E² and L are a handful of operations on rounded values, each half a unit.
void TestOrbitStart::valuesWhereTheSumsCancel()
{
    QFETCH(OrbitStart, start);
    QFETCH(double, E);
    QFETCH(double, L);
    const StartValues values = startValues(start.r0, start.omFrac, start.spin, 1);
    QVERIFY(checkStart(start).ok());
    QVERIFY2(std::abs(std::sqrt(values.E2) - E) <= 1e-15 * E,
             qPrintable(QString::number(std::sqrt(values.E2), 'g', 17)));
    QVERIFY2(std::abs(values.L - L) <= 4e-15 * L, qPrintable(QString::number(values.L, 'g', 17)));
}

void TestOrbitStart::extremalCirclesAgainstTheClosedForm_data()
{
    QTest::addColumn<double>("r0");
    QTest::newRow("1e-9 outside r = 1") << 1.000000001;
    QTest::newRow("1e-5 outside") << 1.00001;
    QTest::newRow("1e-4 outside") << 1.0001;
    QTest::newRow("0.1 outside") << 1.1;
}

// The prograde circles of the extremal centre (Bardeen, Press & Teukolsky 1972), with s = √r:
//   E = (s³ − 2s + 1)/(r^(3/4)·√(s³ − 3s + 2)) = (s² + s − 1)/(s^(3/2)·√(s + 2)),
//   L = (s⁴ − 2s + 1)/(r^(3/4)·√(s³ − 3s + 2)) = (s³ + s² + s − 1)/(s^(3/2)·√(s + 2)),
// the factor (s − 1) of every sum divided out; so they tend to 1/√3 and 2/√3 at r = 1, where the
// start's sums X and D vanish as (s − 1)². The start holds them to a few units of their last bit.
void TestOrbitStart::extremalCirclesAgainstTheClosedForm()
{
    QFETCH(double, r0);
    const long double s = std::sqrt((long double)r0);
    const long double root = std::pow(s, 1.5L) * std::sqrt(s + 2);
    const long double E = (s * s + s - 1) / root;
    const long double L = (s * s * s + s * s + s - 1) / root;
    const StartValues values = startValues(r0, 1, 1, 1);
    QVERIFY(values.circular);
    QVERIFY(checkStart(startOf(r0, 1, 1)).ok());
    QVERIFY2(std::abs(std::sqrt(values.E2) - E) <= 1e-15L * E,
             qPrintable(QString::number(std::sqrt(values.E2), 'g', 17)));
    QVERIFY2(std::abs(values.L - L) <= 2e-15L * L, qPrintable(QString::number(values.L, 'g', 17)));
}

// The tests need no application object, so this main creates none. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestOrbitStart)
#include "tst_orbitstart.moc"
