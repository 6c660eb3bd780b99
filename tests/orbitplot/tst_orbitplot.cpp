#include "orbitplot/OrbitPlot.h"

#include <QTest>

#include <cmath>

class TestOrbitPlot : public QObject {
    Q_OBJECT

private slots:
    void halfRange_data();
    void halfRange();
    void unlistedStartLiesJustInside();
};

void TestOrbitPlot::halfRange_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("halfRange");

    // The listed radii keep their own ranges, even where the rule would give another (150 -> 200).
    QTest::newRow("1.5 listed") << 1.5 << 2.0;
    QTest::newRow("15 listed") << 15.0 << 16.0;
    QTest::newRow("150 listed") << 150.0 << 150.0;
    // Any other: the next step of the 1-1.2-1.5-2-2.5-3-4-5-6-8 series above 1.07 r0.
    QTest::newRow("6.5") << 6.5 << 8.0;
    QTest::newRow("9.5 into the next decade") << 9.5 << 12.0;
    QTest::newRow("just over a listed one") << 15.000001 << 20.0;
    QTest::newRow("below 1") << 0.9 << 1.0;
    QTest::newRow("100") << 100.0 << 120.0;
    QTest::newRow("largest start") << 1e75 << 1.2e75;
}

void TestOrbitPlot::halfRange()
{
    QFETCH(double, r0);
    QFETCH(double, halfRange);
    QCOMPARE(OrbitPlot::halfRangeFor(r0), halfRange);
}

// Over the whole range of starts the window and the tool take, the start radius lies inside
// the frame, and the frame is at most 4/3 of the 1.07 r0 it needs (the widest steps of the
// series: 1.5 to 2, 3 to 4, 6 to 8).
void TestOrbitPlot::unlistedStartLiesJustInside()
{
    for (double exponent = -75; exponent <= 75; exponent += 0.37) {
        const double r0 = std::pow(10.0, exponent);
        const double h = OrbitPlot::halfRangeFor(r0);
        QVERIFY2(std::isfinite(h) && h >= 1.07 * r0 * (1 - 1e-15), qPrintable(QString::number(r0)));
        QVERIFY2(h <= 1.07 * r0 * 4 / 3 * (1 + 1e-12), qPrintable(QString::number(r0)));
    }
}

QTEST_APPLESS_MAIN(TestOrbitPlot)
#include "tst_orbitplot.moc"
