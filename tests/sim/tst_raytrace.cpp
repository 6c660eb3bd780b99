#include "sim/LightRay.h"
#include "sim/RayTrace.h"
#include "sim/SpecialRadii.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace LightRay;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double distantSource = 1e5; // where the bending must agree with the exact one

QString text(double value) { return QString::number(value, 'g', 17); }

double swept(const TracedRay& ray) { return std::abs(ray.points.back().phi - ray.points.front().phi); }

} // namespace

class TestRayTrace : public QObject {
    Q_OBJECT

private slots:
    void bendingAgainstExact_data();
    void bendingAgainstExact();
    void capturedRayEndsOnTheHorizon_data();
    void capturedRayEndsOnTheHorizon();
    void windsNearTheThreshold_data();
    void windsNearTheThreshold();
    void extremalThresholdStaysFinite_data();
    void extremalThresholdStaysFinite();
};

void TestRayTrace::bendingAgainstExact_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("schwarzschild 5.5") << 0.0 << 5.5; // bent by 146°
    QTest::newRow("schwarzschild -10") << 0.0 << -10.0;
    QTest::newRow("schwarzschild 1000") << 0.0 << 1000.0;
    QTest::newRow("a 0.9 prograde 3") << 0.9 << 3.0; // a Schwarzschild hole would swallow it
    QTest::newRow("a 0.9 retrograde -8") << 0.9 << -8.0;
    QTest::newRow("a 0.9 prograde 100") << 0.9 << 100.0;
    QTest::newRow("extremal prograde 2.5") << 1.0 << 2.5;
    QTest::newRow("extremal retrograde -7.5") << 1.0 << -7.5;
}

// From 10⁵ away the traced ray's turn matches the exact bending to a part in 10⁶ (the issue
// asks 1e-3); a wrong spin term in the equations would already be a part in 10⁴ at b = 100.
// It sets out from (−10⁵, −b) heading right, and comes back out as far.
void TestRayTrace::bendingAgainstExact()
{
    QFETCH(double, a);
    QFETCH(double, b);
    const TracedRay ray = traceRay(a, b, distantSource);
    QCOMPARE(ray.ended, RayEnd::Escaped);
    QVERIFY(ray.deflection);
    const double exact = *exactDeflection(a, b);
    QVERIFY2(std::abs(*ray.deflection - exact) <= 1e-6 * exact,
             qPrintable(text(*ray.deflection) + " vs " + text(exact)));

    const RayPoint& start = ray.points.front();
    QVERIFY(std::abs(start.x() + distantSource) <= 1e-9 * distantSource);
    QVERIFY(std::abs(start.y() + b) <= 1e-9 * distantSource);
    QVERIFY(ray.points[1].x() > start.x());
    QVERIFY(ray.points.back().r >= start.r);
}

void TestRayTrace::capturedRayEndsOnTheHorizon_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::newRow("head on") << 0.0 << 0.0;
    QTest::newRow("schwarzschild 3") << 0.0 << 3.0;
    QTest::newRow("a 0.9 retrograde -6.5") << 0.9 << -6.5; // escapes on the other side at 6.5
    QTest::newRow("extremal prograde 1.9") << 1.0 << 1.9;
    QTest::newRow("a 0.9 head on") << 0.9 << 0.0; // dragged round by the spin
}

// A captured ray stops on the horizon itself, never inside it, and has no bending.
void TestRayTrace::capturedRayEndsOnTheHorizon()
{
    QFETCH(double, a);
    QFETCH(double, b);
    const TracedRay ray = traceRay(a, b, 1000);
    QCOMPARE(ray.ended, RayEnd::CrossedHorizon);
    QVERIFY(!ray.deflection);
    const double horizon = SpecialRadii::horizon(a);
    QCOMPARE(ray.points.back().r, horizon);
    for (const RayPoint& p : ray.points)
        QVERIFY2(p.r >= horizon, qPrintable(text(p.r)));
}

void TestRayTrace::windsNearTheThreshold_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("prograde");
    QTest::newRow("schwarzschild") << 0.0 << true;
    QTest::newRow("a 0.9 prograde") << 0.9 << true;
    QTest::newRow("a 0.9 retrograde") << 0.9 << false;
}

// A part in 10⁶ outside the threshold the ray circles the photon orbit more than once before it
// leaves, and its bending still agrees with the exact one, which grows as −ln(b/b_c − 1); as
// far inside, it circles as long and then falls in.
void TestRayTrace::windsNearTheThreshold()
{
    QFETCH(double, a);
    QFETCH(bool, prograde);
    const CriticalImpact critical = criticalImpact(a);
    const double bc = prograde ? critical.prograde : critical.retrograde;

    const TracedRay leaving = traceRay(a, bc * (1 + 1e-6), distantSource);
    QCOMPARE(leaving.ended, RayEnd::Escaped);
    QVERIFY2(swept(leaving) > 3 * pi, qPrintable(text(swept(leaving))));
    const double exact = *exactDeflection(a, bc * (1 + 1e-6));
    QVERIFY2(std::abs(*leaving.deflection - exact) <= 1e-4 * exact,
             qPrintable(text(*leaving.deflection) + " vs " + text(exact)));

    const TracedRay falling = traceRay(a, bc * (1 - 1e-6), distantSource);
    QCOMPARE(falling.ended, RayEnd::CrossedHorizon);
    QVERIFY2(swept(falling) > 3 * pi, qPrintable(text(swept(falling))));
}

void TestRayTrace::extremalThresholdStaysFinite_data()
{
    QTest::addColumn<double>("b");
    QTest::newRow("on the threshold") << 2.0;
    QTest::newRow("a double above") << std::nextafter(2.0, 3.0);
    QTest::newRow("three doubles above") << 2.0000000000000013;
    QTest::newRow("a double below") << std::nextafter(2.0, 1.0);
}

// At a = 1 the prograde photon orbit lies on the horizon, r = 1, where Δ = (r − 1)² and the
// azimuth's denominators vanish together: a ray on its threshold b = 2 winds onto it for ever.
// Whatever the tracer makes of it, every point is a number, none inside the horizon.
void TestRayTrace::extremalThresholdStaysFinite()
{
    QFETCH(double, b);
    const TracedRay ray = traceRay(1, b, LightRay::farSource);
    QVERIFY(ray.ended != RayEnd::Escaped || ray.deflection);
    for (const RayPoint& p : ray.points) {
        QVERIFY2(std::isfinite(p.lambda) && std::isfinite(p.r) && std::isfinite(p.phi),
                 qPrintable(text(p.lambda) + " " + text(p.r) + " " + text(p.phi)));
        QVERIFY2(p.r >= 1, qPrintable(text(p.r)));
    }
}

QTEST_APPLESS_MAIN(TestRayTrace)
#include "tst_raytrace.moc"
