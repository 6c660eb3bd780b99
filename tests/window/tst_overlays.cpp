// The orbit plot's overlays, in the picture: nothing when off, the horizon disk, the special
// circles with their labels and the connecting lines with one arrow when on, all inside the frame
// and all part of the full redraw (zoom, printing).
#include "WindowTest.h"
#include "gui/PixelPainting.h"
#include "gui/QtTypes.h"

#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "sim/SpecialRadii.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <cmath>

namespace {

QColor qColor(Color c) { return QColor(c.r, c.g, c.b); }

const QColor horizonColor = qColor(OverlayStyle::horizon);
const QColor iscoColor = qColor(OverlayStyle::isco);
const QColor photonColor = qColor(OverlayStyle::photonOrbit);
const QColor ergosphereColor = qColor(OverlayStyle::ergosphere);
const QColor pathColor = qColor(OverlayStyle::path);
const QColor arrowColor = qColor(OverlayStyle::arrow);
const QColor nudgeColor = qColor(OverlayStyle::nudge);

OverlayChoice allOn() { return {true, true, true}; }

void startOrbit(MainWndo& w, double r0, double omFrac, double a, std::int64_t gr)
{
    w.sim().r0 = r0;
    w.sim().OmFrac = omFrac;
    w.sim().a = a;
    w.sim().gr = gr;
    w.sim().tdiv = 100;
    w.PBReset_Action();
}

// A printer that keeps the page it was sent.
class KeptPage : public RecordingGraphics {
public:
    explicit KeptPage(std::vector<Call>& page) : m_page(page) {}
    ~KeptPage() override { m_page = calls; }

private:
    std::vector<Call>& m_page;
};

} // namespace

class TestOverlays : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void offLeavesPictureUnchanged();
    void horizon_data();
    void horizon();
    void horizonCutToFrame();
    void bodyDrawnAfterRestarts();
    void specialOrbits_data();
    void specialOrbits();
    void specialOrbitLabels_data();
    void specialOrbitLabels();
    void connectDotsOneArrow();
    void arrowPassesUnderTheLegend();
    void nudgeLeavesARing();
    void linesDoNotJoinRuns();
    void printedPageHasOverlays();

private:
    QImage picture() const { return ImageOf(*graph().GPict).copy(); }
    QPointF centrePixel() const
    {
        return {static_cast<double>(graph().XC->Coord(0)), static_cast<double>(graph().YC->Coord(0))};
    }
    QColor at(double x, double y) const
    {
        return ImageOf(*graph().GPict).pixelColor(int(graph().XC->Coord(x)), int(graph().YC->Coord(y)));
    }
    // Pixels of colour c whose distance from the centre is within 1.5 pixels of r plot units.
    int onCircle(const QColor& c, double r) const
    {
        const QImage image = picture();
        const QPointF centre = centrePixel();
        const double radius = r * graph().XC->VToPix;
        int count = 0;
        for (int y = int(graph().GTop()); y <= graph().GBot(); ++y)
            for (int x = int(graph().GLeft()); x <= graph().GRight(); ++x)
                if (image.pixelColor(x, y) == c
                    && std::abs(std::hypot(x - centre.x(), y - centre.y()) - radius) <= 1.5)
                    ++count;
        return count;
    }
    // Pixels beyond the frame line that differ from the same plot drawn without overlays.
    int changedOutsideFrame()
    {
        const OverlayChoice chosen = w().overlays();
        const QImage with = picture();
        w().setOverlays({});
        graph().ReDrawAll();
        const QImage without = picture();
        w().setOverlays(chosen);
        graph().ReDrawAll();
        int count = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const bool outside =
                    x < graph().GLeft() || x > graph().GRight() || y < graph().GTop() || y > graph().GBot();
                if (outside && with.pixel(x, y) != without.pixel(x, y))
                    ++count;
            }
        return count;
    }
    // Arrow-coloured pixels inside box.
    int arrowPixelsIn(const QRect& box) const
    {
        const QImage image = picture();
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += image.pixelColor(x, y) == arrowColor;
        return count;
    }
    // Arrow-coloured pixels, and how far the farthest lies from the latest point.
    std::pair<int, double> arrowPixels() const
    {
        const QImage image = picture();
        const Point latest = w().thePoints.back();
        const double lx = double(graph().XC->Coord(latest.x()));
        const double ly = double(graph().YC->Coord(latest.y()));
        int count = 0;
        double farthest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == arrowColor) {
                    ++count;
                    farthest = std::max(farthest, std::hypot(x - lx, y - ly));
                }
        return {count, farthest};
    }
};

void TestOverlays::offLeavesPictureUnchanged()
{
    QCOMPARE(w().overlays(), OverlayChoice{});
    startOrbit(w(), 15, 0.8, 0, 1);
    w().PB100()->click();
    graph().ReDrawAll();
    const QImage plain = picture();
    w().setOverlays(allOn());
    QVERIFY(picture() != plain);
    w().setOverlays({});
    QCOMPARE(picture(), plain);
}

void TestOverlays::horizon_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("gr");
    QTest::addColumn<double>("inside");
    QTest::addColumn<double>("outside");

    // r₊ = 2 for Schwarzschild, 1 + √(1 − 0.81) = 1.436 for a = 0.9; Newton: a marker of a few
    // pixels at the centre.
    QTest::newRow("schwarzschild") << 0.0 << 1 << 1.8 << 2.3;
    QTest::newRow("kerr 0.9") << 0.9 << 1 << 1.3 << 1.65;
    QTest::newRow("newton") << 0.0 << 0 << 0.0 << 0.7;
}

void TestOverlays::horizon()
{
    QFETCH(double, a);
    QFETCH(int, gr);
    QFETCH(double, inside);
    QFETCH(double, outside);
    startOrbit(w(), 15, 1, a, gr);
    w().setOverlays({true, false, false});
    const double diagonal = std::sqrt(0.5);
    QCOMPARE(at(inside * diagonal, inside * diagonal), horizonColor);
    QVERIFY(at(outside * diagonal, -outside * diagonal) != horizonColor);
    QVERIFY(at(-outside, 0.3) != horizonColor);
    QCOMPARE(changedOutsideFrame(), 0);
}

// Zoomed in so far that the disk covers the whole frame: it fills the inside and leaves the frame
// line and everything around it alone.
void TestOverlays::horizonCutToFrame()
{
    w().setOverlays({true, false, false});
    graph().XB->SetRange(-1, 1);
    graph().YL->SetRange(-1, 1);
    graph().ReDrawAll();
    const QImage image = picture();
    const int midX = int((graph().GLeft() + graph().GRight()) / 2);
    const int midY = int((graph().GTop() + graph().GBot()) / 2);
    QCOMPARE(image.pixelColor(int(graph().GLeft()) + 1, int(graph().GTop()) + 1), horizonColor);
    QCOMPARE(image.pixelColor(int(graph().GRight()) - 1, int(graph().GBot()) - 1), horizonColor);
    QCOMPARE(image.pixelColor(int(graph().GLeft()), midY), QColor(Qt::black));
    QCOMPARE(image.pixelColor(midX, int(graph().GBot())), QColor(Qt::black));
    QCOMPARE(changedOutsideFrame(), 0);
}

// A restart wipes the plot without a full redraw: the disk and circles come back with the frame,
// for the new parameters.
void TestOverlays::bodyDrawnAfterRestarts()
{
    w().setOverlays({true, true, false});
    const double diagonal = std::sqrt(0.5);
    const auto diskAt = [&](double r) { return at(r * diagonal, r * diagonal) == horizonColor; };
    w().PMTDiv()->setCurrentIndex(w().PMTDiv()->currentIndex() + 1);
    QVERIFY(diskAt(1.8));
    QVERIFY(onCircle(iscoColor, 6) > 0);
    w().PBReset()->click();
    QVERIFY(diskAt(1.8));
    QVERIFY(onCircle(photonColor, 3) > 0);
    w().CBGR()->click(); // Newton: no horizon, no circles
    QVERIFY(!diskAt(1.8));
    QCOMPARE(onCircle(iscoColor, 6), 0);
}

void TestOverlays::specialOrbits_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("radius");

    QTest::newRow("schwarzschild isco") << 0.0 << iscoColor << 6.0;
    QTest::newRow("schwarzschild photon") << 0.0 << photonColor << 3.0;
    QTest::newRow("kerr isco prograde") << 0.9 << iscoColor << 2.320883;
    QTest::newRow("kerr isco retrograde") << 0.9 << iscoColor << 8.717352;
    QTest::newRow("kerr photon prograde") << 0.9 << photonColor << 1.557946;
    QTest::newRow("kerr photon retrograde") << 0.9 << photonColor << 3.910268;
    QTest::newRow("kerr ergosphere") << 0.9 << ergosphereColor << 2.0;
}

void TestOverlays::specialOrbits()
{
    QFETCH(double, a);
    QFETCH(QColor, colour);
    QFETCH(double, radius);
    startOrbit(w(), 15, 1, a, 1);
    QCOMPARE(onCircle(colour, radius), 0);
    w().setOverlays({false, true, false});
    // Dashed: about half of the circle's 2πr·VToPix pixels, and at least a good part of them.
    const double circumference = 2 * M_PI * radius * graph().XC->VToPix;
    QVERIFY2(onCircle(colour, radius) > 0.3 * circumference,
             qPrintable(QString::number(onCircle(colour, radius))));
    QCOMPARE(changedOutsideFrame(), 0);
    // Zoomed in, circles that reach beyond the frame are cut at it.
    graph().XB->SetRange(-2.5, 2.5);
    graph().YL->SetRange(-2.5, 2.5);
    graph().ReDrawAll();
    QCOMPARE(changedOutsideFrame(), 0);
}

void TestOverlays::specialOrbitLabels_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("gr");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("newton has none") << 0.0 << 0 << QStringList();
    QTest::newRow("schwarzschild") << 0.0 << 1 << QStringList({"ISCO", "photon orbit"});
    QTest::newRow("kerr") << 0.9 << 1
                          << QStringList({"ISCO pro", "ISCO retro", "photon orbit pro", "photon orbit retro",
                                          "ergosphere"});
}

void TestOverlays::specialOrbitLabels()
{
    QFETCH(double, a);
    QFETCH(int, gr);
    QFETCH(QStringList, labels);
    startOrbit(w(), 15, 1, a, gr);
    w().setOverlays({false, true, false});
    PlotRecorder recorder(graph());
    graph().ReDrawAll();
    // Each circle named once: alone, or with the circles too close to it to tell apart.
    QStringList drawn;
    for (const auto& call : recorder.recorder.callsOf(QStringLiteral("DrawString")))
        if (call.color != Color{0, 0, 0})
            drawn << call.text.split(QStringLiteral(", "));
    drawn.sort();
    labels.sort();
    QCOMPARE(drawn, labels);
}

// Lines follow the steps as they are drawn; only the latest point carries the arrow, through
// single steps, presses, full redraws and a restart.
void TestOverlays::connectDotsOneArrow()
{
    startOrbit(w(), 15, 0.8, 0, 1);
    w().setOverlays({false, false, true});
    w().PB20()->click();
    const auto [count, farthest] = arrowPixels();
    QVERIFY(count > 5);
    QVERIFY2(farthest <= 12, qPrintable(QString::number(farthest)));
    const QImage before = picture();
    int pathPixels = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            pathPixels += before.pixelColor(x, y) == pathColor;
    QVERIFY(pathPixels > 20);

    const auto checkOneArrow = [this](const char* when) {
        const auto [n, far] = arrowPixels();
        QVERIFY2(n > 5 && far <= 12, when);
    };
    for (int i = 0; i < 5; ++i)
        w().PB1()->click();
    checkOneArrow("after single steps");
    w().PB100()->click();
    checkOneArrow("after a press");
    graph().ReDrawAll();
    checkOneArrow("after a full redraw");
    w().PB5()->click();
    checkOneArrow("after stepping on from a full redraw");
    w().PMInitR()->setCurrentIndex(w().PMInitR()->currentIndex() + 1);
    QCOMPARE(arrowPixels().first, 0); // a new run has only its start point
    w().PB5()->click();
    checkOneArrow("after a restart");
    QCOMPARE(changedOutsideFrame(), 0);
}

// The particle passes under the legend of a kept orbit: the legend stays whole over its arrow, and
// the arrow leaves nothing behind, step by step and through a full redraw.
void TestOverlays::arrowPassesUnderTheLegend()
{
    startOrbit(w(), 15, 1, 0, 1);
    w().PB100()->click();
    w().keepForComparison();
    w().setOverlays({false, false, true});
    const auto legend = [this] {
        const OrbitRecord& record = w().record();
        return w().keptOrbits().legendLayout(graph(), describeNow(record.runStart(), record.runNudges()), {});
    };
    const auto check = [&](const QString& when) {
        QVERIFY2(arrowPixelsIn(toQt(legend()->box)) == 0, qPrintable(when));
        QVERIFY2(arrowPixels().second <= 12, qPrintable(when));
    };
    int under = 0;
    for (int step = 1; step <= 100 && !QTest::currentTestFailed(); ++step) {
        w().PB1()->click();
        check(QStringLiteral("step %1").arg(step));
        const Point latest = w().thePoints.back();
        if (toQt(legend()->box)
                .contains(int(graph().XC->Coord(latest.x())), int(graph().YC->Coord(latest.y())))
            && ++under == 1) {
            graph().ReDrawAll();
            check(QStringLiteral("a full redraw at step %1").arg(step));
        }
    }
    QVERIFY2(under > 3, qPrintable(QString::number(under)));
}

// A nudge leaves a ring where the particle was pushed, over the dots that come after it, the same
// in a full redraw; a Reset takes it away with the points.
void TestOverlays::nudgeLeavesARing()
{
    startOrbit(w(), 15, 1, 0, 1);
    w().PB20()->click();
    const Point pushed = w().thePoints.back();
    QVERIFY(w().nudge(+1));
    const QPointF centre(graph().XC->Coord(pushed.x()), graph().YC->Coord(pushed.y()));
    const auto ring = [&] {
        const QImage image = picture();
        std::vector<QPoint> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == nudgeColor)
                    found.emplace_back(x, y);
        return found;
    };
    const auto checkRing = [&](const char* when) {
        const std::vector<QPoint> found = ring();
        QVERIFY2(found.size() > 40, when);
        for (const QPoint& p : found) {
            const double distance = std::hypot(p.x() - centre.x(), p.y() - centre.y());
            QVERIFY2(distance > OrbitOverlays::nudgeMarkRadius - 2.5
                         && distance < OrbitOverlays::nudgeMarkRadius + 0.5,
                     when);
        }
    };
    checkRing("after the nudge");
    // The next steps' dots pass through the ring; it goes back over them.
    w().PB5()->click();
    checkRing("after steps");
    const std::vector<QPoint> stepped = ring();
    graph().ReDrawAll();
    QVERIFY(ring() == stepped);
    w().PBReset_Action();
    QVERIFY(ring().empty());
}

void TestOverlays::linesDoNotJoinRuns()
{
    w().setOverlays({false, false, true});
    startOrbit(w(), 15, 0.8, 0, 1);
    w().PB20()->click();
    w().PMTDiv()->setCurrentIndex(w().PMTDiv()->currentIndex() + 1); // a second run
    w().PB20()->click();
    QCOMPARE(w().record().runStarts().size(), std::size_t(2));
    PlotRecorder recorder(graph());
    graph().ReDrawAll();
    int lines = 0;
    for (const auto& call : recorder.recorder.callsOf(QStringLiteral("DrawLine")))
        lines += call.color == OverlayStyle::path;
    // Every consecutive pair within a run, none across.
    QCOMPARE(lines, int(w().thePoints.size()) - 2);
}

// The printer gets the overlays through the same full redraw; the screen's arrow is not
// disturbed by it.
void TestOverlays::printedPageHasOverlays()
{
    startOrbit(w(), 15, 0.8, 0, 1);
    w().setOverlays(allOn());
    w().PB20()->click();
    std::vector<RecordingGraphics::Call> page;
    rec().printerDialog = [&page](const QString&, Integer, Integer) {
        return std::make_unique<KeptPage>(page);
    };
    graph().PrintGraph({});
    QVERIFY(!page.empty());
    const auto has = [&page](const QString& op, Color c) {
        return std::any_of(page.begin(), page.end(), [&](const RecordingGraphics::Call& call) {
            return call.op == op && call.color == c;
        });
    };
    QVERIFY(has(QStringLiteral("FillPolygon"), {64, 64, 64}));  // horizon
    QVERIFY(has(QStringLiteral("DrawLine"), {30, 110, 230}));   // ISCO
    QVERIFY(has(QStringLiteral("DrawLine"), {150, 165, 215}));  // path
    QVERIFY(has(QStringLiteral("FillPolygon"), {200, 30, 30})); // arrow
    w().PB5()->click();
    const auto [count, farthest] = arrowPixels();
    QVERIFY(count > 5 && farthest <= 12);
}

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
