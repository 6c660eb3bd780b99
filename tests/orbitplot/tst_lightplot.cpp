/*
 * Checks that LightPlot::fanImpacts spreads a given count of rays evenly from -10 to 10, first for
 * a table of small counts, then for the default and an oversized one.
 */
#include "orbitplot/LightPlot.h"

#include <QTest>

#include <vector>

class TestLightPlot : public QObject {
    Q_OBJECT

private slots:
    void fanImpacts_data();
    void fanImpacts();
    void defaultFanHasRaysEveryHalfUnit();
};

void TestLightPlot::fanImpacts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<double>>("impacts");
    QTest::newRow("one goes in head on") << 1 << std::vector<double>{0};
    QTest::newRow("two at the edges") << 2 << std::vector<double>{-10, 10};
    // Both edges count as rays, so the step is 20 / (5 - 1) = 5.
    QTest::newRow("five") << 5 << std::vector<double>{-10, -5, 0, 5, 10};
    QTest::newRow("none is held to one") << 0 << std::vector<double>{0};
}

void TestLightPlot::fanImpacts()
{
    QFETCH(int, count);
    QFETCH(std::vector<double>, impacts);
    QCOMPARE(LightPlot::fanImpacts(count), impacts);
}

// 41 rays 0.5 apart: b = 0 goes in head on, and the rays nearest the Schwarzschild threshold
// 5.196 lie on both sides of it, 5 captured and 5.5 bent.
void TestLightPlot::defaultFanHasRaysEveryHalfUnit()
{
    const std::vector<double> impacts = LightPlot::fanImpacts(LightPlot::defaultRayCount);
    QCOMPARE(int(impacts.size()), 41);
    // QCOMPARE's tolerance for doubles is relative and vanishes at 0, so the middle ray, i = 20,
    // must come out as exactly 0.
    for (std::size_t i = 0; i < impacts.size(); ++i)
        QCOMPARE(impacts[i], -10 + 0.5 * double(i));
    // An oversized count is cut to the limit, not refused.
    QCOMPARE(int(LightPlot::fanImpacts(100000).size()), LightPlot::maxRayCount);
}

QTEST_APPLESS_MAIN(TestLightPlot)
#include "tst_lightplot.moc"
