// The ground of the legend and the live readout: the dots under it show through, faded; a box
// drawn again over itself leaves no ghost of its earlier text, and takes in the dots drawn under
// it since; a context without pixels of its own gets a white ground.
#include "RecordingGraphics.h"
#include "gui/PixelPainting.h"
#include "orbitplot/TranslucentGround.h"
#include "tests/plot/GraphTestHost.h"

#include <QImage>
#include <QTest>

namespace {

std::unique_ptr<Graph> plot(GraphTestHost& host)
{
    host.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.XB->SetRange(-10, 10);
        g.YL->SetRange(-10, 10);
        g.DefineGraph();
    };
    return openGraph(host, 400, 400);
}

constexpr IRect box{200, 100, 60, 30};
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor faded(191, 191, 191); // (3 * 255 + 0) / 4

QColor at(const Graph& graph, int x, int y) { return ImageOf(*graph.GPict).pixelColor(x, y); }

} // namespace

class TestTranslucentGround : public QObject {
    Q_OBJECT

private slots:
    void dotsShowThroughFaded();
    void noGhostOfEarlierText();
    void dotsDrawnSinceShowThrough();
    void whiteWithoutPixels();
};

void TestTranslucentGround::dotsShowThroughFaded()
{
    GraphTestHost host;
    auto graph = plot(host);
    graph->GT->ForeColor = RGB(0, 0, 0);
    graph->GT->FillRect(210, 110, 3, 3); // a dot under the box
    graph->GT->ForeColor = RGB(0, 0, 255);
    graph->GT->FillRect(box.left - 5, 110, 3, 3); // and one beside it
    TranslucentGround ground;
    ground.lay(*graph, box);
    QCOMPARE(at(*graph, 211, 111), faded);
    QCOMPARE(at(*graph, 230, 120), white);                      // nothing there: white stays white
    QCOMPARE(at(*graph, box.left - 4, 111), QColor(0, 0, 255)); // outside, untouched
    QCOMPARE(TranslucentGround::faded(0xff000000u), 0xffbfbfbfu);
}

// The readout's digits change each step: the old ones must not show through the new ground.
void TestTranslucentGround::noGhostOfEarlierText()
{
    GraphTestHost host;
    auto graph = plot(host);
    TranslucentGround ground;
    ground.lay(*graph, box);
    graph->GT->ForeColor = RGB(0, 0, 0);
    graph->GT->FillRect(220, 110, 10, 10); // the first text
    ground.drawn(*graph);
    ground.lay(*graph, box);
    QCOMPARE(at(*graph, 225, 115), white);
    // Grown wider, the box takes the old one off first.
    ground.drawn(*graph);
    graph->GT->FillRect(220, 110, 10, 10);
    ground.drawn(*graph);
    ground.lay(*graph, {box.left - 20, box.top, box.width + 20, box.height});
    QCOMPARE(at(*graph, 225, 115), white);
}

void TestTranslucentGround::dotsDrawnSinceShowThrough()
{
    GraphTestHost host;
    auto graph = plot(host);
    TranslucentGround ground;
    ground.lay(*graph, box);
    ground.drawn(*graph);
    graph->GT->ForeColor = RGB(0, 0, 0);
    graph->GT->FillRect(240, 120, 3, 3); // the run goes on under the box
    QCOMPARE(at(*graph, 241, 121), black);
    ground.lay(*graph, box);
    QCOMPARE(at(*graph, 241, 121), faded);
}

void TestTranslucentGround::whiteWithoutPixels()
{
    GraphTestHost host;
    auto graph = plot(host);
    RecordingGraphics recorder;
    Graphics* screen = graph->GT;
    graph->GT = &recorder;
    TranslucentGround().lay(*graph, box);
    graph->GT = screen;
    const auto fills = recorder.callsOf(QStringLiteral("FillRect"));
    QCOMPARE(fills.size(), std::size_t(1));
    QCOMPARE(fills[0].color, RGB(255, 255, 255));
    QCOMPARE(fills[0].args, (std::vector<Integer>{box.left, box.top, box.width, box.height}));
}

QTEST_MAIN(TestTranslucentGround)
#include "tst_translucentground.moc"
