// A run's dots stamped once a pixel: the same picture as a dot drawn for every point, and one
// stamp for each pixel inside the range however often the run comes back to it.
#include "RecordingGraphics.h"
#include "gui/PixelPainting.h"
#include "orbitplot/Dots.h"
#include "orbitplot/OrbitOverlays.h"
#include "tests/plot/GraphTestHost.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Forty turns of a precessing ellipse in fine steps, so that most points fall on pixels already
// dotted, with a few points far outside the range and one that is not a number at all.
std::deque<Point> longRun()
{
    std::deque<Point> points;
    const double p = 10, e = 0.5;
    for (int i = 0; i < 200'000; ++i) {
        const double phi = i * 40 * 2 * std::numbers::pi / 200'000;
        const double r = p / (1 + e * std::cos(0.93 * phi));
        points.emplace_back(r * std::cos(phi), r * std::sin(phi));
    }
    points.emplace_back(1e6, 3);
    points.emplace_back(-3, -1e300);
    points.emplace_back(std::numeric_limits<double>::quiet_NaN(), 0);
    points.emplace_back(12, 0); // the last one back inside
    return points;
}

QImage drawn(GraphTestHost& host, Graph& graph, const std::function<void(Graph&)>& dots)
{
    host.onDrawContent = dots;
    graph.ReDrawAll();
    return ImageOf(*graph.GPict).copy();
}

} // namespace

class TestDots : public QObject {
    Q_OBJECT

private slots:
    void samePictureAsEveryDot_data();
    void samePictureAsEveryDot();
    void onceAPixel();
    void pathUnderDotsAsEveryLine_data();
    void pathUnderDotsAsEveryLine();
    void rememberedAsDrawnAfresh_data();
    void rememberedAsDrawnAfresh();
};

void TestDots::samePictureAsEveryDot_data()
{
    QTest::addColumn<double>("halfRange");
    QTest::newRow("the whole orbit") << 16.0;
    QTest::newRow("zoomed in, most points outside") << 4.0;
    QTest::newRow("zoomed out, all on few pixels") << 2000.0;
}

void TestDots::samePictureAsEveryDot()
{
    QFETCH(double, halfRange);
    GraphTestHost host;
    host.onOpen = [halfRange](Graph& g) {
        configureOrbitPlot(g);
        g.XB->SetRange(-halfRange, halfRange);
        g.YL->SetRange(-halfRange, halfRange);
        g.DefineGraph();
    };
    const std::unique_ptr<Graph> graph = openGraph(host, 670, 670);
    const std::deque<Point> points = longRun();
    const QImage everyDot = drawn(host, *graph, [&](Graph& g) {
        for (const Point& p : points)
            g.DrawPoint(p.x(), p.y());
    });
    const bool clampedAfterEvery = graph->RErr;
    const QImage once = drawn(host, *graph, [&](Graph& g) { OrbitPlot::drawDots(g, points); });
    QCOMPARE(once, everyDot);
    QCOMPARE(graph->RErr, clampedAfterEvery);
}

void TestDots::onceAPixel()
{
    GraphTestHost host;
    host.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    const std::unique_ptr<Graph> graph = openGraph(host, 670, 670);
    const std::deque<Point> points = longRun();
    QSet<QPair<Integer, Integer>> pixels;
    int outside = 0;
    for (const Point& p : points) {
        if (graph->XC->Contains(p.x()) && graph->YC->Contains(p.y()))
            pixels.insert({graph->XC->Coord(p.x()), graph->YC->Coord(p.y())});
        else
            ++outside;
    }
    RecordingGraphics recorder;
    Graphics* screen = graph->GT;
    graph->GT = &recorder;
    OrbitPlot::drawDots(*graph, points);
    graph->GT = screen;
    // Of the outside points, only the one that clamps to an edge gets a dot: the general way.
    const auto stamps = qsizetype(recorder.callsOf(QStringLiteral("FillOval")).size());
    QVERIFY2(stamps >= pixels.size() && stamps <= pixels.size() + outside,
             qPrintable(QStringLiteral("%1 stamps, %2 pixels").arg(stamps).arg(pixels.size())));
    QVERIFY(pixels.size() < qsizetype(points.size()) / 4); // the run does come back to its pixels
}

void TestDots::pathUnderDotsAsEveryLine_data()
{
    QTest::addColumn<double>("halfRange");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("the whole orbit") << 16.0 << 670 << false;
    QTest::newRow("zoomed in, lines cut at the frame") << 4.0 << 670 << false;
    QTest::newRow("zoomed out, all on few pixels") << 2000.0 << 670 << false;
    QTest::newRow("a small plot, long steps") << 16.0 << 240 << false;
    // With the dots' memory, the path also leaves out the lines the dots' cover hides.
    QTest::newRow("remembered: the whole orbit") << 16.0 << 670 << true;
    QTest::newRow("remembered: zoomed in") << 4.0 << 670 << true;
    QTest::newRow("remembered: zoomed out") << 2000.0 << 670 << true;
    QTest::newRow("remembered: a small plot") << 16.0 << 240 << true;
}

// The path leaves out the lines its dots cover: with the dots over it, the picture is the one a
// line for every step gives.
void TestDots::pathUnderDotsAsEveryLine()
{
    QFETCH(double, halfRange);
    QFETCH(int, side);
    QFETCH(bool, remembered);
    GraphTestHost host;
    host.onOpen = [halfRange](Graph& g) {
        configureOrbitPlot(g);
        g.XB->SetRange(-halfRange, halfRange);
        g.YL->SetRange(-halfRange, halfRange);
        g.DefineGraph();
    };
    const std::unique_ptr<Graph> graph = openGraph(host, side, side);
    std::deque<Point> points = longRun();
    // Coarser steps too: a second run of every 97th point, not joined to the first.
    const std::size_t secondRun = points.size();
    for (std::size_t i = 0; i < secondRun; i += 97)
        points.push_back(points[i]);
    // And a third out in a corner where no other dots lie, its steps growing from a fraction of a
    // pixel to several, diagonal (the worst case): the lengths at which dots stop hiding a line.
    const std::size_t thirdRun = points.size();
    Point at(-15.8, -15.8);
    for (int i = 1; i <= 30; ++i) {
        points.push_back(at);
        at = Point(at.x() + 0.02 * i, at.y() + 0.02 * i);
    }
    const std::vector<std::size_t> runStarts{0, secondRun, thirdRun};
    const QImage everyLine = drawn(host, *graph, [&](Graph& g) {
        for (std::size_t i = 1; i < points.size(); ++i)
            if (i != secondRun && i != thirdRun)
                OrbitOverlays::drawSegment(g, points[i - 1], points[i]);
        OrbitPlot::drawDots(g, points);
    });
    OrbitPlot::DotMemory memory;
    const QImage path = drawn(host, *graph, [&](Graph& g) {
        if (remembered) {
            QVERIFY(memory.update(g, points));
            OrbitOverlays::drawPath(g, points, runStarts, &memory);
            OrbitPlot::drawDots(g, points, &memory);
        } else {
            OrbitOverlays::drawPath(g, points, runStarts);
            OrbitPlot::drawDots(g, points);
        }
    });
    QCOMPARE(path, everyLine);
    if (remembered) // most lines of the dense run lie under its dots
        QVERIFY(memory.path().inside.size() < points.size() / 10);
}

void TestDots::rememberedAsDrawnAfresh_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("points added") << QStringLiteral("added");
    QTest::newRow("a run begun") << QStringLiteral("run");
    QTest::newRow("zoomed") << QStringLiteral("zoomed");
    QTest::newRow("the same again") << QStringLiteral("none");
    // Another orbit of the same length in the same list, the memory not told.
    QTest::newRow("the trajectory replaced") << QStringLiteral("replaced");
}

// A redraw that starts from what an earlier one remembered gives the very picture that a line
// for every step and a dot for every point give, whatever changed in between.
void TestDots::rememberedAsDrawnAfresh()
{
    QFETCH(QString, change);
    GraphTestHost host;
    host.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    const std::unique_ptr<Graph> graph = openGraph(host, 670, 670);
    const std::deque<Point> whole = longRun();
    std::deque<Point> points(whole.begin(), whole.begin() + 120'000);
    std::vector<std::size_t> runStarts{0};
    OrbitPlot::DotMemory memory;
    const auto remembered = [&](Graph& g) {
        if (memory.update(g, points))
            OrbitOverlays::drawPath(g, points, runStarts, &memory);
        OrbitPlot::drawDots(g, points, &memory);
    };
    drawn(host, *graph, remembered);
    if (change == QLatin1String("added")) {
        points.insert(points.end(), whole.begin() + 120'000, whole.end());
    } else if (change == QLatin1String("run")) {
        runStarts.push_back(points.size());
        for (std::size_t i = 0; i < 150'000; i += 7)
            points.push_back(Point(whole[i].x() * 0.8, whole[i].y() * 0.8));
    } else if (change == QLatin1String("replaced")) {
        for (std::size_t i = 1; i + 1 < points.size(); ++i) // the first and last points kept
            points[i] = Point(points[i].y(), points[i].x());
    }
    host.onDrawContent = remembered;
    if (change == QLatin1String("zoomed"))
        graph->DoZoomToSel(graph->GLeft() + 100, graph->GTop() + 150, graph->GLeft() + 300,
                           graph->GTop() + 260);
    else
        graph->ReDrawAll();
    const QImage again = ImageOf(*graph->GPict).copy();
    const bool clampedAgain = graph->RErr;
    host.onDrawContent = [&](Graph& g) {
        for (std::size_t i = 1; i < points.size(); ++i)
            if (!std::binary_search(runStarts.begin(), runStarts.end(), i))
                OrbitOverlays::drawSegment(g, points[i - 1], points[i]);
        for (const Point& p : points)
            g.DrawPoint(p.x(), p.y());
    };
    graph->ReDrawAll();
    QCOMPARE(again, ImageOf(*graph->GPict));
    QCOMPARE(clampedAgain, graph->RErr);
}

QTEST_MAIN(TestDots)
#include "tst_dots.moc"
