// The scale arithmetic of an axis, checked from tables without a window.

#include "plot/Axis.h"
#include "plot/AxisScale.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestAxisScale : public QObject {
    Q_OBJECT

private slots:
    void tickStepFollowsOneTwoFive_data();
    void tickStepFollowsOneTwoFive();
    void roundHalfUpIsTheNearestInteger_data();
    void roundHalfUpIsTheNearestInteger();
    void scaleOfUsableSettings_data();
    void scaleOfUsableSettings();
    void unusableSettingsGiveNoScale_data();
    void unusableSettingsGiveNoScale();
    void tickIndicesOfWorkedExample();
    void tickIndicesAreCapped();
    void extremeRangesGiveSoundScalesOrNone();
};

void TestAxisScale::tickStepFollowsOneTwoFive_data()
{
    QTest::addColumn<Integer>("n");
    QTest::addColumn<double>("step");
    const double steps[] = {0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100};
    for (Integer n = -7; n <= 6; ++n)
        QTest::addRow("n=%lld", static_cast<long long>(n)) << n << steps[n + 7];
}

void TestAxisScale::tickStepFollowsOneTwoFive()
{
    QFETCH(Integer, n);
    QFETCH(double, step);
    // Exactly equal, not merely close: the label patterns compare steps with 0.1, 0.01 and 0.001.
    QVERIFY2(tickStep(n) == step, qPrintable(QString::number(tickStep(n), 'g', 17)));
    QVERIFY(Axis().zTickSize(n) == step);
}

void TestAxisScale::roundHalfUpIsTheNearestInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Integer>("nearest");
    QTest::newRow("zero") << 0.0 << Integer(0);
    QTest::newRow("tiny") << 1e-300 << Integer(0);
    // The largest double below a half: adding 0.5 and truncating would give 1.
    QTest::newRow("just below a half") << std::nextafter(0.5, 0.0) << Integer(0);
    QTest::newRow("a half goes up") << 0.5 << Integer(1);
    QTest::newRow("2.5 goes up, not to even") << 2.5 << Integer(3);
    QTest::newRow("just above 2.5") << std::nextafter(2.5, 3.0) << Integer(3);
    QTest::newRow("a pixel of a frame") << 400.49999999999994 << Integer(400);
    // Halves are the last ones a double holds; from 2^52 on every double is whole.
    QTest::newRow("2^52 - 0.5") << 4503599627370495.5 << Integer(4503599627370496);
    QTest::newRow("2^52 + 1") << 4503599627370497.0 << Integer(4503599627370497);
    QTest::newRow("2^62") << 0x1p62 << (Integer(1) << 62);
}

void TestAxisScale::roundHalfUpIsTheNearestInteger()
{
    QFETCH(double, value);
    QTEST(roundHalfUp(value), "nearest");
    QCOMPARE(roundHalfUp(value), static_cast<Integer>(std::round(value)));
}

void TestAxisScale::scaleOfUsableSettings_data()
{
    QTest::addColumn<double>("vMin");
    QTest::addColumn<double>("vMax");
    QTest::addColumn<Integer>("cLength");
    QTest::addColumn<Integer>("minTPix");
    QTest::addColumn<double>("rtiz");
    QTest::addColumn<bool>("noAdj");
    QTest::addColumn<Integer>("tPower");
    QTest::addColumn<Integer>("tickN");
    QTest::addColumn<double>("scaledMin");
    QTest::addColumn<double>("scaledMax");
    QTest::addColumn<double>("vToPix");

    // x = 5 x 32 / 400 = 0.4; 3 log10 0.4 - 0.15 = -1.34: minor 0.5, major 2, the range stays.
    QTest::newRow("worked -16..16") << -16.0 << 16.0 << Integer(400) << Integer(5) << 0.0 << false
                                    << Integer(0) << Integer(-1) << -16.0 << 16.0 << 12.5;
    // In thousands: x = 7 x 50 / 500 = 0.7, TickN 0: minor 1, major 5.
    QTest::newRow("worked 0..50000") << 0.0 << 50000.0 << Integer(500) << Integer(7) << 0.0 << false
                                     << Integer(3) << Integer(0) << 0.0 << 50000.0 << 0.01;
    // 2 <= 0.5 x 8 takes the range to 0; x = 7 x 10 / 300 = 0.23, TickN -2: major 1.
    QTest::newRow("worked 2..10 includes zero") << 2.0 << 10.0 << Integer(300) << Integer(7) << 0.5 << false
                                                << Integer(0) << Integer(-2) << 0.0 << 10.0 << 30.0;
    // The span limits of the power of ten are exclusive on both sides.
    QTest::newRow("span 0.01 in thousandths") << 0.0 << 0.01 << Integer(400) << Integer(7) << 0.0 << false
                                              << Integer(-3) << Integer(-2) << 0.0 << 0.01 << 40000.0;
    // x = 7 x 9999 / 400 = 175, TickN 7: minor 200, major 1000, so the end rounds up to 10000.
    QTest::newRow("span 9999 unscaled") << 0.0 << 9999.0 << Integer(400) << Integer(7) << 0.0 << false
                                        << Integer(0) << Integer(7) << 0.0 << 10000.0 << 0.04;
    QTest::newRow("span 10000 in thousands") << 0.0 << 10000.0 << Integer(400) << Integer(7) << 0.0 << false
                                             << Integer(3) << Integer(-2) << 0.0 << 10000.0 << 0.04;
    // Include zero: 2 > 0.2 x 8 stays, 2 <= 0.25 x 8 (equality counts) and RTIZ above 99 move.
    QTest::newRow("rtiz 0 keeps 2..10") << 2.0 << 10.0 << Integer(300) << Integer(7) << 0.0 << false
                                        << Integer(0) << Integer(-2) << 2.0 << 10.0 << 37.5;
    QTest::newRow("rtiz 0.2 keeps 2..10") << 2.0 << 10.0 << Integer(300) << Integer(7) << 0.2 << false
                                          << Integer(0) << Integer(-2) << 2.0 << 10.0 << 37.5;
    QTest::newRow("rtiz 0.25 gives 0..10") << 2.0 << 10.0 << Integer(300) << Integer(7) << 0.25 << false
                                           << Integer(0) << Integer(-2) << 0.0 << 10.0 << 30.0;
    QTest::newRow("rtiz 100 gives 0..10 from far")
        << 8.0 << 10.0 << Integer(300) << Integer(7) << 100.0 << false << Integer(0) << Integer(-2) << 0.0
        << 10.0 << 30.0;
    QTest::newRow("rtiz 100 ends a negative range at 0")
        << -10.0 << -8.0 << Integer(300) << Integer(7) << 100.0 << false << Integer(0) << Integer(-2) << -10.0
        << 0.0 << 30.0;
    QTest::newRow("rtiz 0.25 ends -10..-2 at 0")
        << -10.0 << -2.0 << Integer(300) << Integer(7) << 0.25 << false << Integer(0) << Integer(-2) << -10.0
        << 0.0 << 30.0;
    // Major step 1 on 300 pixels: widened to whole steps, or kept exactly with NoAdj.
    QTest::newRow("0.3..9.7 widened") << 0.3 << 9.7 << Integer(300) << Integer(7) << 0.0 << false
                                      << Integer(0) << Integer(-2) << 0.0 << 10.0 << 30.0;
    QTest::newRow("0.3..9.7 with NoAdj") << 0.3 << 9.7 << Integer(300) << Integer(7) << 0.0 << true
                                         << Integer(0) << Integer(-2) << 0.3 << 9.7 << 300 / 9.4;
    // Ends less than 5 % of a step beyond whole steps are pulled back onto them.
    QTest::newRow("-0.03..10.03 pulled in") << -0.03 << 10.03 << Integer(300) << Integer(7) << 0.0 << false
                                            << Integer(0) << Integer(-2) << 0.0 << 10.0 << 30.0;
    // In thousandths: x = 7 x 6 / 200 = 0.21, minor 0.2, major 1.
    QTest::newRow("-0.003..0.003") << -0.003 << 0.003 << Integer(200) << Integer(7) << 0.0 << false
                                   << Integer(-3) << Integer(-2) << -0.003 << 0.003 << 200 / 0.006;
}

void TestAxisScale::scaleOfUsableSettings()
{
    QFETCH(double, vMin);
    QFETCH(double, vMax);
    QFETCH(Integer, cLength);
    QFETCH(Integer, minTPix);
    QFETCH(double, rtiz);
    QFETCH(bool, noAdj);

    ScaleSettings settings;
    settings.vMin = vMin;
    settings.vMax = vMax;
    settings.cLength = cLength;
    settings.minTPix = minTPix;
    settings.rtiz = rtiz;
    settings.noAdj = noAdj;
    const auto scale = computeAxisScale(settings);
    QVERIFY(scale);

    QTEST(scale->tPower, "tPower");
    QCOMPARE(scale->tFactor, powerOfTen(scale->tPower));
    QTEST(scale->tickN, "tickN");
    QTEST(scale->vMin, "scaledMin");
    QTEST(scale->vMax, "scaledMax");
    QTEST(scale->vToPix, "vToPix");
    // Tolerant by 1e-5 of the span, a hundred-thousandth of the axis length in pixels.
    const double tolerance = 1e-5 * static_cast<double>(cLength) / scale->vToPix;
    QCOMPARE(scale->vMinF, scale->vMin - tolerance);
    QCOMPARE(scale->vMaxF, scale->vMax + tolerance);
}

void TestAxisScale::unusableSettingsGiveNoScale_data()
{
    QTest::addColumn<double>("vMin");
    QTest::addColumn<double>("vMax");
    QTest::addColumn<Integer>("cLength");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("no length") << -16.0 << 16.0 << Integer(0);
    QTest::newRow("negative length") << -16.0 << 16.0 << Integer(-5);
    QTest::newRow("empty range") << 5.0 << 5.0 << Integer(400);
    QTest::newRow("inverted range") << 5.0 << 1.0 << Integer(400);
    QTest::newRow("NaN end") << nan << 1.0 << Integer(400);
    QTest::newRow("infinite span") << -1e308 << 1e308 << Integer(400);
    // On one pixel the major step is 10: both ends lie within 5 % of the tick at 10 and would
    // collapse onto it, leaving no span to divide the pixels by.
    QTest::newRow("ends collapse onto one tick") << 9.9 << 10.1 << Integer(1);
    // Four units in the last place above 1: the ticks would be counted beyond 2^53.
    QTest::newRow("a few ulps wide") << 1.0 << 1.0 + 4 * std::numeric_limits<double>::epsilon()
                                     << Integer(400);
    // The value distance of the minor ticks, MinTPix x span, overflows.
    QTest::newRow("span near the largest double") << 0.0 << 1.7e308 << Integer(400);
    // Rounding the upper end up to a whole major step of 2e306 passes the largest double.
    QTest::newRow("rounded end beyond the largest double") << 1.6e308 << 1.79e308 << Integer(400);
}

void TestAxisScale::unusableSettingsGiveNoScale()
{
    QFETCH(double, vMin);
    QFETCH(double, vMax);
    QFETCH(Integer, cLength);
    ScaleSettings settings;
    settings.vMin = vMin;
    settings.vMax = vMax;
    settings.cLength = cLength;
    QVERIFY(!computeAxisScale(settings));
}

void TestAxisScale::tickIndicesOfWorkedExample()
{
    // -16 .. 16 with minor 0.5 and major 2: indices -32 .. 32, majors every 4 from -32.
    const auto ticks = tickIndices(-16, 16, 0.5, 2, 1);
    QVERIFY(ticks);
    QCOMPARE(ticks->first, -32);
    QCOMPARE(ticks->last, 32);
    QCOMPARE(ticks->firstMajor, -32);
    QCOMPARE(ticks->ratio, 4);

    // A range starting between majors: the first major is the next one up, 5 minors apart.
    const auto offset = tickIndices(0.3, 9.7, 0.2, 1, 1);
    QVERIFY(offset);
    QCOMPARE(offset->first, 2);
    QCOMPARE(offset->last, 48);
    QCOMPARE(offset->firstMajor, 5);
    QCOMPARE(offset->ratio, 5);
}

void TestAxisScale::tickIndicesAreCapped()
{
    const auto ticks = tickIndices(0, 1e9, 1, 5, 1);
    QVERIFY(ticks);
    QCOMPARE(ticks->first, 0);
    QCOMPARE(ticks->last, MaxTicks - 1);
}

void TestAxisScale::extremeRangesGiveSoundScalesOrNone()
{
    // Spans from 1e-300 to 1e300 around centres from 0 to near the largest double, and ranges a
    // few units in the last place wide: every scale that comes out must map and count soundly.
    const double centres[] = {0, 1, -1, 1e150, -1e300, 8e307, -8e307};
    for (double centre : centres) {
        for (int e = -300; e <= 300; e += 25) {
            ScaleSettings settings;
            settings.vMin = centre - std::pow(10.0, e) / 2;
            settings.vMax = centre + std::pow(10.0, e) / 2;
            settings.cLength = 400;
            const auto scale = computeAxisScale(settings);
            // Around zero every span has room in a double; far out, narrow spans do not.
            QVERIFY2(scale || centre != 0, qPrintable(QString::number(e)));
            if (!scale)
                continue;
            QVERIFY2(scale->vMax > scale->vMin, qPrintable(QString::number(e)));
            QVERIFY(std::isfinite(scale->vToPix) && scale->vToPix > 0);
            QVERIFY(std::isfinite(scale->vMinF) && std::isfinite(scale->vMaxF));
            const auto ticks = tickIndices(scale->vMin, scale->vMax, tickStep(scale->tickN),
                                           tickStep(scale->tickN + 2), scale->tFactor);
            QVERIFY(ticks);
            QVERIFY(ticks->last - ticks->first < MaxTicks);
        }
        for (int ulps = 1; ulps <= 8; ulps *= 2) {
            double end = centre;
            for (int i = 0; i < ulps; ++i)
                end = std::nextafter(end, std::numeric_limits<double>::infinity());
            ScaleSettings settings;
            settings.vMin = centre;
            settings.vMax = end;
            settings.cLength = 400;
            const auto scale = computeAxisScale(settings);
            if (scale)
                QVERIFY(scale->vMax > scale->vMin && std::isfinite(scale->vToPix));
        }
    }
}

QTEST_GUILESS_MAIN(TestAxisScale)
#include "tst_axisscale.moc"
