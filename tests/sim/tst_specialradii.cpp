/*
 * Checks the horizon, the innermost stable orbit, the photon orbit and the ergosphere in three
 * ways. A table compares them with known figures for four spins, the photon orbit is put back into
 * the equation it must solve, and models that lack a radius must return an empty optional. The
 * tests share no state, so each can run alone.
 */
#include "sim/SpecialRadii.h"

#include <QTest>

#include <cmath>
#include <optional>

namespace {

// An empty optional fails the check, and so does NaN, since its comparison is false.
bool near(std::optional<double> value, double expected, double tolerance)
{
    return value && std::abs(*value - expected) <= tolerance;
}

} // namespace

class TestSpecialRadii : public QObject {
    Q_OBJECT

private slots:
    void radii_data();
    void radii();
    void photonOrbitBoundsTheStart_data();
    void photonOrbitBoundsTheStart();
    void newtonHasNone();
};

void TestSpecialRadii::radii_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("tolerance"); // the published figures' last digit
    QTest::addColumn<double>("horizon");
    QTest::addColumn<double>("iscoPro");
    QTest::addColumn<double>("iscoRetro");
    QTest::addColumn<double>("photonPro");
    QTest::addColumn<double>("photonRetro");

    // Schwarzschild and the extremal hole are exact; a = 0.5 and 0.9 as tabulated to four
    // decimals (Bardeen, Press & Teukolsky 1972).
    QTest::newRow("schwarzschild") << 0.0 << 1e-14 << 2.0 << 6.0 << 6.0 << 3.0 << 3.0;
    // The tolerance is half a unit in the fourth decimal: the horizon 1 + √0.75 = 1.86603 is
    // tabulated as 1.8660, which is 2.5e-5 off.
    QTest::newRow("a 0.5") << 0.5 << 5e-5 << 1.8660 << 4.2330 << 7.5546 << 2.3473 << 3.5321;
    QTest::newRow("a 0.9") << 0.9 << 5e-5 << 1.4359 << 2.3209 << 8.7174 << 1.5579 << 3.9103;
    QTest::newRow("extremal") << 1.0 << 1e-12 << 1.0 << 1.0 << 9.0 << 1.0 << 4.0;
}

void TestSpecialRadii::radii()
{
    QFETCH(double, a);
    QFETCH(double, tolerance);
    const Model model = a == 0 ? Model::Schwarzschild : Model::Kerr;
    using namespace SpecialRadii;
    QFETCH(double, horizon);
    QFETCH(double, iscoPro);
    QFETCH(double, iscoRetro);
    QFETCH(double, photonPro);
    QFETCH(double, photonRetro);
    // The qualification is needed: the local double fetched as horizon hides the function of that
    // name.
    QVERIFY(near(SpecialRadii::horizon(model, a), horizon, tolerance));
    QVERIFY(near(isco(model, a, Direction::Prograde), iscoPro, tolerance));
    QVERIFY(near(isco(model, a, Direction::Retrograde), iscoRetro, tolerance));
    QVERIFY(near(photonOrbit(model, a, Direction::Prograde), photonPro, tolerance));
    QVERIFY(near(photonOrbit(model, a, Direction::Retrograde), photonRetro, tolerance));
    // With no spin there must be no ergosphere at all, not one that coincides with the horizon.
    QCOMPARE(ergosphere(model).has_value(), a > 0);
    if (a > 0)
        QCOMPARE(*ergosphere(model), 2.0);
}

void TestSpecialRadii::photonOrbitBoundsTheStart_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("sign"); // +1 prograde
    QTest::newRow("a 0.3 prograde") << 0.3 << 1;
    QTest::newRow("a 0.3 retrograde") << 0.3 << -1;
    QTest::newRow("a 0.99 prograde") << 0.99 << 1;
    QTest::newRow("a 0.99 retrograde") << 0.99 << -1;
}

// The circular photon orbit is the root of r^(3/2) − 3·r^(1/2) ± 2a, the radius inside which
// the start finds no circle.
void TestSpecialRadii::photonOrbitBoundsTheStart()
{
    QFETCH(double, a);
    QFETCH(int, sign);
    const double r = SpecialRadii::photonOrbit(a, sign > 0 ? Direction::Prograde : Direction::Retrograde);
    const double s = std::sqrt(r);
    // With s = √r the equation reads s³ − 3s ± 2a = 0. At a = 1 it gives r = 1 prograde (1 − 3 +
    // 2) and r = 4 retrograde (8 − 6 − 2).
    QVERIFY2(std::abs(r * s - 3 * s + sign * 2 * a) < 1e-13, qPrintable(QString::number(r, 'g', 17)));
    // The prograde equation has a second positive root, near r = 0.04 for a = 0.3, far inside the
    // horizon at 1.95. Only this line rejects it.
    QVERIFY(r > SpecialRadii::horizon(a));
}

void TestSpecialRadii::newtonHasNone()
{
    using namespace SpecialRadii;
    QVERIFY(!horizon(Model::Newton, 0));
    QVERIFY(!ergosphere(Model::Newton));
    QVERIFY(!ergosphere(Model::Schwarzschild));
    QVERIFY(!photonOrbit(Model::Newton, 0, Direction::Prograde));
    QVERIFY(!isco(Model::Newton, 0, Direction::Retrograde));
}

QTEST_APPLESS_MAIN(TestSpecialRadii)
#include "tst_specialradii.moc"
