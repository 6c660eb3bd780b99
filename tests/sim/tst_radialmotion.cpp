#include "MathFixture.h"
#include "RecordingOrbitHost.h"

#include "sim/Math.h"
#include "sim/OrbitPhysics.h"
#include "sim/PotentialShape.h"
#include "sim/RadialMotion.h"

#include <QTest>

#include <cmath>

using OrbitPhysics::Orbit;
using RadialMotion::OrbitClass;

Q_DECLARE_METATYPE(OrbitClass)

namespace {

// The orbit InitVals starts from these parameters, as the window and the trace tool run it.
Orbit started(double r0, double omFrac, double a, std::int64_t gr)
{
    Math sim;
    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, r0, omFrac, a, gr, 100);
    sim.SetHost(nullptr);
    return OrbitPhysics::currentOrbit(sim);
}

// A Schwarzschild geodesic from its shape, r_min = p/(1 + e), r_max = p/(1 − e):
// L² = p²/(p − 3 − e²), E² = ((p − 2)² − 4e²)/(p·(p − 3 − e²)). p = 6 + 2e is the separatrix.
Orbit schwarzschild(double p, double e, bool atPeriapsis)
{
    const double L = p / std::sqrt(p - 3 - e * e);
    const double E = std::sqrt(((p - 2) * (p - 2) - 4 * e * e) / (p * (p - 3 - e * e)));
    return {Model::Schwarzschild, 0, E, L, atPeriapsis ? p / (1 + e) : p / (1 - e)};
}

// The innermost stable circular orbit (Bardeen, Press & Teukolsky 1972, eq. 2.21) in extended
// precision, so that its double is the nearest one.
double iscoNearest(long double a, bool prograde)
{
    const long double z1 = 1 + std::cbrt(1 - a * a) * (std::cbrt(1 + a) + std::cbrt(1 - a));
    const long double z2 = std::sqrt(3 * a * a + z1 * z1);
    const long double root = std::sqrt((3 - z1) * (3 + z1 + 2 * z2));
    return double(3 + z2 + (prograde ? -root : root));
}

void addRow(const char* name, const Orbit& orbit, OrbitClass kind)
{
    QTest::newRow(name) << int(orbit.model) << orbit.a << orbit.E << orbit.L << orbit.r0 << kind;
}

Orbit rowOrbit()
{
    QFETCH(int, model);
    QFETCH(double, a);
    QFETCH(double, E);
    QFETCH(double, L);
    QFETCH(double, r0);
    return {Model(model), a, E, L, r0};
}

bool relativelyClose(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

QString text(double value) { return QString::number(value, 'g', 17); }

} // namespace

class TestRadialMotion : public QObject {
    Q_OBJECT

private slots:
    void classes_data();
    void classes();
    void turningPointsNearThresholds_data();
    void turningPointsNearThresholds();
    void stepTooCoarseNeedsAnOrbitThatTurns();
    void potentialTopAndBottom_data();
    void potentialTopAndBottom();
};

void TestRadialMotion::classes_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("r0");
    QTest::addColumn<OrbitClass>("kind");

    const std::int64_t newton = 0, rel = 1;
    addRow("newton circle", started(15, 1, 0, newton), OrbitClass::StableCircular);
    addRow("newton ellipse", started(15, 0.5, 0, newton), OrbitClass::Bound);
    addRow("newton radial fall", started(15, 0, 0, newton), OrbitClass::Plunging);
    // 1.5 times the circular L from a turning point: the periapsis of a hyperbola.
    addRow("newton hyperbola", Orbit{Model::Newton, 0, 1, 1.5 * std::sqrt(15.0), 15}, OrbitClass::Unbound);

    addRow("schwarzschild circle", started(15, 1, 0, rel), OrbitClass::StableCircular);
    addRow("schwarzschild retrograde circle", started(7, -1, 0, rel), OrbitClass::StableCircular);
    addRow("inside the isco", started(5.9, 1, 0, rel), OrbitClass::UnstableCircular);
    addRow("at the isco", started(6, 1, 0, rel), OrbitClass::MarginallyStableCircular);
    // One part in 10^9 either side of r = 6 is no longer the ISCO: the test of coincident
    // roots is the rounding's, not a generous epsilon.
    addRow("just inside the isco", started(6 * (1 - 1e-9), 1, 0, rel), OrbitClass::UnstableCircular);
    addRow("just outside the isco", started(6 * (1 + 1e-9), 1, 0, rel), OrbitClass::StableCircular);
    addRow("kerr isco, the issue's double", started(3.3931284701816306, 1, 0.7, rel),
           OrbitClass::MarginallyStableCircular);
    addRow("kerr prograde isco", started(iscoNearest(0.7, true), 1, 0.7, rel),
           OrbitClass::MarginallyStableCircular);
    addRow("kerr retrograde isco", started(iscoNearest(0.9, false), -1, 0.9, rel),
           OrbitClass::MarginallyStableCircular);
    // Near a = 1 the prograde ISCO nears the horizon, where the start's E and L come from
    // differences that lose a thousand times more digits: still the ISCO, and still not its
    // neighbours one part in 10^7 away.
    addRow("near-extremal kerr isco, a = 0.9999", started(iscoNearest(0.9999L, true), 1, 0.9999, rel),
           OrbitClass::MarginallyStableCircular);
    addRow("near-extremal kerr isco, a = 0.99999", started(iscoNearest(0.99999L, true), 1, 0.99999, rel),
           OrbitClass::MarginallyStableCircular);
    addRow("near-extremal kerr isco, a = 0.999999", started(iscoNearest(0.999999L, true), 1, 0.999999, rel),
           OrbitClass::MarginallyStableCircular);
    addRow("just inside the near-extremal isco",
           started(iscoNearest(0.99999L, true) * (1 - 1e-7), 1, 0.99999, rel), OrbitClass::UnstableCircular);
    addRow("just outside the near-extremal isco",
           started(iscoNearest(0.99999L, true) * (1 + 1e-7), 1, 0.99999, rel), OrbitClass::StableCircular);
    addRow("extremal kerr circle", started(1.5, 1, 1, rel), OrbitClass::StableCircular);
    addRow("a nearly circular ellipse", started(15, 1 - 1e-9, 0, rel), OrbitClass::Bound);

    addRow("from apoapsis", schwarzschild(10, 0.5, false), OrbitClass::Bound);
    addRow("from periapsis", schwarzschild(10, 0.5, true), OrbitClass::Bound);
    addRow("the separatrix", schwarzschild(7, 0.5, false), OrbitClass::Separatrix);
    // Near the separatrix the gap between the roots is of the order of p − 6 − 2e, its square
    // the discriminant: 1e-5 is beyond the rounding of E and L.
    addRow("just above the separatrix", schwarzschild(7 + 1e-5, 0.5, false), OrbitClass::Bound);
    // L² = 40 at r = 10: E² = (1 − 2/r)(1 + L²/r²) = 1.12, a periapsis with no way back.
    addRow("schwarzschild escape", Orbit{Model::Schwarzschild, 0, std::sqrt(1.12), std::sqrt(40.0), 10},
           OrbitClass::Unbound);
    addRow("schwarzschild radial fall", started(15, 0, 0, rel), OrbitClass::Plunging);
    addRow("slower inside the isco", started(5, 0.99, 0, rel), OrbitClass::Plunging);
    // Just outside the photon orbit the circle is the barrier's top: anything slower falls in,
    // however close to the circle's speed and to r = 3, where X = r0²·(r0 − 3) keeps its digits.
    addRow("slower, 1.7e-6 outside the photon orbit", started(3.0000016870239756, 0.9, 0, rel),
           OrbitClass::Plunging);
    addRow("a tenth of the speed, 2e-8 outside it", started(3 + 2e-8, 0.1, 0, rel), OrbitClass::Plunging);
    addRow("1e-9 slower, 1e-3 outside it", started(3.003, 0.999999999, 0, rel), OrbitClass::Plunging);
    addRow("1e-6 slower, 6e-4 outside it", started(3.0006, 0.999999, 0, rel), OrbitClass::Plunging);
    addRow("the circle 1.7e-6 outside it", started(3.0000016870239756, 1, 0, rel),
           OrbitClass::UnstableCircular);

    addRow("kerr prograde bound", started(12, 0.9, 0.5, rel), OrbitClass::Bound);
    addRow("kerr retrograde bound", started(20, -0.95, 0.9, rel), OrbitClass::Bound);
    addRow("kerr from rest", started(10, 0, 0.9, rel), OrbitClass::Plunging);
    addRow("kerr slow retrograde", started(10, -0.5, 0.9, rel), OrbitClass::Plunging);
    // The README's old example: its ISCO is 4.233, so r = 6 at 0.95 of the circular speed
    // already falls in.
    addRow("kerr below its isco's reach", started(6, 0.95, 0.5, rel), OrbitClass::Plunging);
    // Near r0 = 2 the start divides L by 1 − 2/r0 ≈ 5e-7: its rounding grows a millionfold, yet
    // stays far below what tells these classes apart (the photon orbit at a = 0.9 is 1.558 and
    // the ISCO 2.321, at a = 0.999 1.074 and 1.182).
    addRow("near r = 2, slower than the circle", started(2.000001, 0.8, 0.9, rel), OrbitClass::Plunging);
    addRow("near r = 2, inside the isco", started(2.000001, 1, 0.9, rel), OrbitClass::UnstableCircular);
    addRow("near r = 2, outside the isco", started(2.000001, 1, 0.999, rel), OrbitClass::StableCircular);
    addRow("just inside r = 2, inside the isco", started(1.999999, 1, 0.9, rel),
           OrbitClass::UnstableCircular);
    // At r = 2 itself and beside it L comes from the metric, not divided by 1 − 2/r0 = 0: the
    // slower start falls from the unstable circle's radius, the nearly circular one at a = 0.99
    // (ISCO 1.4545) swings just inside it.
    addRow("at r = 2, slower than the circle", started(2, 0.9, 0.9, rel), OrbitClass::Plunging);
    addRow("2e-12 outside r = 2, slower", started(2.000000000002, 0.9, 0.9, rel), OrbitClass::Plunging);
    addRow("2e-9 outside r = 2, nearly circular", started(2.000000002, 0.999999, 0.99, rel),
           OrbitClass::Bound);
    // Beside the extremal ISCO r = 1 every circle is stable; the well is so shallow that 0.9 of
    // the circular speed falls in.
    addRow("extremal, 1e-5 outside r = 1, slower", started(1.00001, 0.9, 1, rel), OrbitClass::Plunging);
    addRow("extremal circle 1e-4 outside its isco", started(1.0001, 1, 1, rel), OrbitClass::StableCircular);
    addRow("extremal circle 1e-9 outside its isco", started(1.000000001, 1, 1, rel),
           OrbitClass::StableCircular);
    // Prograde circles of a spinning centre exist formally inside the inner horizon
    // r- = 1 - sqrt(1 - a²), 0.564 at a = 0.9; at a = 1 both horizons are r = 1.
    addRow("inside the inner horizon", started(0.3, 1, 0.9, rel), OrbitClass::InsideHorizon);
    addRow("extremal, just inside its horizon", started(0.999, 1, 1, rel), OrbitClass::InsideHorizon);
    addRow("deep inside the inner horizon", started(1e-70, 1, 0.9, rel), OrbitClass::InsideHorizon);
}

void TestRadialMotion::classes()
{
    QFETCH(OrbitClass, kind);
    const RadialMotion::Motion motion = RadialMotion::classify(rowOrbit());
    QCOMPARE(RadialMotion::className(motion.kind), RadialMotion::className(kind));
    const bool hasBand =
        kind != OrbitClass::Plunging && kind != OrbitClass::Unbound && kind != OrbitClass::InsideHorizon;
    QCOMPARE(bool(motion.band), hasBand);
    const auto turns = OrbitPhysics::turningPoints(rowOrbit());
    QCOMPARE(bool(turns), hasBand);
    const bool advanceDefined = kind == OrbitClass::Bound || kind == OrbitClass::StableCircular;
    QCOMPARE(bool(OrbitPhysics::exactAdvance(rowOrbit())), advanceDefined);
}

void TestRadialMotion::turningPointsNearThresholds_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<bool>("atPeriapsis");
    QTest::newRow("nearly circular") << 20.0 << 1e-9 << false;
    QTest::newRow("nearly circular from periapsis") << 20.0 << 1e-9 << true;
    QTest::newRow("nearly circular near the isco") << 6.01 << 1e-7 << false;
    QTest::newRow("10^-4 above the separatrix") << 7 + 1e-4 << 0.5 << false;
    QTest::newRow("nearly unbound") << 1e4 << 1 - 1e-6 << true;
}

// The turning points of a Schwarzschild orbit given by its shape, to 1e-9, where the roots of
// the radial function nearly coincide.
void TestRadialMotion::turningPointsNearThresholds()
{
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(bool, atPeriapsis);
    const auto turns = OrbitPhysics::turningPoints(schwarzschild(p, e, atPeriapsis));
    QVERIFY(turns);
    QVERIFY2(relativelyClose(turns->periapsis, p / (1 + e), 1e-9), qPrintable(text(turns->periapsis)));
    QVERIFY2(relativelyClose(turns->apoapsis, p / (1 - e), 1e-9), qPrintable(text(turns->apoapsis)));
}

// Only a start whose exact orbit turns before the centre or the horizon can blame the step.
void TestRadialMotion::stepTooCoarseNeedsAnOrbitThatTurns()
{
    using RadialMotion::neverReachesCentre;
    const Orbit newtonEllipse = started(15, 0.05, 0, 0);
    QVERIFY(neverReachesCentre(newtonEllipse, RadialMotion::classify(newtonEllipse).kind));
    const Orbit fall = started(15, 0, 0, 1);
    QVERIFY(!neverReachesCentre(fall, OrbitClass::Plunging));
    const Orbit unstable = started(5.9, 1, 0, 1);
    QVERIFY(!neverReachesCentre(unstable, OrbitClass::UnstableCircular));
    const Orbit separatrix = schwarzschild(7, 0.5, false);
    QVERIFY(neverReachesCentre(separatrix, OrbitClass::Separatrix));
}

void TestRadialMotion::potentialTopAndBottom_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("L");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("top");    // radius of the barrier's top, when there is one
    QTest::addColumn<double>("bottom"); // radius of the well's bottom, when there is one

    // Schwarzschild circles with angular momentum L lie at r = (L²/2)(1 ± √(1 − 12/L²)); Newton's
    // one at r = L². At L² = 12 the two merge at r = 6 into an inflection, below it there are none.
    const auto circle = [](double L2, double sign) { return L2 / 2 * (1 + sign * std::sqrt(1 - 12 / L2)); };
    const int schwarzschild = int(Model::Schwarzschild);
    QTest::newRow("schwarzschild L² 16") << schwarzschild << 4.0 << 2 << circle(16, -1) << circle(16, 1);
    QTest::newRow("schwarzschild L² 12.003")
        << schwarzschild << std::sqrt(12.003) << 2 << circle(12.003, -1) << circle(12.003, 1);
    QTest::newRow("schwarzschild inflection") << schwarzschild << std::sqrt(12.0) << 0 << 0.0 << 0.0;
    QTest::newRow("schwarzschild no barrier") << schwarzschild << 3.0 << 0 << 0.0 << 0.0;
    QTest::newRow("newton") << int(Model::Newton) << 3.0 << 1 << 0.0 << 9.0;
    QTest::newRow("newton radial") << int(Model::Newton) << 0.0 << 0 << 0.0 << 0.0;
}

void TestRadialMotion::potentialTopAndBottom()
{
    QFETCH(int, model);
    QFETCH(double, L);
    QFETCH(int, count);
    QFETCH(double, top);
    QFETCH(double, bottom);
    const auto found = PotentialShape::extrema({Model(model), 0, 1, L, 15});
    QCOMPARE(int(found.size()), count);
    for (const PotentialShape::Extremum& e : found) {
        const double expected = e.top ? top : bottom;
        QVERIFY2(relativelyClose(e.r, expected, 1e-6), qPrintable(text(e.r) + " vs " + text(expected)));
    }
    if (count == 2)
        QVERIFY(found[0].top && !found[1].top);
}

QTEST_APPLESS_MAIN(TestRadialMotion)
#include "tst_radialmotion.moc"
