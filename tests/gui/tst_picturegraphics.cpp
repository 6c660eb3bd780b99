// The pixels each primitive covers on a Picture, against the definitions in gui/Graphics.h.
#include "PixelArt.h"
#include "gui/PixelPainting.h"

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "graphics/PixelCoverage.h"

#include <QPainter>
#include <QtTest>
#include <functional>
#include <limits>

using Draw = std::function<void(Graphics&)>;
// Lets a drawing call travel through a QVariant, which is how addColumn and QFETCH pass a test
// row's values from a _data slot to its test.
Q_DECLARE_METATYPE(Draw)

namespace {
// Being 2^62, it can be doubled only in the negative direction: far + far overflows a 64-bit
// Integer. A box that starts at -far with width intMax ends at 2^62 - 2, so it lies almost evenly
// around the origin.
constexpr Integer far = Integer(1) << 62;
constexpr Integer intMax = std::numeric_limits<Integer>::max();
constexpr Integer intMin = std::numeric_limits<Integer>::min();

// Each call draws on a new Picture, so nothing from an earlier drawing can show. copy() gives the
// result pixels of its own, which matters because the Picture is destroyed on return.
QImage drawn(int width, int height, const Draw& draw)
{
    Picture picture(width, height, 1, PaintPixels);
    draw(*picture.graphics());
    return ImageOf(picture).copy();
}

// Lines are joined without a trailing newline, with '#' for a painted pixel and '.' for a white
// one. That is the text PixelArt's result is compared with, so an expected picture must have the
// full width and height of the drawn one.
QString rows(std::initializer_list<const char*> lines)
{
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    return text.join(QLatin1Char('\n'));
}

QString blank(int width, int height)
{
    return QStringList(height, QString(width, QLatin1Char('.'))).join(QLatin1Char('\n'));
}

QString full(int width, int height)
{
    return QStringList(height, QString(width, QLatin1Char('#'))).join(QLatin1Char('\n'));
}

// Whatever is not pure white counts as painted. Coordinates outside the image count as unpainted,
// which lets callers ask for the neighbours of an edge pixel; the bounds are tested first because
// QImage::pixel must not be given a position outside the image.
bool isSet(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height()
           && image.pixel(x, y) != qRgb(255, 255, 255);
}

// The references below compute in 128 bits, so that they are exact for coordinates up to +-2^62
// (and for the Integer ends where the tests say so), however far the shapes reach.
using Exact = __int128;

Exact magnitude(Exact v) { return v < 0 ? -v : v; }

// DrawLine's pixels straight from the definition: per column (or row) the nearest pixel to the
// exact line, ties going up (or towards the upper end).
bool onLine(Exact x1, Exact y1, Exact x2, Exact y2, Exact x, Exact y)
{
    // A line at exactly 45 degrees goes this way, by columns. After the swap x1 is the left end,
    // so the range test and the sign of d hold for both drawing directions.
    if (magnitude(x2 - x1) >= magnitude(y2 - y1)) {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        if (x < x1 || x > x2)
            return false;
        // Since the x distance is at least the y distance here, equal x means that both ends are
        // the same pixel. Without this case dx would be 0 and the tests below would accept no
        // pixel.
        if (x1 == x2)
            return y == y1;
        const Exact d = (y - y1) * (x2 - x1) - (x - x1) * (y2 - y1); // (y - exact y) * dx
        return magnitude(2 * d) < x2 - x1 || 2 * d == -(x2 - x1);
    }
    // Steep lines are judged per row. The swap puts the upper end first, so y2 - y1 is positive
    // from here on, and the sign of dx tells on which side the upper end lies.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (y < y1 || y > y2)
        return false;
    const Exact dx = x2 - x1;
    const Exact e = (x - x1) * (y2 - y1) - (y - y1) * dx; // (x - exact x) * dy
    // The side that wins a tie depends on the slope, so that a mirrored line gives mirrored
    // pixels. From 0, 0 to 1, 2 the exact x in row 1 is 0.5, and x = 0 wins with 2e = -2; from 1,
    // 0 to 0, 2 it is x = 1 with 2e = 2. Both are the pixel on the upper end's side.
    const Exact towardsUpperEnd = dx > 0 ? -(y2 - y1) : y2 - y1;
    return magnitude(2 * e) < y2 - y1 || (dx != 0 && 2 * e == towardsUpperEnd);
}

// A pixel centre inside the ellipse inscribed in a w x h box, in half pixels from its centre.
bool inOval(Integer w, Integer h, Integer column, Integer row)
{
    // Doubling keeps the centre of an even-sized box on an integer. In a 5 x 5 box the columns
    // give u = -4, -2, 0, 2, 4. In the top row, v = -4, the corner gives 400 + 400 = 800 > 625 and
    // is out, while the next column gives 100 + 400 = 500 and is in, so the row covers columns 1
    // to 3.
    const Integer u = 2 * column - (w - 1);
    const Integer v = 2 * row - (h - 1);
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// FillPolygon's pixels straight from the definition: on an edge, or inside by the even-odd rule.
bool inPolygon(const std::vector<Integer>& xy, Exact x, Exact y)
{
    // An odd last number makes no point, as the halving drops it. The remainder in the loop closes
    // the polygon from its last point back to its first.
    const std::size_t n = xy.size() / 2;
    bool inside = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Exact ax = xy[2 * i], ay = xy[2 * i + 1], bx = xy[2 * j], by = xy[2 * j + 1];
        const Exact cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        // A zero cross product says that the pixel lies on the edge's infinite line, and the four
        // comparisons say that it lies between the ends. Returning at once makes the boundary
        // count as covered whatever the parity so far. This also handles a single point, whose one
        // edge has length zero.
        if (cross == 0 && std::min(ax, bx) <= x && x <= std::max(ax, bx) && std::min(ay, by) <= y
            && y <= std::max(ay, by))
            return true;
        // An end exactly on row y counts as not below it, so a row through a vertex shared by a
        // falling and a further falling edge is crossed once, not twice. Horizontal edges have
        // both ends on the same side and do not toggle. With two points, the edge there and the
        // edge back toggle together, which leaves just the segment.
        if ((ay > y) != (by > y)) {
            // x lies left of the edge's crossing with row y.
            const bool left = by > ay ? cross > 0 : cross < 0;
            if (left)
                inside = !inside;
        }
    }
    return inside;
}

QImage mirrored(const QImage& image) { return image.mirrored(true, false); }
} // namespace

// Qt Test calls a slot ending in _data first and then runs the test of the same name once for each
// row that it added. The other slots run once. Apart from these rows the tests share no state, so
// they can be run singly or in another order.
class TestPictureGraphics : public QObject {
    Q_OBJECT

private slots:
    void coverage_data();
    void coverage();
    void linesFollowTheirDefinition();
    void linesIgnoreTheOrderOfTheirEnds();
    void linesMirrorWithTheirEnds();
    void lineWalkGivesTheRowsOfTheDefinition();
    void ovalRowsHoldThePixelCentresInside();
    void filledOvalsPaintTheSpansOfTheGeneralPath();
    void ovalOutlineIsTheRimOfTheFilledOval();
    void polygonsCoverCentresInsideOrOnTheBoundary_data();
    void polygonsCoverCentresInsideOrOnTheBoundary();
    void markerTrianglesAreSymmetric_data();
    void markerTrianglesAreSymmetric();
    void drawPictureCopiesAndScales();
    void farCoordinates_data();
    void farCoordinates();
    void farCoordinatesOfEveryCallAreSafe();
    void farLinesAndPolygonsStayWithinAPixel_data();
    void farLinesAndPolygonsStayWithinAPixel();
    void savesAPictureOfTheMarkers();
};

void TestPictureGraphics::coverage_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("expected");

    // The expected pictures of this table are 12 wide and 10 high, the size that coverage() draws.
    const QString square5 =
        rows({"............", "............", "..#####.....", "..#####.....", "..#####.....", "..#####.....",
              "..#####.....", "............", "............", "............"});
    const QString outline5 =
        rows({"............", "............", "..#####.....", "..#...#.....", "..#...#.....", "..#...#.....",
              "..#####.....", "............", "............", "............"});
    // The outline runs through columns 2 to 6, five pixels for a width of 4. FillRect needs a
    // width of 5 to cover the same square.
    QTest::newRow("DrawRect covers w + 1 by h + 1")
        << Draw([](Graphics& g) { g.DrawRect(2, 2, 4, 4); }) << outline5;
    QTest::newRow("DrawRect with negative sizes extends left and up")
        << Draw([](Graphics& g) { g.DrawRect(6, 6, -4, -4); }) << outline5;
    QTest::newRow("DrawRect of width 0 is a line")
        << Draw([](Graphics& g) { g.DrawRect(3, 1, 0, 3); })
        << rows({"............", "...#........", "...#........", "...#........", "...#........",
                 "............", "............", "............", "............", "............"});
    QTest::newRow("FillRect covers w by h") << Draw([](Graphics& g) { g.FillRect(2, 2, 5, 5); }) << square5;
    // A negative size leaves out the starting column and row: from 7 back by 5 gives columns 2 to
    // 6. DrawRect above starts at 6 for the same square, because its outline includes both ends.
    QTest::newRow("FillRect with negative sizes extends left and up")
        << Draw([](Graphics& g) { g.FillRect(7, 7, -5, -5); }) << square5;
    QTest::newRow("FillRect of width 0 paints nothing")
        << Draw([](Graphics& g) { g.FillRect(3, 3, 0, 5); }) << blank(12, 10);
    // A box of odd size 2r + 1 starting at centre - r has a middle pixel. Here the columns are 3
    // to 7 around 5 and the rows 2 to 6 around 4.
    QTest::newRow("5 x 5 dot centred on its pixel")
        << Draw([](Graphics& g) { g.FillOval(5 - 2, 4 - 2, 5, 5); })
        << rows({"............", "............", "....###.....", "...#####....", "...#####....",
                 "...#####....", "....###.....", "............", "............", "............"});
    QTest::newRow("7 x 7 circle outline")
        << Draw([](Graphics& g) { g.DrawOval(5 - 3, 4 - 3, 7, 7); })
        << rows({"............", "....###.....", "...#...#....", "..#.....#...", "..#.....#...",
                 "..#.....#...", "...#...#....", "....###.....", "............", "............"});
    QTest::newRow("FillOval with negative sizes extends left and up")
        << Draw([](Graphics& g) { g.FillOval(8, 7, -5, -5); })
        << rows({"............", "............", "....###.....", "...#####....", "...#####....",
                 "...#####....", "....###.....", "............", "............", "............"});
    // A fill takes centres inside or on the edge, not the nearest ones. In row 1 the left edge is
    // at 1 + 4/7, about 1.57, so the first pixel is column 2, and in row 2 it is at about 2.14, so
    // column 3.
    QTest::newRow("filled triangle marker, apex down")
        << Draw([](Graphics& g) {
               g.FillPolygon({5 - 4, 3 - 3, 5, 3 + 4, 5 + 4, 3 - 3});
           })
        << rows({".#########..", "..#######...", "...#####....", "...#####....", "....###.....",
                 "....###.....", ".....#......", ".....#......", "............", "............"});
    // The outline takes the nearest pixel in each row instead: the left side is at 2.6, 3.2, 3.8
    // and 4.4 in rows 2 to 5, giving columns 3, 3, 4 and 4. The top row shows that DrawPolygon
    // joins the last point to the first.
    QTest::newRow("open triangle marker, apex down")
        << Draw([](Graphics& g) {
               g.DrawPolygon({5 - 3, 3 - 2, 5, 3 + 3, 5 + 3, 3 - 2});
           })
        << rows({"............", "..#######...", "...#...#....", "...#...#....", "....#.#.....",
                 "....#.#.....", ".....#......", "............", "............", "............"});
    // Columns 2, 4 and 6 meet the exact line at 1.5, 2.5 and 3.5, and each takes the smaller y.
    // Rounding ties down the picture would move these three pixels by one row.
    QTest::newRow("DrawLine, two pixels per column where the slope is 1/2, ties up")
        << Draw([](Graphics& g) { g.DrawLine(1, 1, 7, 4); })
        << rows({"............", ".##.........", "...##.......", ".....##.....", ".......#....",
                 "............", "............", "............", "............", "............"});
    QTest::newRow("DrawLine of one pixel")
        << Draw([](Graphics& g) { g.DrawLine(3, 3, 3, 3); })
        << rows({"............", "............", "............", "...#........", "............",
                 "............", "............", "............", "............", "............"});
}

void TestPictureGraphics::coverage()
{
    QFETCH(Draw, draw);
    QFETCH(QString, expected);
    QCOMPARE(PixelArt(drawn(12, 10, draw)), expected);
}

void TestPictureGraphics::linesFollowTheirDefinition()
{
    // Every line from a few starting points to every pixel of a 16 x 16 picture: all slopes,
    // all eight directions, ties in both kinds of line.
    const QPoint starts[] = {{7, 7}, {0, 0}, {3, 12}, {15, 2}};
    for (const QPoint start : starts) {
        for (int ex = 0; ex < 16; ++ex) {
            for (int ey = 0; ey < 16; ++ey) {
                // The picture is compared with the reference over all its pixels, so an extra
                // pixel fails as well as a missing one. QFAIL leaves the test at the first
                // difference, with the line's ends and the picture in the message.
                const QImage image =
                    drawn(16, 16, [&](Graphics& g) { g.DrawLine(start.x(), start.y(), ex, ey); });
                for (int x = 0; x < 16; ++x)
                    for (int y = 0; y < 16; ++y)
                        if (isSet(image, x, y) != onLine(start.x(), start.y(), ex, ey, x, y))
                            QFAIL(qPrintable(QStringLiteral("DrawLine(%1,%2,%3,%4) at pixel (%5,%6)\n")
                                                 .arg(start.x())
                                                 .arg(start.y())
                                                 .arg(ex)
                                                 .arg(ey)
                                                 .arg(x)
                                                 .arg(y)
                                             + PixelArt(image)));
            }
        }
    }
}

// Both kinds of tie have to be settled by the position of the ends, not by which end was passed
// first. A walk that rounded in its direction of travel would fail here wherever a line passes
// halfway between two pixels.
void TestPictureGraphics::linesIgnoreTheOrderOfTheirEnds()
{
    for (int ex = 0; ex < 16; ++ex)
        for (int ey = 0; ey < 16; ++ey)
            QCOMPARE(PixelArt(drawn(16, 16, [&](Graphics& g) { g.DrawLine(ex, ey, 5, 9); })),
                     PixelArt(drawn(16, 16, [&](Graphics& g) { g.DrawLine(5, 9, ex, ey); })));
}

// The start moves from column 4 to 15 - 4 = 11. Steep lines are the demanding ones: ties that
// always went to the left pixel would still be independent of the end order, yet would not mirror.
void TestPictureGraphics::linesMirrorWithTheirEnds()
{
    // Mirrored about column 7.5 of a 16-wide picture: x becomes 15 - x.
    for (int ex = 0; ex < 16; ++ex)
        for (int ey = 0; ey < 16; ++ey)
            QCOMPARE(PixelArt(mirrored(drawn(16, 16, [&](Graphics& g) { g.DrawLine(4, 2, ex, ey); }))),
                     PixelArt(drawn(16, 16, [&](Graphics& g) { g.DrawLine(11, 2, 15 - ex, ey); })));
}

// The walk that draws a line pixel by pixel against LineCoverage's rows: every line between two
// pixels of an 11 x 11 square (every direction, every slope that small lines have, ties of both
// kinds, zero length), and longer lines, some at the clip square's edges.
void TestPictureGraphics::lineWalkGivesTheRowsOfTheDefinition()
{
    std::vector<LineEnds> lines;
    // One number from 0 to 120 stands for a pixel of the square, its remainder by 11 being x and
    // its quotient y. The two loops give 121 * 121 = 14641 lines, including both orders of each
    // pair of ends.
    for (Integer a = 0; a < 121; ++a)
        for (Integer b = 0; b < 121; ++b)
            lines.push_back({a % 11, a / 11, b % 11, b / 11});
    const Integer c = clipLimit;
    // Among these are lines just off the diagonal on either side, such as 999 by 1000, where the
    // choice between rows and columns changes, and one of slope -3/7 that meets a pixel centre
    // exactly every 7 columns.
    lines.insert(lines.end(), {{-c, -c, -c + 3001, -c + 2999},
                               {c, c - 3001, c - 1999, c},
                               {-c, 3, -c + 5000, -7},
                               {5, c, -9, c - 4001},
                               {0, 0, 999, 1000},
                               {1000, 0, 0, 999},
                               {3, 4, 3 + 7 * 1009, 4 - 3 * 1009}});
    for (const LineEnds& line : lines) {
        const LineCoverage coverage(line);
        const QString name =
            QStringLiteral("line %1, %2 to %3, %4").arg(line.x1).arg(line.y1).arg(line.x2).arg(line.y2);
        std::vector<Integer> rows;
        // The result is collected in a flag because QVERIFY inside the lambda would return from
        // the lambda alone and let the test go on.
        bool same = true;
        ForEachLineRun(line, [&](Integer y, const Span& span) {
            const Span expected = coverage.row(y);
            same = same && span.left == expected.left && span.right == expected.right;
            rows.push_back(y);
        });
        // A count equal to the number of rows means that a flat line must hand over its pixels of
        // one row as a single span, not one by one.
        QVERIFY2(same, qPrintable(name));
        // One run for each row, from one end to the other.
        QVERIFY2(Integer(rows.size()) == coverage.bottom() - coverage.top() + 1, qPrintable(name));
        // The absolute difference accepts a walk in either direction, down or up, but no gap and
        // no repeated row.
        for (std::size_t i = 1; i < rows.size(); ++i)
            QVERIFY2(std::abs(rows[i] - rows[i - 1]) == 1, qPrintable(name));
    }
}

void TestPictureGraphics::ovalRowsHoldThePixelCentresInside()
{
    // Small boxes, and a few large ones that no table holds.
    QList<QSize> boxes;
    for (int w = 1; w <= 24; ++w)
        for (int h = 1; h <= 24; ++h)
            boxes << QSize(w, h);
    boxes << QSize(101, 37) << QSize(2, 300) << QSize(640, 480) << QSize(999, 1000);
    for (const QSize box : boxes) {
        for (int row = 0; row < box.height(); ++row) {
            // The inset is the number of uncovered columns at each end of the row, so one number
            // describes a symmetric span. A row can be empty: in a 2 x 24 oval, row 0 gives 576 +
            // 2116 = 2692 > 2304 for both columns. The inset must then be at least 1, which makes
            // the range from inset to 1 - inset hold nothing.
            const Integer inset = OvalRowInset(box.width(), box.height(), row);
            for (int column = 0; column < box.width(); ++column) {
                const bool covered = column >= inset && column <= box.width() - 1 - inset;
                if (covered != inOval(box.width(), box.height(), column, row))
                    QFAIL(qPrintable(QStringLiteral("%1 x %2 oval, row %3, column %4")
                                         .arg(box.width())
                                         .arg(box.height())
                                         .arg(row)
                                         .arg(column)));
            }
        }
    }
}

void TestPictureGraphics::filledOvalsPaintTheSpansOfTheGeneralPath()
{
    // The picture writes small ovals straight into its pixels from a table; the general path
    // computes every row and paints it with QPainter. They must agree pixel for pixel, also where
    // the picture's edges cut the oval and far outside it.
    constexpr int side = 20;
    struct Position {
        Integer x, y;
    };
    // The first oval lies inside for small sizes, the next ones cross the edges and corners, two
    // lie near but outside, and the last five test the arithmetic at far coordinates.
    const Position places[] = {{6, 7},    {-3, 5},   {17, 4},    {5, -4},     {8, 16},
                               {-6, -6},  {18, 18},  {0, 0},     {-30, 2},    {4, 25},
                               {-far, 3}, {3, -far}, {far, far}, {intMax, 0}, {0, intMin}};
    // Sizes run three past the table's side, so that ovals on both sides of that bound are
    // compared.
    for (int w = 1; w <= OvalCoverage::tableSide + 3; ++w) {
        for (int h = 1; h <= OvalCoverage::tableSide + 3; ++h) {
            for (const Position at : places) {
                QImage general(side, side, QImage::Format_RGB32);
                general.fill(Qt::white);
                {
                    // The painter lives in its own block so that it has finished with the image
                    // before the image is read.
                    QPainter painter(&general);
                    const Box box = Box::of(at.x, at.y, w, h);
                    for (int y = 0; y < side; ++y) {
                        // Rows outside the box are skipped first, since the inset is asked for by
                        // row number within the box, from 0 to h - 1.
                        if (y < box.top || y > box.bottom())
                            continue;
                        const Exact inset = OvalRowInset(w, h, y - box.top);
                        // The limits are one pixel beyond the picture on either side. A span
                        // wholly to the left becomes -1 to -1 and paints nothing; clamping to 0
                        // would wrongly paint column 0. Clamping in 128 bits before the conversion
                        // also keeps far positions from being cut down to an int that falls inside
                        // the picture.
                        const auto clampX = [](Exact v) { return int(std::clamp<Exact>(v, -1, side)); };
                        const int left = clampX(box.left + inset), right = clampX(box.right() - inset);
                        if (left <= right)
                            painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), Qt::black);
                    }
                }
                const QImage direct = drawn(side, side, [&](Graphics& g) { g.FillOval(at.x, at.y, w, h); });
                if (PixelArt(direct) != PixelArt(general))
                    QFAIL(qPrintable(
                        QStringLiteral("FillOval(%1, %2, %3, %4)\n").arg(at.x).arg(at.y).arg(w).arg(h)
                        + PixelArt(direct) + QStringLiteral("\ninstead of\n") + PixelArt(general)));
            }
        }
    }
}

void TestPictureGraphics::ovalOutlineIsTheRimOfTheFilledOval()
{
    // The largest oval covers columns and rows 2 to 21 of 24, so the edges of the picture cut
    // nothing and each rim pixel's neighbours are real pixels.
    constexpr int side = 24;
    for (int w = 1; w <= 20; ++w) {
        for (int h = 1; h <= 20; ++h) {
            const QImage filled = drawn(side, side, [&](Graphics& g) { g.FillOval(2, 2, w, h); });
            const QImage outline = drawn(side, side, [&](Graphics& g) { g.DrawOval(2, 2, w, h); });
            for (int x = 0; x < side; ++x) {
                for (int y = 0; y < side; ++y) {
                    // A rim pixel is a filled one with at least one of its four direct neighbours
                    // unfilled; diagonal neighbours do not count. A 3 x 3 oval fills its whole
                    // box, so its outline leaves out just the centre, and ovals one or two pixels
                    // wide are all rim.
                    const bool rim = isSet(filled, x, y)
                                     && !(isSet(filled, x - 1, y) && isSet(filled, x + 1, y)
                                          && isSet(filled, x, y - 1) && isSet(filled, x, y + 1));
                    if (rim != isSet(outline, x, y))
                        QFAIL(qPrintable(
                            QStringLiteral("DrawOval(2, 2, %1, %2) at (%3, %4)\n").arg(w).arg(h).arg(x).arg(y)
                            + PixelArt(outline)));
                }
            }
        }
    }
}

void TestPictureGraphics::polygonsCoverCentresInsideOrOnTheBoundary_data()
{
    QTest::addColumn<std::vector<Integer>>("xy");
    QTest::newRow("apex-down marker") << std::vector<Integer>{4, 5, 8, 12, 12, 5};
    QTest::newRow("apex-up triangle") << std::vector<Integer>{8, 2, 14, 13, 1, 13};
    QTest::newRow("thin sliver") << std::vector<Integer>{1, 1, 18, 4, 2, 3};
    QTest::newRow("arrow head") << std::vector<Integer>{15, 10, 6, 4, 9, 14};
    QTest::newRow("concave quadrilateral") << std::vector<Integer>{2, 2, 17, 2, 9, 8, 17, 16, 2, 16};
    // The centre is enclosed twice, so a ray from it crosses two edges and the parity comes out
    // even. A fill by winding number would paint it.
    QTest::newRow("pentagram: even-odd leaves the centre out")
        << std::vector<Integer>{10, 1, 15, 17, 2, 7, 18, 7, 5, 17};
    QTest::newRow("square with horizontal edges") << std::vector<Integer>{3, 3, 12, 3, 12, 9, 3, 9};
    QTest::newRow("cut by the picture's edges") << std::vector<Integer>{-5, -3, 25, 6, 4, 30};
    // Centres must lie exactly on the segment: with a slope of 1/2 these are 2, 2 then 4, 3 and so
    // on to 14, 8, seven pixels in all. DrawLine would put a pixel in each of the 13 columns.
    QTest::newRow("two points: the segment's centres") << std::vector<Integer>{2, 2, 14, 8};
    QTest::newRow("one point") << std::vector<Integer>{7, 7};
    QTest::newRow("odd count ignores the last number") << std::vector<Integer>{2, 2, 10, 2, 6, 9, 4};
}

void TestPictureGraphics::polygonsCoverCentresInsideOrOnTheBoundary()
{
    QFETCH(std::vector<Integer>, xy);
    constexpr int side = 20;
    const QImage image = drawn(side, side, [&](Graphics& g) { g.FillPolygon(xy); });
    // The reference gets whole pairs, for instance 6 of 7 numbers, while FillPolygon above was
    // given the list with its odd last number.
    std::vector<Integer> points(xy.begin(), xy.begin() + Integer(xy.size() / 2 * 2));
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            if (isSet(image, x, y) != inPolygon(points, x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)\n").arg(x).arg(y) + PixelArt(image)));
}

void TestPictureGraphics::markerTrianglesAreSymmetric_data()
{
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::newRow("inside") << 10 << 8;
    // With py = 0 the triangles start above the picture, so cutting them at the edge must not
    // shift one side against the other.
    QTest::newRow("at the top edge") << 10 << 0;
    QTest::newRow("on odd coordinates") << 9 << 11;
}

void TestPictureGraphics::markerTrianglesAreSymmetric()
{
    QFETCH(int, px);
    QFETCH(int, py);
    // A picture 2 px + 1 wide mirrors about column px.
    const int width = 2 * px + 1;
    const QImage filled = drawn(width, 20, [&](Graphics& g) {
        g.FillPolygon({px - 4, py - 3, px, py + 4, px + 4, py - 3});
    });
    const QImage open = drawn(width, 20, [&](Graphics& g) {
        g.DrawPolygon({px - 3, py - 2, px, py + 3, px + 3, py - 2});
    });
    QCOMPARE(PixelArt(mirrored(filled)), PixelArt(filled));
    QCOMPARE(PixelArt(mirrored(open)), PixelArt(open));
    // An empty picture would be symmetric too, so the two apex pixels prove that something was
    // drawn, and at the right height.
    QVERIFY(isSet(filled, px, py + 4));
    QVERIFY(isSet(open, px, py + 3));
}

void TestPictureGraphics::drawPictureCopiesAndScales()
{
    // The arguments after the source are the target's position and size, then the position and
    // size of the part to take. The part used below, 3 x 2 from 1, 1, holds two pixels in its top
    // row and one at the right of its bottom row.
    Picture source(6, 4, 1, PaintPixels);
    source.graphics()->FillRect(1, 1, 2, 1); // two pixels at (1,1) and (2,1)
    source.graphics()->FillRect(3, 2, 1, 1);

    const QImage copied = drawn(8, 6, [&](Graphics& g) { g.DrawPicture(source, 4, 3, 3, 2, 1, 1, 3, 2); });
    QCOMPARE(PixelArt(copied),
             rows({"........", "........", "........", "....##..", "......#.", "........"}));

    // Doubling 3 x 2 to 6 x 4 turns each source pixel into a sharp 2 x 2 block, so the pair
    // becomes columns 0 to 3 of rows 0 and 1. A smoothing scale would leave grey pixels, which
    // this comparison is meant to notice.
    const QImage scaled = drawn(8, 6, [&](Graphics& g) { g.DrawPicture(source, 0, 0, 6, 4, 1, 1, 3, 2); });
    QCOMPARE(PixelArt(scaled),
             rows({"####....", "####....", "....##..", "....##..", "........", "........"}));
}

void TestPictureGraphics::farCoordinates_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("FillRect from far up left to far down right")
        << Draw([](Graphics& g) { g.FillRect(-far, -far, intMax, intMax); }) << full(8, 6);
    // The right end is -far + far + 3 = 3, not included, so columns 0 to 2 remain. This shows that
    // cutting at the picture's edge does not move the near side.
    QTest::newRow("FillRect from far left to column 2")
        << Draw([](Graphics& g) { g.FillRect(-far, 1, far + 3, 2); })
        << rows({"........", "###.....", "###.....", "........", "........", "........"});
    QTest::newRow("FillRect at the Integer maximum")
        << Draw([](Graphics& g) { g.FillRect(intMax, intMax, intMax, intMax); }) << blank(8, 6);
    // The size cannot even be negated in an Integer, as 2^63 is one more than intMax.
    QTest::newRow("FillRect back from the Integer minimum")
        << Draw([](Graphics& g) { g.FillRect(intMin, 0, intMin, 3); }) << blank(8, 6);
    // The picture lies inside the outline, whose four sides are all far away. Cutting the
    // rectangle to the picture before drawing would leave a false frame along its edges.
    QTest::newRow("DrawRect whose outline lies far around the picture")
        << Draw([](Graphics& g) { g.DrawRect(-far, -far, intMax, intMax); }) << blank(8, 6);
    QTest::newRow("DrawRect from far left")
        << Draw([](Graphics& g) { g.DrawRect(-far, 2, far + 4, 2); })
        << rows({"........", "........", "#####...", "....#...", "#####...", "........"});
    QTest::newRow("DrawLine across from far away")
        << Draw([](Graphics& g) { g.DrawLine(-far, 3, far, 3); })
        << rows({"........", "........", "........", "########", "........", "........"});
    QTest::newRow("DrawLine diagonal between the Integer ends")
        << Draw([](Graphics& g) { g.DrawLine(intMin, intMin, intMax, intMax); })
        << rows({"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#.."});
    QTest::newRow("FillOval far larger than the picture, centred on it")
        << Draw([](Graphics& g) { g.FillOval(-far, -far, intMax, intMax); }) << full(8, 6);
    QTest::newRow("DrawOval whose rim lies far around the picture")
        << Draw([](Graphics& g) { g.DrawOval(-far, -far, intMax, intMax); }) << blank(8, 6);
    QTest::newRow("FillOval at the Integer maximum")
        << Draw([](Graphics& g) { g.FillOval(intMax, intMax, intMax, intMax); }) << blank(8, 6);
    QTest::newRow("FillOval back from the Integer minimum")
        << Draw([](Graphics& g) { g.FillOval(intMin, intMin, intMin, intMin); }) << blank(8, 6);
    QTest::newRow("FillPolygon with far vertices around the picture") << Draw([](Graphics& g) {
        g.FillPolygon({-far, -far, far, -far, 0, far});
    }) << full(8, 6);
    QTest::newRow("FillPolygon with vertices at the Integer ends") << Draw([](Graphics& g) {
        g.FillPolygon({intMin, intMin, intMax, intMin, 0, intMax});
    }) << full(8, 6);
    QTest::newRow("DrawPolygon with far vertices around the picture") << Draw([](Graphics& g) {
        g.DrawPolygon({-far, -far, far, -far, 0, far});
    }) << blank(8, 6);

    // Cut far from the picture, these keep exactly the pixels of the whole shape.
    const QString belowDiagonal =
        rows({"..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"});
    // Both ends satisfy x = y + 2, so the pixels are known without rounding: row 0 has column 2
    // and row 5 has column 7. Moving one end during the cut without keeping the slope would show
    // here.
    QTest::newRow("DrawLine between the Integer ends, two columns right of the diagonal")
        << Draw([](Graphics& g) { g.DrawLine(intMin + 2, intMin, intMax, intMax - 2); }) << belowDiagonal;
    QTest::newRow("the same line with its ends swapped")
        << Draw([](Graphics& g) { g.DrawLine(intMax, intMax - 2, intMin + 2, intMin); }) << belowDiagonal;
    const QString onAndBelowDiagonal =
        rows({"#.......", "##......", "###.....", "####....", "#####...", "######.."});
    // The edge itself belongs to the fill, so row y covers columns 0 to y, with the diagonal pixel
    // included.
    QTest::newRow("FillPolygon with a far edge along the diagonal") << Draw([](Graphics& g) {
        g.FillPolygon({-far, -far, far, far, -far, far});
    }) << onAndBelowDiagonal;
    QTest::newRow("FillPolygon between the Integer ends, edge along the diagonal") << Draw([](Graphics& g) {
        g.FillPolygon({intMin, intMin, intMax, intMax, intMin, intMax});
    }) << onAndBelowDiagonal;
    // The right side would be at 2 + intMax, beyond the Integer range. A sum that wrapped round
    // would put it left of the picture and lose the two horizontal sides.
    QTest::newRow("DrawRect reaching the Integer maximum")
        << Draw([](Graphics& g) { g.DrawRect(2, 1, intMax, 3); })
        << rows({"........", "..######", "..#.....", "..#.....", "..######", "........"});
    QTest::newRow("FillRect back to the Integer minimum")
        << Draw([](Graphics& g) { g.FillRect(5, 4, intMin, intMin); })
        << rows({"#####...", "#####...", "#####...", "#####...", "........", "........"});
    // The top row of an oval 2^63 pixels across is some 2^32 pixels wide, centred near column 0.
    QTest::newRow("FillOval far larger than the picture, its top row across it")
        << Draw([](Graphics& g) { g.FillOval(-far, 3, intMax, intMax); })
        << rows({"........", "........", "........", "########", "########", "########"});
}

void TestPictureGraphics::farCoordinates()
{
    QFETCH(Draw, draw);
    QFETCH(QString, expected);
    QCOMPARE(PixelArt(drawn(8, 6, draw)), expected);
}

void TestPictureGraphics::farCoordinatesOfEveryCallAreSafe()
{
    // Under the sanitizers a write outside the picture or an overflow fails the test.
    Picture source(4, 4, 1, PaintPixels);
    // Used in pairs as positions, sizes and ends, these give sums beyond both Integer ends as well
    // as negative and zero sizes. The pixels are not compared, because the drawings pile up on one
    // picture.
    const Integer values[] = {intMin, -far, -1, 0, 3, far, intMax};
    Picture picture(8, 6, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    for (const Integer a : values) {
        for (const Integer b : values) {
            g.DrawLine(a, b, b, a);
            g.DrawRect(a, b, a, b);
            g.FillRect(a, b, b, a);
            g.DrawOval(a, b, b, a);
            g.FillOval(a, a, b, b);
            g.DrawPolygon({a, b, b, a, a, a});
            g.FillPolygon({a, b, b, a, b, b});
            g.DrawPicture(source, a, b, 3, 3, 0, 0, b, a);
            g.DrawString("x", a, b);
        }
    }
    QVERIFY(picture.isValid());
}

void TestPictureGraphics::farLinesAndPolygonsStayWithinAPixel_data()
{
    QTest::addColumn<std::vector<Integer>>("xy");
    QTest::addColumn<bool>("filled");

    // Through or beside a 32 x 24 picture from up to 3 * 2^60 pixels away: cut to the clip
    // square, their pixels may move by one, never by more.
    const Integer big = Integer(3) << 60;
    const Integer third = Integer(1) << 60;
    QTest::newRow("line of slope about 1/3, both ends far")
        << std::vector<Integer>{10 - big - 7, 8 - third + 2, 10 + big + 5, 8 + third - 2} << false;
    QTest::newRow("steep line, both ends far")
        << std::vector<Integer>{7 - third + 4, -big - 1, 20 + third - 11, big + 7} << false;
    QTest::newRow("line from a pixel to far away")
        << std::vector<Integer>{5, 20, 5 + big + 17, 20 - big + 3} << false;
    QTest::newRow("nearly horizontal line from far left to far right")
        << std::vector<Integer>{-big - 5, 3, big + 11, 21} << false;
    QTest::newRow("triangle with two far vertices")
        << std::vector<Integer>{16, 12, 10 - big - 7, 8 - third + 2, 7 - third + 4, big + 7} << true;
    QTest::newRow("triangle whose vertices are all far")
        << std::vector<Integer>{10 - big - 7, 8 - third + 2, 10 + big + 5, 8 + third - 2, -big, big} << true;
}

void TestPictureGraphics::farLinesAndPolygonsStayWithinAPixel()
{
    QFETCH(std::vector<Integer>, xy);
    QFETCH(bool, filled);
    constexpr int width = 32;
    constexpr int height = 24;
    const QImage image = drawn(width, height, [&](Graphics& g) {
        if (filled)
            g.FillPolygon(xy);
        else
            g.DrawLine(xy[0], xy[1], xy[2], xy[3]);
    });
    const auto exact = [&](int x, int y) {
        return filled ? inPolygon(xy, x, y) : onLine(xy[0], xy[1], xy[2], xy[3], x, y);
    };
    // Looks at the pixel itself and its eight neighbours. It serves both directions of the
    // comparison: drawn pixels must be near the exact shape, and exact pixels near a drawn one.
    // Either check alone would pass a picture that is too empty or too full.
    const auto near = [](int x, int y, const std::function<bool(int, int)>& covered) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (covered(x + dx, y + dy))
                    return true;
        return false;
    };
    int exactPixels = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            exactPixels += exact(x, y) ? 1 : 0;
            // The exact shape is defined outside the picture too, so a drawn edge pixel may have
            // its exact partner one step beyond the edge.
            if (isSet(image, x, y) && !near(x, y, exact))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is off the shape\n").arg(x).arg(y)
                                 + PixelArt(image)));
            // Beside the picture's edges the pixel may have moved out of the picture.
            const bool inner = x > 0 && y > 0 && x < width - 1 && y < height - 1;
            const auto drawnAt = [&](int px, int py) { return isSet(image, px, py); };
            if (inner && exact(x, y) && !near(x, y, drawnAt))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is missing\n").arg(x).arg(y)
                                 + PixelArt(image)));
        }
    }
    // If a shape missed the picture, both checks above could pass with nothing to compare. The
    // count guards the test data against that.
    QVERIFY2(exactPixels > 10, "every row crosses the picture");
}

void TestPictureGraphics::savesAPictureOfTheMarkers()
{
    // For a reader to look at: the dot, the circles, the crosses and the triangles of the plot's
    // markers, as the plot draws them around (px, py).
    Picture picture(60, 16, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    const int py = 7;
    g.FillOval(5 - 2, py - 2, 5, 5);
    g.DrawOval(14 - 2, py - 2, 5, 5);
    g.DrawOval(24 - 3, py - 3, 7, 7);
    g.DrawLine(24 - 2, py - 2, 24 + 2, py + 2);
    g.DrawLine(24 - 2, py + 2, 24 + 2, py - 2);
    g.FillPolygon({36 - 4, py - 3, 36, py + 4, 36 + 4, py - 3});
    g.DrawPolygon({48 - 3, py - 2, 48, py + 3, 48 + 3, py - 2});
    g.FillRect(54, py - 2, 4, 4);
    SaveForReview(ImageOf(picture), QStringLiteral("picturegraphics-markers"), 10);
    // The first 11 columns hold just the dot, centred on column 5, as the circle beside it begins
    // at column 12. Mirroring this part must therefore leave it unchanged.
    QCOMPARE(PixelArt(mirrored(ImageOf(picture).copy(0, 0, 11, 16))),
             PixelArt(ImageOf(picture).copy(0, 0, 11, 16)));
}

QTEST_MAIN(TestPictureGraphics)
#include "tst_picturegraphics.moc"
