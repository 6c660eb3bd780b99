// A Picture with more than one device pixel per logical pixel: sizes stay logical, rectangles
// still tile, dots are round at the device's resolution, lines as thick as a logical pixel, text
// drawn sharp, and a region copied and put back restores the pixels exactly.
#include "PixelArt.h"
#include "gui/PixelPainting.h"

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "graphics/PixelCoverage.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(std::vector<LineEnds>)

namespace {
const QRgb white = qRgb(255, 255, 255);

bool isSet(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) != white;
}

// The device pixels a filled oval of this device box covers, by its definition.
QImage ovalOfSide(int side)
{
    Picture reference(side, side, 1, PaintPixels);
    reference.graphics()->FillOval(0, 0, side, side);
    return ImageOf(reference).copy();
}

QImage setPixelsOf(const QImage& image, const QRect& box) { return image.copy(box); }

// The smallest rectangle holding every pixel that is not white.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

class TestScaledPicture : public QObject {
    Q_OBJECT

private slots:
    void sizesStayLogical_data();
    void sizesStayLogical();
    void unusableRatiosGiveAnInvalidPicture_data();
    void unusableRatiosGiveAnInvalidPicture();
    void neighbouringRectanglesTile_data();
    void neighbouringRectanglesTile();
    void dotsAreRoundAtTheDeviceResolution_data();
    void dotsAreRoundAtTheDeviceResolution();
    void linesAreALogicalPixelThick();
    void linesPaintTheRowsOfTheirDefinition_data();
    void linesPaintTheRowsOfTheirDefinition();
    void ovalOutlineIsClosedAndALogicalPixelThick_data();
    void ovalOutlineIsClosedAndALogicalPixelThick();
    void textIsDrawnAtTheDeviceResolution();
    void regionPutBackRestoresThePixels_data();
    void regionPutBackRestoresThePixels();
    void copyBetweenPicturesKeepsEveryDevicePixel();
    void farCoordinatesAreSafe();

private:
    static void addRatios()
    {
        QTest::addColumn<double>("ratio");
        for (double ratio : {1.25, 1.5, 2.0, 3.0})
            QTest::addRow("ratio %g", ratio) << ratio;
    }
};

void TestScaledPicture::sizesStayLogical_data()
{
    addRatios();
    QTest::newRow("ratio 1") << 1.0;
}

void TestScaledPicture::sizesStayLogical()
{
    QFETCH(double, ratio);
    const Picture picture(101, 75, ratio, PaintPixels);
    QVERIFY(picture.isValid());
    QCOMPARE(picture.Width(), 101);
    QCOMPARE(picture.Height(), 75);
    QCOMPARE(picture.ratio(), ratio);
    QCOMPARE(ImageOf(picture).width(), int(std::ceil(101 * ratio)));
    QCOMPARE(ImageOf(picture).height(), int(std::ceil(75 * ratio)));
    QCOMPARE(ImageOf(picture).pixel(ImageOf(picture).width() - 1, 0), white);
}

void TestScaledPicture::unusableRatiosGiveAnInvalidPicture_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("below one") << 0.5;
    QTest::newRow("negative") << -2.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("beyond the largest image") << 1000.0;
}

void TestScaledPicture::unusableRatiosGiveAnInvalidPicture()
{
    QFETCH(double, ratio);
    Picture picture(100, 100, ratio, PaintPixels);
    QVERIFY(!picture.isValid());
    QCOMPARE(picture.graphics(), nullptr);
    QCOMPARE(picture.Width(), 0);
}

void TestScaledPicture::neighbouringRectanglesTile_data() { addRatios(); }

// One-pixel columns side by side cover the device row without a gap or a double: each device
// column belongs to exactly one logical column, and together they cover what one wide rectangle does.
void TestScaledPicture::neighbouringRectanglesTile()
{
    QFETCH(double, ratio);
    Picture columns(24, 3, ratio, PaintPixels);
    Graphics& g = *columns.graphics();
    for (Integer x = 0; x < 20; ++x) {
        g.ForeColor = x % 2 ? Color{255, 0, 0} : Color{0, 0, 255};
        g.FillRect(x, 1, 1, 1);
    }
    Picture wide(24, 3, ratio, PaintPixels);
    wide.graphics()->FillRect(0, 1, 20, 1);

    const QImage a = ImageOf(columns), b = ImageOf(wide);
    int changes = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QCOMPARE(isSet(a, x, y), isSet(b, x, y));
            if (y == a.height() / 2 && x > 0 && isSet(a, x, y) && a.pixel(x, y) != a.pixel(x - 1, y))
                ++changes;
        }
    QCOMPARE(changes, 19); // every logical column has device pixels of its own
    QCOMPARE(inkBox(b), QRect(0, int(std::lround(ratio)), int(std::lround(20 * ratio)),
                              int(std::lround(2 * ratio)) - int(std::lround(ratio))));
}

void TestScaledPicture::dotsAreRoundAtTheDeviceResolution_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("side");
    QTest::newRow("2, even centre") << 2.0 << 10 << 12 << 10;
    QTest::newRow("2, odd centre") << 2.0 << 11 << 13 << 10;
    QTest::newRow("1.5, even centre") << 1.5 << 10 << 12 << 8;
    QTest::newRow("1.5, odd centre") << 1.5 << 11 << 13 << 8;
    QTest::newRow("1.25") << 1.25 << 11 << 12 << 6;
    QTest::newRow("3") << 3.0 << 11 << 12 << 15;
}

// The plot's dot, FillOval(px - 2, py - 2, 5, 5), is an oval of round(5 * ratio) device pixels,
// the same size wherever it lies, around the device position of its logical centre; its rows start
// on odd as well as even device columns, which no picture drawn at ratio 1 and enlarged can do.
void TestScaledPicture::dotsAreRoundAtTheDeviceResolution()
{
    QFETCH(double, ratio);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, side);
    Picture picture(30, 30, ratio, PaintPixels);
    picture.graphics()->FillOval(px - 2, py - 2, 5, 5);
    const QImage image = ImageOf(picture);
    const QRect box = inkBox(image);
    QCOMPARE(box.size(), QSize(side, side));
    QCOMPARE(PixelArt(setPixelsOf(image, box)), PixelArt(ovalOfSide(side)));
    const QPointF centre = QRectF(box).center();
    QVERIFY2(std::abs(centre.x() - (px + 0.5) * ratio) <= 0.5, qPrintable(QString::number(centre.x())));
    QVERIFY2(std::abs(centre.y() - (py + 0.5) * ratio) <= 0.5, qPrintable(QString::number(centre.y())));
    QSet<int> parities;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (isSet(image, x, y)) {
                parities.insert(x % 2);
                break;
            }
    QCOMPARE(parities.size(), 2);
}

// A one-pixel line and a rectangle's outline are ratio device pixels thick and stay where the
// logical pixels are: an axis at ratio 2 is two device pixels wide, not smeared over three.
void TestScaledPicture::linesAreALogicalPixelThick()
{
    Picture picture(20, 20, 2, PaintPixels);
    Graphics& g = *picture.graphics();
    g.DrawLine(2, 3, 12, 3);
    g.DrawLine(15, 5, 15, 9);
    g.DrawRect(2, 12, 4, 3);
    const QImage image = ImageOf(picture);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int lx = x / 2, ly = y / 2;
            const bool horizontal = ly == 3 && lx >= 2 && lx <= 12;
            const bool vertical = lx == 15 && ly >= 5 && ly <= 9;
            const bool outline =
                lx >= 2 && lx <= 6 && ly >= 12 && ly <= 15 && (lx == 2 || lx == 6 || ly == 12 || ly == 15);
            QVERIFY2(isSet(image, x, y) == (horizontal || vertical || outline),
                     qPrintable(QStringLiteral("device pixel %1, %2").arg(x).arg(y)));
        }
}

void TestScaledPicture::linesPaintTheRowsOfTheirDefinition_data()
{
    // A line whose ends are both in the picture is walked pixel by pixel; any other one is cut
    // to the picture row by row. Both must paint what the rows of the definition give, as
    // rectangles one logical pixel high: lines on either side of that choice, at ratio 1, at
    // a whole ratio and at one whose logical pixels are not all the same size.
    QTest::addColumn<double>("ratio");
    QTest::addColumn<std::vector<LineEnds>>("lines");
    constexpr Integer width = 25, height = 17;
    std::mt19937 random(20261216);
    const auto within = [&](Integer low, Integer high) {
        return std::uniform_int_distribution<Integer>(low, high)(random);
    };
    const auto inside = [&] { return std::pair{within(0, width - 1), within(0, height - 1)}; };
    // A pixel on one of the picture's edges, or the given distance beyond it.
    const auto onEdge = [&](Integer beyond) {
        switch (within(0, 3)) {
        case 0: return std::pair{-beyond, within(0, height - 1)};
        case 1: return std::pair{width - 1 + beyond, within(0, height - 1)};
        case 2: return std::pair{within(0, width - 1), -beyond};
        default: return std::pair{within(0, width - 1), height - 1 + beyond};
        }
    };
    const auto linesOf = [&](auto ends) {
        std::vector<LineEnds> lines;
        for (int i = 0; i < 300; ++i) {
            const auto [a, b] = ends();
            lines.push_back({a.first, a.second, b.first, b.second});
        }
        return lines;
    };
    using Ends = std::pair<std::pair<Integer, Integer>, std::pair<Integer, Integer>>;
    const std::vector<std::pair<const char*, std::vector<LineEnds>>> kinds = {
        {"short lines inside", linesOf([&] {
             const auto a = inside();
             return Ends{a, {a.first + within(-6, 6), a.second + within(-6, 6)}};
         })},
        {"long lines inside", linesOf([&] {
             return Ends{inside(), inside()};
         })},
        {"zero length, level and upright", linesOf([&] {
             const auto a = inside();
             const auto b = inside();
             switch (within(0, 2)) {
             case 0: return Ends{a, a};
             case 1: return Ends{a, {b.first, a.second}};
             default: return Ends{a, {a.first, b.second}};
             }
         })},
        {"ends on the edges", linesOf([&] {
             return Ends{onEdge(0), within(0, 1) ? onEdge(0) : inside()};
         })},
        {"ends just outside", linesOf([&] {
             return Ends{onEdge(within(1, 2)), within(0, 1) ? onEdge(0) : inside()};
         })},
        {"both ends outside", linesOf([&] {
             return Ends{onEdge(within(1, 40)), onEdge(within(1, 40))};
         })},
    };
    for (double ratio : {1.0, 2.0, 1.5})
        for (const auto& [name, lines] : kinds)
            QTest::addRow("%s, ratio %g", name, ratio) << ratio << lines;
}

void TestScaledPicture::linesPaintTheRowsOfTheirDefinition()
{
    QFETCH(double, ratio);
    QFETCH(std::vector<LineEnds>, lines);
    Picture drawnPicture(25, 17, ratio, PaintPixels);
    Picture reference(25, 17, ratio, PaintPixels);
    Graphics& drawn = *drawnPicture.graphics();
    Graphics& rows = *reference.graphics();
    for (const LineEnds& line : lines) {
        for (Graphics* g : {&drawn, &rows}) {
            g->ForeColor = Color{255, 255, 255};
            g->FillRect(-1, -1, 30, 20);
            g->ForeColor = Color{0, 0, 0};
        }
        drawn.DrawLine(line.x1, line.y1, line.x2, line.y2);
        const LineCoverage coverage(line);
        for (Integer y = coverage.top(); y <= coverage.bottom(); ++y) {
            const Span span = coverage.row(y);
            rows.FillRect(span.left, y, span.right - span.left + 1, 1);
        }
        QVERIFY2(ImageOf(drawnPicture) == ImageOf(reference),
                 qPrintable(QStringLiteral("DrawLine(%1, %2, %3, %4)\n")
                                .arg(line.x1)
                                .arg(line.y1)
                                .arg(line.x2)
                                .arg(line.y2)
                            + PixelArt(ImageOf(drawnPicture)) + QStringLiteral("\nexpected\n")
                            + PixelArt(ImageOf(reference))));
    }
}

void TestScaledPicture::ovalOutlineIsClosedAndALogicalPixelThick_data() { addRatios(); }

// The outline of a circle is a closed ring: every row and column through it crosses the rim on both
// sides, and it is at least a logical pixel thick where it runs straight across.
void TestScaledPicture::ovalOutlineIsClosedAndALogicalPixelThick()
{
    QFETCH(double, ratio);
    Picture picture(60, 60, ratio, PaintPixels);
    picture.graphics()->DrawOval(10, 10, 41, 41);
    const QImage image = ImageOf(picture);
    const QRect box = inkBox(image);
    const int thickness = int(std::lround(ratio));
    const int middle = box.center().y();
    int run = 0;
    for (int x = box.left(); isSet(image, x, middle); ++x)
        ++run;
    QVERIFY2(run >= thickness, qPrintable(QString::number(run)));
    QVERIFY(!isSet(image, box.center().x(), middle)); // hollow
    // Closed: the set pixels are one 8-connected ring; walk it from the top and count.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += isSet(image, x, y);
    QSet<QPair<int, int>> seen;
    QList<QPair<int, int>> todo;
    for (int x = box.left(); x <= box.right(); ++x)
        if (isSet(image, x, box.top())) {
            todo << qMakePair(x, box.top());
            break;
        }
    while (!todo.isEmpty()) {
        const auto p = todo.takeLast();
        if (seen.contains(p) || !isSet(image, p.first, p.second))
            continue;
        seen.insert(p);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                todo << qMakePair(p.first + dx, p.second + dy);
    }
    QCOMPARE(seen.size(), ink);
}

// Text goes through QPainter at the device's resolution: the picture at ratio 2 is not the
// ratio 1 picture enlarged, whose every 2 x 2 block would be one colour.
void TestScaledPicture::textIsDrawnAtTheDeviceResolution()
{
    Picture sharp(80, 20, 2, PaintPixels);
    Graphics& g = *sharp.graphics();
    g.TextFont = "Helvetica";
    g.TextSize = 12;
    g.DrawString("r = 6.0", 2, 15);
    const QImage image = ImageOf(sharp);
    QVERIFY(inkBox(image).width() > 40);
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            mixedBlocks +=
                image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
        }
    QVERIFY2(mixedBlocks > 20, qPrintable(QString::number(mixedBlocks)));
    // Measured in logical pixels, as at ratio 1.
    Picture plain(80, 20, 1, PaintPixels);
    Graphics& p = *plain.graphics();
    p.TextFont = g.TextFont;
    p.TextSize = g.TextSize;
    QCOMPARE(g.StringWidth("r = 6.0"), p.StringWidth("r = 6.0"));
}

void TestScaledPicture::regionPutBackRestoresThePixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    for (double ratio : {1.0, 1.25, 1.5, 2.0})
        for (int offset : {0, 1, 2, 3, 7})
            QTest::addRow("ratio %g at %d", ratio, offset) << ratio << offset << 2 * offset + 1;
    QTest::newRow("cut by the left and top edges") << 1.5 << -4 << -3;
    QTest::newRow("cut by the right and bottom edges") << 1.5 << 35 << 36;
}

// What a moving marker relies on: take the pixels under a square, draw over it, put them back,
// and the picture is as it was, at any offset and ratio.
void TestScaledPicture::regionPutBackRestoresThePixels()
{
    QFETCH(double, ratio);
    QFETCH(int, x);
    QFETCH(int, y);
    Picture picture(40, 40, ratio, PaintPixels);
    Graphics& g = *picture.graphics();
    g.ForeColor = {0, 120, 0};
    for (Integer i = 0; i < 40; i += 3)
        g.DrawLine(0, i, 39, 39 - i);
    g.FillOval(12, 12, 9, 7);
    const QImage before = ImageOf(picture).copy();

    const PixelBuffer under = picture.region(x, y, 11, 11);
    g.ForeColor = {200, 30, 30};
    g.FillRect(x, y, 11, 11);
    QVERIFY(ImageOf(picture) != before);
    picture.putRegion(under, x, y);
    QCOMPARE(ImageOf(picture), before);
}

// Copying a picture into another of the same ratio keeps every device pixel: no resampling.
void TestScaledPicture::copyBetweenPicturesKeepsEveryDevicePixel()
{
    Picture source(30, 20, 2, PaintPixels);
    Graphics& g = *source.graphics();
    g.FillOval(3, 3, 5, 5);
    g.DrawLine(0, 19, 29, 0);
    g.TextFont = "Helvetica";
    g.TextSize = 10;
    g.DrawString("x", 12, 12);
    Picture copy(30, 20, 2, PaintPixels);
    copy.graphics()->DrawPicture(source, 0, 0, 30, 20, 0, 0, 30, 20);
    QCOMPARE(ImageOf(copy), ImageOf(source));
}

// Far coordinates are cut before they are scaled; nothing beyond the picture is drawn, and what
// reaches into it still is.
void TestScaledPicture::farCoordinatesAreSafe()
{
    constexpr Integer far = Integer(1) << 62;
    constexpr Integer extreme = std::numeric_limits<Integer>::max();
    Picture picture(20, 20, 1.5, PaintPixels);
    Graphics& g = *picture.graphics();
    g.DrawLine(-far, 5, far, 5);
    g.FillRect(-far, -far, extreme, extreme);
    g.FillOval(-far, -far, extreme, 3);
    g.DrawOval(-far, -far, extreme, extreme);
    g.DrawRect(-far, -far, extreme, extreme);
    g.FillPolygon({-far, -far, far, 0, 0, far});
    g.DrawLine(extreme, extreme, -extreme, -extreme);
    QVERIFY(isSet(ImageOf(picture), 10, 10));
}

QTEST_MAIN(TestScaledPicture)
#include "tst_scaledpicture.moc"
