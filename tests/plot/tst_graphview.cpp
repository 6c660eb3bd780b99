// The plot as a model behind its view, with no widget and no application: the view's size and
// resolution lay it out, its repaint is asked for, keys zoom, and scroll bars are set up through
// their interface.
#include "graphics/Picture.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "plot/GraphView.h"
#include "plot/ScrollBar.h"

#include <QTest>

namespace {

// A view of constant size and resolution that counts the repaint requests it gets and paints
// nothing. Its default Color and Painter are enough because the tests read the graph's layout and
// state, not pixels.
class FixedView : public GraphView {
public:
    FixedView(Integer width, Integer height, double ratio) : m_width(width), m_height(height), m_ratio(ratio)
    {
    }

    // Opening a graph also asks for repaints, so a test of one action compares the count before
    // and after it.
    int paints = 0;

    Integer ViewWidth() const override { return m_width; }
    Integer ViewHeight() const override { return m_height; }
    double DeviceRatio() const override { return m_ratio; }
    void RequestPaint() override { ++paints; }
    Color FrameColor() const override { return {}; }
    PixelPainter Painter() const override { return {}; }

private:
    Integer m_width, m_height;
    double m_ratio;
};

// Both axes -16 .. 16, as the orbit plot opens.
class RangedHost : public GraphHost {
public:
    // Not owned, and null unless the test sets it. It has to be set before Event_Open for the
    // graph to set the bar up while opening.
    ScrollBar* bar = nullptr;

    void Open(Graph& g) override
    {
        // Each axis spans 32 units, the starting width that the zoom test halves to 16 and returns
        // to 32.
        g.XB->SetRange(-16, 16);
        g.YL->SetRange(-16, 16);
        g.DefineGraph();
    }
    ScrollBar* ScBarHQuery(Graph&) override { return bar; }
};

struct RecordedBar : ScrollBar {
    // The expected steps and maximum are not negative, so a setter that was not called leaves -1
    // and fails the comparison.
    Integer single = -1, page = -1, maximum = -1;
    bool enabled = true;
    void SetSteps(Integer s, Integer p) override
    {
        single = s;
        page = p;
    }
    void SetMaximum(Integer m) override { maximum = m; }
    void SetEnabled(bool e) override { enabled = e; }
};

} // namespace

class TestGraphView : public QObject {
    Q_OBJECT

private slots:
    void viewLaysOutThePicture_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("scale");
        QTest::newRow("plain screen") << 1.0 << 1.0;
        QTest::newRow("HiDPI screen") << 2.0 << 1.0;
        QTest::newRow("larger plot text") << 1.0 << 2.0;
        QTest::newRow("both") << 1.25 << 2.0;
    }
    void viewLaysOutThePicture()
    {
        QFETCH(double, ratio);
        QFETCH(double, scale);
        // With ratio 1.25 and scale 2, the 1000 x 800 view becomes a frame of 500 x 400 plot
        // pixels, and the picture's ratio is 2.5. View and host are declared before the graph,
        // which holds pointers to them, so they outlive it.
        FixedView view(1000, 800, ratio);
        RangedHost host;
        Graph graph(&view, &host);
        graph.setPlotScale(scale);
        graph.Event_Open();
        QVERIFY(graph.isOpen());
        // The frame area is the view in the plot's pixels; the picture has the view's resolution.
        QCOMPARE(graph.FWidth, Integer(1000 / scale));
        QCOMPARE(graph.FHeight, Integer(800 / scale));
        QCOMPARE(graph.GPict->ratio(), ratio * scale);
        QVERIFY(graph.GRight() <= graph.FWidth && graph.GBot() <= graph.FHeight);
        QVERIFY(view.paints > 0);
        graph.Event_Close();
    }

    void dragAsksForARepaint()
    {
        FixedView view(600, 600, 1);
        RangedHost host;
        Graph graph(&view, &host);
        graph.Event_Open();
        const Integer x = graph.GLeft() + 20, y = graph.GTop() + 20;
        QVERIFY(graph.Event_MouseDown(x, y));
        // Counted after the press, so requests from opening or from the press do not blur the
        // result: one drag step asks for exactly one repaint.
        const int before = view.paints;
        graph.Event_MouseDrag(x + 50, y + 40);
        QCOMPARE(view.paints, before + 1);
        graph.Event_Close();
    }

    void keysZoomAndReturn()
    {
        FixedView view(600, 600, 1);
        RangedHost host;
        Graph graph(&view, &host);
        QVERIFY(!graph.Event_KeyDown('+')); // nothing to zoom before opening
        graph.Event_Open();
        QVERIFY(graph.Event_KeyDown('+'));
        QCOMPARE(graph.XC->VMax - graph.XC->VMin, 16.0);
        QVERIFY(graph.Event_KeyDown('-'));
        QCOMPARE(graph.XC->VMax - graph.XC->VMin, 32.0);
        QVERIFY(graph.Event_KeyDown('='));
        // The span is 32 again after this key, whatever the '=' before it did to the range.
        QVERIFY(graph.Event_KeyDown('0'));
        QCOMPARE(graph.XC->VMax - graph.XC->VMin, 32.0);
        QVERIFY(!graph.Event_KeyDown('x'));
        graph.Event_Close();
    }

    void scrollBarPansOnlyWhatDoesNotFit()
    {
        FixedView view(400, 600, 1);
        RangedHost host;
        RecordedBar bar;
        host.bar = &bar;
        Graph graph(&view, &host);
        graph.Event_Open();
        // The picture keeps its 928 pixels' width; the view shows 400 of them.
        QCOMPARE(bar.single, Integer(10));
        QCOMPARE(bar.page, Integer(50));
        QVERIFY(bar.enabled);
        // The maximum is the part of the picture that the view cannot show at once: 928 - 400 =
        // 528 pixels.
        QCOMPARE(bar.maximum, graph.FWidth - 400);
        graph.Event_Close();
    }
};

// Runs the tests without creating an application object, which works because nothing here is a
// widget. The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestGraphView)
#include "tst_graphview.moc"
