/*
 * Checks the edge rules of RectF and IRect with exact values that an off-by-one would change.
 * RectF is tested for containment, overlap and moving its edges; IRect for its inclusive ends,
 * emptiness and union. The two functions ending in _data build tables, and the test of the same
 * name runs once for each row, fetching the columns by name. The tests share no state, so their
 * order does not matter.
 */
#include "graphics/Types.h"

#include <QTest>

// The rectangle rules the label placement and the notes' boxes rely on: what counts as inside,
// as overlapping and as the union, at the edges where an off-by-one would move a label.
class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void rectContainsAndIntersects_data()
    {
        QTest::addColumn<RectF>("outer");
        QTest::addColumn<RectF>("inner");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<bool>("intersects");
        const RectF frame{0, 0, 100, 50};
        QTest::newRow("itself") << frame << frame << true << true;
        // The inner bottom is 40 + 10 = 50, equal to the frame's, so contains takes shared edges
        // as inside.
        QTest::newRow("on the edges, inside") << frame << RectF{0, 40, 100, 10} << true << true;
        // The bottom reaches 40.5 + 10 = 50.5, past 50, but the strip from 40.5 to 50 is still
        // common to both.
        QTest::newRow("a hair beyond the bottom") << frame << RectF{0, 40.5, 10, 10} << false << true;
        // Two rectangles that share only the line x = 100 have no common area, so they do not
        // intersect.
        QTest::newRow("touching from the right") << frame << RectF{100, 0, 10, 10} << false << false;
        QTest::newRow("touching from above") << frame << RectF{10, -10, 10, 10} << false << false;
        QTest::newRow("apart") << frame << RectF{200, 200, 1, 1} << false << false;
        // A rectangle without width is neither contained nor intersecting, even when its position
        // lies inside.
        QTest::newRow("flat, inside") << frame << RectF{10, 10, 0, 10} << false << false;
        QTest::newRow("inside a flat one") << RectF{0, 0, 100, 0} << RectF{0, 0, 100, 0} << false << false;
        // From (100, 50) back by 100 and 50 covers the frame again, so negative sizes must be
        // turned round before comparing.
        QTest::newRow("negative size, same area") << frame << RectF{100, 50, -100, -50} << true << true;
    }
    void rectContainsAndIntersects()
    {
        QFETCH(RectF, outer);
        QFETCH(RectF, inner);
        QFETCH(bool, contains);
        QFETCH(bool, intersects);
        QCOMPARE(outer.contains(inner), contains);
        QCOMPARE(outer.intersects(inner), intersects);
        QCOMPARE(inner.intersects(outer), intersects);
    }

    void rectAdjustedMovesEachEdge()
    {
        // The offsets go to the left, top, right and bottom edges: 10, 20, 40, 60 become 9, 18,
        // 43, 64, hence the size 34 by 46.
        const RectF r = RectF{10, 20, 30, 40}.adjusted(-1, -2, 3, 4);
        QCOMPARE(r, (RectF{9, 18, 34, 46}));
        QCOMPARE(r.right(), 43.0);
        QCOMPARE(r.bottom(), 64.0);
    }

    void pixelRectEndsAreInclusive()
    {
        // The last pixel is start + size - 1: 10 + 5 - 1 = 14 and 20 + 3 - 1 = 22.
        const IRect r{10, 20, 5, 3};
        QCOMPARE(r.right(), Integer(14));
        QCOMPARE(r.bottom(), Integer(22));
        QVERIFY(!r.isEmpty());
        QVERIFY((IRect{10, 20, 0, 3}.isEmpty()));
    }

    void pixelRectUnion_data()
    {
        QTest::addColumn<IRect>("a");
        QTest::addColumn<IRect>("b");
        QTest::addColumn<IRect>("united");
        // The rows 6..19 and 24..51 unite to 6..51, which is 46 rows; the gap between them is
        // included.
        QTest::newRow("one under the other")
            << IRect{6, 6, 100, 14} << IRect{6, 24, 50, 28} << IRect{6, 6, 100, 46};
        QTest::newRow("overlapping") << IRect{0, 0, 10, 10} << IRect{5, -5, 10, 10} << IRect{0, -5, 15, 15};
        // The position of an empty rectangle must not count, or the union would stretch to (100,
        // 100).
        QTest::newRow("empty adds nothing")
            << IRect{3, 4, 5, 6} << IRect{100, 100, 0, 0} << IRect{3, 4, 5, 6};
        QTest::newRow("to an empty one") << IRect{} << IRect{3, 4, 5, 6} << IRect{3, 4, 5, 6};
    }
    void pixelRectUnion()
    {
        QFETCH(IRect, a);
        QFETCH(IRect, b);
        QFETCH(IRect, united);
        // Both orders are compared, because the empty operand may stand on either side.
        QCOMPARE(a.united(b), united);
        QCOMPARE(b.united(a), united);
    }
};

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
