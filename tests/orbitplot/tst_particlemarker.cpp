// The particle's marker at the latest point: a ring round its dot and an arrow the way it moves,
// on the plot's own picture (taken off again without a trace) and in a vector file's calls.
#include "RecordingGraphics.h"
#include "gui/PixelPainting.h"
#include "orbitplot/MovingArrow.h"
#include "orbitplot/OverlayStyle.h"
#include "orbitplot/ParticleMarker.h"
#include "tests/plot/GraphTestHost.h"

#include <QImage>
#include <QTest>
#include <cmath>

namespace {

// -10 to 10 on both axes, 600 pixels square: a unit is about 27 pixels.
std::unique_ptr<Graph> plot(GraphTestHost& host)
{
    host.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.XB->SetRange(-10, 10);
        g.YL->SetRange(-10, 10);
        g.DefineGraph();
    };
    return openGraph(host, 600, 600);
}

QColor arrowColour() { return {OverlayStyle::arrow.r, OverlayStyle::arrow.g, OverlayStyle::arrow.b}; }

// The marker's pixels, as offsets from the dot's pixel, on a picture that held nothing else.
QList<QPoint> markerPixels(const QImage& image, QPoint dot)
{
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == arrowColour())
                pixels << QPoint(x, y) - dot;
    return pixels;
}

} // namespace

class TestParticleMarker : public QObject {
    Q_OBJECT

private slots:
    void arrowPointsTheWayItMoves_data();
    void arrowPointsTheWayItMoves();
    void ringAloneWithoutDirection();
    void directionOfFineSteps();
    void stopsAtTheFrame();
    void takenOffWithoutATrace();
};

void TestParticleMarker::arrowPointsTheWayItMoves_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPointF>("direction"); // in picture pixels, y downwards
    QTest::newRow("right") << QPointF(-1, 0) << QPointF(0, 0) << QPointF(1, 0);
    QTest::newRow("up") << QPointF(2, -1) << QPointF(2, 0) << QPointF(0, -1);
    QTest::newRow("down left") << QPointF(1, 1) << QPointF(0, 0) << QPointF(-M_SQRT1_2, M_SQRT1_2);
}

// The pixels farthest from the dot lie ahead of it along the motion, up to the arrow's reach,
// and none lies behind the ring.
void TestParticleMarker::arrowPointsTheWayItMoves()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, at);
    QFETCH(QPointF, direction);
    GraphTestHost host;
    auto graph = plot(host);
    const auto pixel = ParticleMarker::pixelOf(*graph, Point(at.x(), at.y()));
    QVERIFY(pixel);
    ParticleMarker::draw(*graph, Point(from.x(), from.y()), Point(at.x(), at.y()));
    const QList<QPoint> pixels =
        markerPixels(ImageOf(*graph->GPict), QPoint(int(pixel->first), int(pixel->second)));
    QVERIFY(!pixels.isEmpty());
    double farthest = 0;
    QPointF tip;
    for (const QPoint& p : pixels) {
        const double along = p.x() * direction.x() + p.y() * direction.y();
        QVERIFY2(along >= -double(ParticleMarker::ringRadius) - 1,
                 qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        if (std::hypot(p.x(), p.y()) > farthest) {
            farthest = std::hypot(p.x(), p.y());
            tip = p;
        }
    }
    const double reach = double(ParticleMarker::ringRadius + ParticleMarker::shaftLength);
    QVERIFY2(std::abs(farthest - reach) <= 1.5, qPrintable(QString::number(farthest)));
    QVERIFY(tip.x() * direction.x() + tip.y() * direction.y() >= reach - 1.5);
    // Everything within the square the moving arrow keeps, to be put back.
    for (const QPoint& p : pixels)
        QVERIFY(std::abs(p.x()) <= ParticleMarker::box && std::abs(p.y()) <= ParticleMarker::box);
}

void TestParticleMarker::ringAloneWithoutDirection()
{
    GraphTestHost host;
    auto graph = plot(host);
    const auto pixel = ParticleMarker::pixelOf(*graph, Point(1, 1));
    ParticleMarker::draw(*graph, std::nullopt, Point(1, 1));
    const QList<QPoint> pixels =
        markerPixels(ImageOf(*graph->GPict), QPoint(int(pixel->first), int(pixel->second)));
    QVERIFY(!pixels.isEmpty());
    for (const QPoint& p : pixels) {
        const double r = std::hypot(p.x(), p.y());
        QVERIFY(r >= ParticleMarker::ringRadius - 2 && r <= ParticleMarker::ringRadius + 0.8);
    }
}

// Steps far finer than a pixel still give the direction, from the latest point a few pixels back;
// a run's first point gives none.
void TestParticleMarker::directionOfFineSteps()
{
    GraphTestHost host;
    auto graph = plot(host);
    std::deque<Point> points;
    for (int i = 0; i <= 1000; ++i)
        points.emplace_back(2 + i * 1e-3, 3); // 1/37 pixel a step, moving right
    const std::optional<Point> from = ParticleMarker::directionFrom(*graph, points, 0, points.size() - 1);
    QVERIFY(from);
    QVERIFY(from->x() < points.back().x());
    const double pixels = (points.back().x() - from->x()) * graph->XC->VToPix;
    QVERIFY2(pixels >= 3 && pixels < 3.1, qPrintable(QString::number(pixels)));
    QVERIFY(!ParticleMarker::directionFrom(*graph, points, 1000, 1000));
    QVERIFY(!ParticleMarker::directionFrom(*graph, points, 990, 1000)); // all on one pixel
}

// Near the frame's edge the arrow is shorter rather than drawn over the axes; outside it nothing.
void TestParticleMarker::stopsAtTheFrame()
{
    GraphTestHost host;
    auto graph = plot(host);
    ParticleMarker::draw(*graph, Point(9.4, 0), Point(9.6, 0));
    const QImage image = ImageOf(*graph->GPict);
    for (int y = 0; y < image.height(); ++y)
        for (int x = int(graph->GRight()) + 1; x < image.width(); ++x)
            QVERIFY(image.pixelColor(x, y) != arrowColour());
    QVERIFY(!markerPixels(image, {}).isEmpty());

    const QImage before = ImageOf(*graph->GPict).copy();
    ParticleMarker::draw(*graph, Point(11, 0), Point(12, 0));
    QCOMPARE(ImageOf(*graph->GPict), before);
}

// The marker moves on with the particle: each one taken off leaves the picture as it was.
void TestParticleMarker::takenOffWithoutATrace()
{
    GraphTestHost host;
    auto graph = plot(host);
    graph->DrawPoint(1, 1);
    const QImage before = ImageOf(*graph->GPict).copy();
    MovingArrow marker;
    marker.drawParticle(*graph, Point(0.9, 1.1), Point(1, 1));
    QVERIFY(ImageOf(*graph->GPict) != before);
    marker.erase(*graph);
    QCOMPARE(ImageOf(*graph->GPict), before);
}

QTEST_MAIN(TestParticleMarker)
#include "tst_particlemarker.moc"
