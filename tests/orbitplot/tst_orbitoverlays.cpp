// The overlays drawn into the recording stand-in: each special circle and the horizon at its
// published radius, in the colour the overlays' style gives it, and nothing where a model has
// none.
#include "RecordingGraphics.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OverlayStyle.h"
#include "tests/plot/GraphTestHost.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(Model)
Q_DECLARE_METATYPE(Color)

namespace {

// Radii in units of GM/c² from Bardeen, Press & Teukolsky (1972), for a = 0 and a = 0.9.
constexpr double iscoKerrPro = 2.320883, iscoKerrRetro = 8.717352;
constexpr double photonKerrPro = 1.557946, photonKerrRetro = 3.910268;

// The plot from -10 to 10 on both axes, 600 pixels square: a pixel is 1/30 of a unit or so.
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

// The distance from the centre, in plot units, of a recorded pixel.
double radiusAt(const Graph& graph, Integer x, Integer y)
{
    const Axis& across = *graph.XC;
    const Axis& up = *graph.YC;
    const double px = across.VMin + double(x - across.CofMin) / across.VToPix;
    const double py = up.VMin + double(up.CofMin - y) / up.VToPix;
    return std::hypot(px, py);
}

// The radii of every corner of the calls drawn in colour.
std::vector<double> radiiIn(const Graph& graph, const std::vector<RecordingGraphics::Call>& calls,
                            Color colour)
{
    std::vector<double> radii;
    for (const RecordingGraphics::Call& call : calls) {
        if (call.color != colour || (call.op != "DrawLine" && call.op != "FillPolygon"))
            continue;
        for (std::size_t i = 0; i + 1 < call.args.size(); i += 2)
            radii.push_back(radiusAt(graph, call.args[i], call.args[i + 1]));
    }
    return radii;
}

std::vector<RecordingGraphics::Call> drawn(Graph& graph, const OverlayChoice& choice, const CentralBody& body)
{
    RecordingGraphics recorder;
    Graphics* screen = graph.GT;
    graph.GT = &recorder;
    OrbitOverlays::drawBody(graph, choice, body);
    graph.GT = screen;
    return recorder.calls;
}

} // namespace

class TestOrbitOverlays : public QObject {
    Q_OBJECT

private slots:
    void circlesAtTheirRadii_data();
    void circlesAtTheirRadii();
    void newtonHasNoCircles();
};

void TestOrbitOverlays::circlesAtTheirRadii_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("horizon");
    QTest::addColumn<Color>("colour");
    QTest::addColumn<std::vector<double>>("radii");
    const Model s = Model::Schwarzschild;
    const Model k = Model::Kerr;
    QTest::newRow("schwarzschild horizon") << s << 0.0 << true << OverlayStyle::horizon << std::vector{2.0};
    QTest::newRow("schwarzschild isco") << s << 0.0 << false << OverlayStyle::isco << std::vector{6.0};
    QTest::newRow("schwarzschild photon orbit")
        << s << 0.0 << false << OverlayStyle::photonOrbit << std::vector{3.0};
    QTest::newRow("kerr horizon") << k << 0.9 << true << OverlayStyle::horizon
                                  << std::vector{1 + std::sqrt(1 - 0.81)};
    QTest::newRow("kerr isco") << k << 0.9 << false << OverlayStyle::isco
                               << std::vector{iscoKerrPro, iscoKerrRetro};
    QTest::newRow("kerr photon orbit")
        << k << 0.9 << false << OverlayStyle::photonOrbit << std::vector{photonKerrPro, photonKerrRetro};
    QTest::newRow("kerr ergosphere") << k << 0.9 << false << OverlayStyle::ergosphere << std::vector{2.0};
}

// Every corner drawn in the colour lies on one of the circles, within the pixel a corner is
// rounded to, and each circle gets corners all round.
void TestOrbitOverlays::circlesAtTheirRadii()
{
    QFETCH(Model, model);
    QFETCH(double, a);
    QFETCH(bool, horizon);
    QFETCH(Color, colour);
    QFETCH(std::vector<double>, radii);
    GraphTestHost host;
    const std::unique_ptr<Graph> graph = plot(host);
    const double pixel = 1 / graph->XC->VToPix;
    OverlayChoice choice;
    choice.horizon = horizon;
    choice.specialOrbits = !horizon;
    const std::vector<double> found = radiiIn(*graph, drawn(*graph, choice, CentralBody(model, a)), colour);
    QVERIFY(!found.empty());
    for (double r : found) {
        const bool onOne = std::any_of(radii.begin(), radii.end(),
                                       [&](double expected) { return std::abs(r - expected) <= pixel; });
        QVERIFY2(onOne, qPrintable(QStringLiteral("a corner at r = %1").arg(r)));
    }
    for (double expected : radii) {
        const auto near = std::count_if(found.begin(), found.end(),
                                        [&](double r) { return std::abs(r - expected) <= pixel; });
        QVERIFY2(near >= 96, qPrintable(QStringLiteral("r = %1: %2 corners").arg(expected).arg(near)));
    }
}

// Newton knows no horizon or special orbits: a small marker at the centre, and no circles.
void TestOrbitOverlays::newtonHasNoCircles()
{
    GraphTestHost host;
    const std::unique_ptr<Graph> graph = plot(host);
    const std::vector<RecordingGraphics::Call> calls =
        drawn(*graph, {true, true, false}, CentralBody(Model::Newton, 0));
    for (const Color colour : {OverlayStyle::isco, OverlayStyle::photonOrbit, OverlayStyle::ergosphere})
        QVERIFY(radiiIn(*graph, calls, colour).empty());
    QVERIFY(std::any_of(calls.begin(), calls.end(), [](const RecordingGraphics::Call& call) {
        return call.color == OverlayStyle::horizon && call.op != "DrawString";
    }));
    const double marker = 8 / graph->XC->VToPix; // the marker's 7 pixels, and one for rounding
    for (double r : radiiIn(*graph, calls, OverlayStyle::horizon))
        QVERIFY2(r <= marker, qPrintable(QStringLiteral("a corner at r = %1").arg(r)));
}

QTEST_MAIN(TestOrbitOverlays)
#include "tst_orbitoverlays.moc"
