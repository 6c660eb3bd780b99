// Nothing of the data or of the axes lands beyond the frame: not at a deep zoom, where the
// range is tiny beside its values, and not after the square adjustment, whose frame holds only
// the whole pixels its range needs.
#include "GraphTestHost.h"
#include "RecordingGraphics.h"
#include "RecordingServices.h"
#include "gui/GraphWidget.h"

#include <QTest>

namespace {
struct FrameEdges {
    Integer left, top, right, bottom;
};

FrameEdges edgesOf(const Graph& g) { return {g.GLeft(), g.GTop(), g.GRight(), g.GBot()}; }

// The first line, of those recorded, that reaches beyond the frame along its axis: ticks, grid
// lines and lines at zero are vertical for an X axis and horizontal for a Y axis.
QString lineBeyond(const RecordingGraphics& gt, const FrameEdges& f)
{
    for (const RecordingGraphics::Call& c : gt.callsOf(QStringLiteral("DrawLine"))) {
        const Integer x1 = c.args[0], y1 = c.args[1], x2 = c.args[2], y2 = c.args[3];
        const bool xBeyond = x1 == x2 && (x1 < f.left || x1 > f.right);
        const bool yBeyond = y1 == y2 && (y1 < f.top || y1 > f.bottom);
        if (xBeyond || yBeyond)
            return c.toString();
    }
    return {};
}

// Whether the axis's range reaches half a pixel or more beyond its frame, so that a plain
// rounding of its far end would land on the next pixel out.
bool rangeOverhangs(const Axis& a)
{
    return (a.VMax - a.VMin) * a.VToPix >= static_cast<double>(a.CLength) + 0.5;
}
} // namespace

class TestDeepZoom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void squareAdjustmentKeepsTicksAndGridInsideTheFrame();
    void dotsJustOutsideADeepZoomAreNotDrawn_data();
    void dotsJustOutsideADeepZoomAreNotDrawn();

private:
    std::unique_ptr<ScopedRecordingServices> m_services;
    GraphTestHost m_host;
    RecordingGraphics m_gt;
    std::unique_ptr<GraphWidget> m_graph;
};

void TestDeepZoom::init()
{
    m_services = std::make_unique<ScopedRecordingServices>();
    m_host.onOpen = [this](Graph& g) {
        g.GT = &m_gt;
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    m_graph = openGraph(m_host, 600, 500);
    QVERIFY(!m_graph->UErr);
}

void TestDeepZoom::cleanup()
{
    const QStringList messages = (*m_services)->messages;
    m_graph.reset();
    m_services.reset();
    QCOMPARE(messages, QStringList{});
}

void TestDeepZoom::squareAdjustmentKeepsTicksAndGridInsideTheFrame()
{
    // The orbit plot at a range of sizes: whichever axis is adjusted, its frame is the whole
    // pixels its range needs, so its far end lies up to a pixel beyond the frame edge.
    int overhanging = 0;
    for (int width = 500; width <= 560; width += 3) {
        for (int height = 400; height <= 460; height += 7) {
            m_gt.clear();
            m_graph->resize(width, height);
            m_graph->HandleResize();
            QVERIFY(!m_graph->UErr);
            overhanging += rangeOverhangs(*m_graph->XB) || rangeOverhangs(*m_graph->YL);
            const QString beyond = lineBeyond(m_gt, edgesOf(*m_graph));
            QVERIFY2(beyond.isEmpty(),
                     qPrintable(
                         QStringLiteral("%1 x %2: %3 beyond the frame").arg(width).arg(height).arg(beyond)));
            const Integer x = m_graph->XC->Coord(m_graph->XC->VMax);
            const Integer y = m_graph->YC->Coord(m_graph->YC->VMax);
            QCOMPARE(x, m_graph->GRight());
            QCOMPARE(y, m_graph->GTop());
        }
    }
    // Some sizes must overhang, or the walk proves nothing.
    QVERIFY(overhanging > 0);
}

void TestDeepZoom::dotsJustOutsideADeepZoomAreNotDrawn_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // Ranges whose span is tiny beside their values; a tolerance of 1e-5 of the values reaches
    // several pixels here.
    QTest::newRow("14.9945 .. 15.0055") << 14.9945 << 15.0055;
    QTest::newRow("-15.0055 .. -14.9945") << -15.0055 << -14.9945;
    QTest::newRow("1e6 .. 1e6 + 0.02") << 1e6 << 1e6 + 0.02;
}

void TestDeepZoom::dotsJustOutsideADeepZoomAreNotDrawn()
{
    QFETCH(double, min);
    QFETCH(double, max);
    Graph& g = *m_graph;
    g.XB->SetRange(min, max);
    g.YL->SetRange(min, max);
    g.DefineGraph();
    QVERIFY(!g.UErr);

    // Dots from two pixels inside each edge to eight pixels beyond it, in quarter pixels, on
    // both axes, the other coordinate in the middle of its range: a dot beyond an edge by a
    // quarter pixel or more is outside the range and not drawn.
    const Axis& xAxis = *g.XC;
    const Axis& yAxis = *g.YC;
    const double xMiddle = (xAxis.VMin + xAxis.VMax) / 2;
    const double yMiddle = (yAxis.VMin + yAxis.VMax) / 2;
    m_gt.clear();
    for (int quarter = -8; quarter <= 32; ++quarter) {
        const double pixels = quarter / 4.0;
        const double xBeyond = pixels / xAxis.VToPix;
        const double yBeyond = pixels / yAxis.VToPix;
        const std::pair<double, double> dots[] = {{xAxis.VMax + xBeyond, yMiddle},
                                                  {xAxis.VMin - xBeyond, yMiddle},
                                                  {xMiddle, yAxis.VMax + yBeyond},
                                                  {xMiddle, yAxis.VMin - yBeyond}};
        for (const auto& [x, y] : dots) {
            g.DrawPoint(x, y);
            QVERIFY2(g.RErr == (quarter > 0), qPrintable(QStringLiteral("%1 pixels beyond").arg(pixels)));
        }
    }
    for (const RecordingGraphics::Call& c : m_gt.callsOf(QStringLiteral("FillOval"))) {
        const Integer cx = c.args[0] + 2, cy = c.args[1] + 2;
        QVERIFY2(cx >= g.GLeft() && cx <= g.GRight() && cy >= g.GTop() && cy <= g.GBot(),
                 qPrintable(c.toString() + QStringLiteral(" centred outside the frame")));
    }
}

QTEST_MAIN(TestDeepZoom)
#include "tst_deepzoom.moc"
