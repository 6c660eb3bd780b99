// The special orbits' labels: moved away from the x axis until clear of each other and of every
// circle's line, or left out.
#include "orbitplot/OverlayLabels.h"

#include <QTest>

using OverlayLabels::Ring;
using OverlayLabels::Wish;

class TestOverlayLabels : public QObject {
    Q_OBJECT

private slots:
    void crosses_data();
    void crosses();
    void place_data();
    void place();
};

Q_DECLARE_METATYPE(Ring)

void TestOverlayLabels::crosses_data()
{
    QTest::addColumn<Ring>("ring");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("expected");
    const Ring r50{0, 0, 50, 50};
    QTest::newRow("inside") << r50 << QRectF(-10, -10, 20, 10) << false;
    QTest::newRow("outside") << r50 << QRectF(40, -60, 30, 10) << false; // corner at 49.2 from the far side
    QTest::newRow("over the top") << r50 << QRectF(-10, -55, 20, 10) << true;
    QTest::newRow("around it all") << r50 << QRectF(-60, -60, 120, 120) << true;
    // Axes of different scales: the ring is an ellipse 100 wide and 20 high.
    QTest::newRow("ellipse, beside its top") << Ring{0, 0, 100, 20} << QRectF(-5, -30, 10, 5) << false;
    QTest::newRow("ellipse, on its side") << Ring{0, 0, 100, 20} << QRectF(95, -5, 10, 10) << true;
    QTest::newRow("no ring") << Ring{0, 0, 0, 0} << QRectF(-1, -1, 2, 2) << false;
}

void TestOverlayLabels::crosses()
{
    QFETCH(Ring, ring);
    QFETCH(QRectF, box);
    QFETCH(bool, expected);
    QCOMPARE(OverlayLabels::crosses(ring, box), expected);
}

void TestOverlayLabels::place_data()
{
    QTest::addColumn<QRectF>("second");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<QRectF>("expected");
    // The first label always sits at (100, 100, 40, 10) in a ring-free region.
    QTest::newRow("clear: stays") << QRectF(200, 100, 40, 10) << true << QRectF(200, 100, 40, 10);
    // One line up (94) still within a pixel of the first label: two lines up.
    QTest::newRow("overlapping: moves up until clear")
        << QRectF(120, 105, 40, 10) << true << QRectF(120, 83, 40, 10);
    QTest::newRow("overlapping below the axis: moves down")
        << QRectF(120, 95, 40, 10) << false << QRectF(120, 117, 40, 10);
    QTest::newRow("touching: moves") << QRectF(140, 100, 40, 10) << true << QRectF(140, 89, 40, 10);
}

void TestOverlayLabels::place()
{
    QFETCH(QRectF, second);
    QFETCH(bool, upward);
    QFETCH(QRectF, expected);
    const QRectF frame(0, 0, 400, 300);
    const auto placed = OverlayLabels::place({{QRectF(100, 100, 40, 10), true}, {second, upward}}, {}, frame);
    QCOMPARE(placed.size(), std::size_t(2));
    QCOMPARE(placed[0], std::optional<QRectF>(QRectF(100, 100, 40, 10)));
    QCOMPARE(placed[1], std::optional<QRectF>(expected));
}

QTEST_APPLESS_MAIN(TestOverlayLabels)
#include "tst_overlaylabels.moc"
