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
    QTest::addColumn<RectF>("box");
    QTest::addColumn<bool>("expected");
    const Ring r50{0, 0, 50, 50};
    QTest::newRow("inside") << r50 << RectF{-10, -10, 20, 10} << false;
    QTest::newRow("outside") << r50 << RectF{40, -60, 30, 10} << false; // corner at 49.2 from the far side
    QTest::newRow("over the top") << r50 << RectF{-10, -55, 20, 10} << true;
    QTest::newRow("around it all") << r50 << RectF{-60, -60, 120, 120} << true;
    // Axes of different scales: the ring is an ellipse 100 wide and 20 high.
    QTest::newRow("ellipse, beside its top") << Ring{0, 0, 100, 20} << RectF{-5, -30, 10, 5} << false;
    QTest::newRow("ellipse, on its side") << Ring{0, 0, 100, 20} << RectF{95, -5, 10, 10} << true;
    QTest::newRow("no ring") << Ring{0, 0, 0, 0} << RectF{-1, -1, 2, 2} << false;
}

void TestOverlayLabels::crosses()
{
    QFETCH(Ring, ring);
    QFETCH(RectF, box);
    QFETCH(bool, expected);
    QCOMPARE(OverlayLabels::crosses(ring, box), expected);
}

void TestOverlayLabels::place_data()
{
    QTest::addColumn<RectF>("second");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<RectF>("expected");
    // The first label always sits at (100, 100, 40, 10) in a ring-free region.
    QTest::newRow("clear: stays") << RectF{200, 100, 40, 10} << true << RectF{200, 100, 40, 10};
    // One line up (94) still within a pixel of the first label: two lines up.
    QTest::newRow("overlapping: moves up until clear")
        << RectF{120, 105, 40, 10} << true << RectF{120, 83, 40, 10};
    QTest::newRow("overlapping below the axis: moves down")
        << RectF{120, 95, 40, 10} << false << RectF{120, 117, 40, 10};
    QTest::newRow("touching: moves") << RectF{140, 100, 40, 10} << true << RectF{140, 89, 40, 10};
}

void TestOverlayLabels::place()
{
    QFETCH(RectF, second);
    QFETCH(bool, upward);
    QFETCH(RectF, expected);
    const RectF frame{0, 0, 400, 300};
    const auto placed = OverlayLabels::place({{RectF{100, 100, 40, 10}, true}, {second, upward}}, {}, frame);
    QCOMPARE(placed.size(), std::size_t(2));
    QCOMPARE(placed[0], std::optional<RectF>(RectF{100, 100, 40, 10}));
    QCOMPARE(placed[1], std::optional<RectF>(expected));
}

QTEST_APPLESS_MAIN(TestOverlayLabels)
#include "tst_overlaylabels.moc"
