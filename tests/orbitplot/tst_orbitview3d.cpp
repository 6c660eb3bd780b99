// The 3-D view's projection with hand-checkable numbers (axes seen from along the others), and
// its drawing into the recording stand-in: where a dot lands, the far side lighter, the sphere
// between the two halves, the tail's faded dots and its head, and the memory that spares
// projecting again drawing what a fresh redraw draws.
#include "RecordingGraphics.h"
#include "orbitplot/OrbitView3D.h"
#include "orbitplot/OverlayStyle.h"
#include "tests/plot/GraphTestHost.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace OrbitView3D;

Q_DECLARE_METATYPE(OrbitView3D::Camera)
Q_DECLARE_METATYPE(Cartesian)

namespace {

const double half = std::sqrt(0.5);

// A 3-D view from -16 to 16 on both axes, 600 pixels square.
std::unique_ptr<GraphWidget> plot(GraphTestHost& host, Kind kind = Kind::ThreeD)
{
    host.onOpen = [kind](Graph& g) {
        configure(g, 16, kind);
        g.DefineGraph();
    };
    return openGraph(host, 600, 600);
}

std::vector<RecordingGraphics::Call> drawn(Graph& graph, const Scene& scene, const Camera& camera,
                                           DotMemory* memory = nullptr)
{
    RecordingGraphics recorder;
    Graphics* screen = graph.GT;
    graph.GT = &recorder;
    drawScene(graph, scene, camera, memory);
    graph.GT = screen;
    return recorder.calls;
}

// The orbit's dots: the 5 x 5 FillOvals.
std::vector<RecordingGraphics::Call> dotsIn(const std::vector<RecordingGraphics::Call>& calls)
{
    std::vector<RecordingGraphics::Call> dots;
    for (const auto& call : calls)
        if (call.op == "FillOval" && call.args.size() == 4 && call.args[2] == 5 && call.args[3] == 5)
            dots.push_back(call);
    return dots;
}

int lightness(const Color& c) { return c.r + c.g + c.b; }

// The index of the call that draws a dot centred on pixel (x, y), or -1.
int dotAt(const std::vector<RecordingGraphics::Call>& calls, Integer x, Integer y)
{
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.op == "FillOval" && c.args == std::vector<Integer>{x - 2, y - 2, 5, 5})
            return int(i);
    }
    return -1;
}

} // namespace

class TestOrbitView3D : public QObject {
    Q_OBJECT

private slots:
    void projection_data();
    void projection();
    void projectionKeepsLengths();
    void turned_data();
    void turned();
    void dotLandsWhereItProjects_data();
    void dotLandsWhereItProjects();
    void farSideLighterAndBehindTheSphere();
    void tailFadesTheOlderDots();
    void memoryDrawsWhatAFreshRedrawDraws();
    void ergosphereOutlineAtItsRadius();
};

void TestOrbitView3D::projection_data()
{
    QTest::addColumn<Camera>("camera");
    QTest::addColumn<Cartesian>("point");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("depth");
    // The side view looks from -y: x to the right, z up, +y away.
    QTest::newRow("side, x") << sideView << Cartesian{1, 0, 0} << 1.0 << 0.0 << 0.0;
    QTest::newRow("side, y") << sideView << Cartesian{0, 1, 0} << 0.0 << 0.0 << -1.0;
    QTest::newRow("side, z") << sideView << Cartesian{0, 0, 1} << 0.0 << 1.0 << 0.0;
    // Azimuth 90: the camera has walked a quarter turn to +x, which now points at it.
    QTest::newRow("azimuth 90, x") << Camera{90, 0} << Cartesian{1, 0, 0} << 0.0 << 0.0 << 1.0;
    QTest::newRow("azimuth 90, y") << Camera{90, 0} << Cartesian{0, 1, 0} << 1.0 << 0.0 << 0.0;
    QTest::newRow("azimuth -90, x") << Camera{-90, 0} << Cartesian{1, 0, 0} << 0.0 << 0.0 << -1.0;
    QTest::newRow("azimuth 180, x") << Camera{180, 0} << Cartesian{1, 0, 0} << -1.0 << 0.0 << 0.0;
    // Elevation 90 is the top view, the main plot's: x right, y up, +z at the camera.
    QTest::newRow("top, x") << topView << Cartesian{1, 0, 0} << 1.0 << 0.0 << 0.0;
    QTest::newRow("top, y") << topView << Cartesian{0, 1, 0} << 0.0 << 1.0 << 0.0;
    QTest::newRow("top, z") << topView << Cartesian{0, 0, 1} << 0.0 << 0.0 << 1.0;
    QTest::newRow("from below, y") << Camera{0, -90} << Cartesian{0, 1, 0} << 0.0 << -1.0 << 0.0;
    QTest::newRow("azimuth 45, x") << Camera{45, 0} << Cartesian{1, 0, 0} << half << 0.0 << half;
    QTest::newRow("elevation 45, z") << Camera{0, 45} << Cartesian{0, 0, 1} << 0.0 << half << half;
    QTest::newRow("elevation 45, y") << Camera{0, 45} << Cartesian{0, 1, 0} << 0.0 << half << -half;
    QTest::newRow("a point at 2, 3, 4 from above") << topView << Cartesian{2, 3, 4} << 2.0 << 3.0 << 4.0;
}

void TestOrbitView3D::projection()
{
    QFETCH(Camera, camera);
    QFETCH(Cartesian, point);
    QFETCH(double, u);
    QFETCH(double, v);
    QFETCH(double, depth);
    const Projected p = Projection(camera)(point);
    QVERIFY2(std::abs(p.u - u) < 1e-15 && std::abs(p.v - v) < 1e-15 && std::abs(p.depth - depth) < 1e-15,
             qPrintable(QStringLiteral("%1 %2 %3").arg(p.u).arg(p.v).arg(p.depth)));
}

// The screen's axes and the depth are orthonormal for any camera: a rotation keeps lengths and
// angles, and the screen's up never tilts (up·ẑ = cos E ≥ 0).
void TestOrbitView3D::projectionKeepsLengths()
{
    const Cartesian a{3, -4, 12};
    const Cartesian b{-1, 2, 0.5};
    for (const Camera c : {Camera{17, 33}, Camera{-123, -71}, Camera{179.9, 89.9}, Camera{0.1, 0}}) {
        const Projection project(c);
        const Projected pa = project(a);
        const Projected pb = project(b);
        QVERIFY(std::abs(pa.u * pa.u + pa.v * pa.v + pa.depth * pa.depth - 169) < 1e-12);
        QVERIFY(std::abs(pa.u * pb.u + pa.v * pb.v + pa.depth * pb.depth - (-3 - 8 + 6)) < 1e-12);
        QVERIFY(project(0, 0, 1).v >= 0);
    }
}

void TestOrbitView3D::turned_data()
{
    QTest::addColumn<Camera>("from");
    QTest::addColumn<double>("dAzimuth");
    QTest::addColumn<double>("dElevation");
    QTest::addColumn<Camera>("to");
    QTest::newRow("no change") << Camera{30, 20} << 0.0 << 0.0 << Camera{30, 20};
    QTest::newRow("round past 180") << Camera{170, 0} << 20.0 << 0.0 << Camera{-170, 0};
    QTest::newRow("round past -180") << Camera{-170, 0} << -20.0 << 0.0 << Camera{170, 0};
    QTest::newRow("180 stays") << Camera{90, 0} << 90.0 << 0.0 << Camera{180, 0};
    QTest::newRow("many turns") << Camera{0, 0} << 725.0 << 0.0 << Camera{5, 0};
    QTest::newRow("held at the north pole") << Camera{0, 80} << 0.0 << 30.0 << Camera{0, 90};
    QTest::newRow("held at the south pole") << Camera{0, -80} << 0.0 << -30.0 << Camera{0, -90};
    QTest::newRow("not a number changes nothing")
        << Camera{10, 20} << std::nan("") << std::nan("") << Camera{10, 20};
}

void TestOrbitView3D::turned()
{
    QFETCH(Camera, from);
    QFETCH(double, dAzimuth);
    QFETCH(double, dElevation);
    QFETCH(Camera, to);
    const Camera got = OrbitView3D::turned(from, dAzimuth, dElevation);
    QVERIFY2(got == to, qPrintable(QStringLiteral("%1, %2").arg(got.azimuth).arg(got.elevation)));
}

void TestOrbitView3D::dotLandsWhereItProjects_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Camera>("camera");
    QTest::addColumn<Cartesian>("point");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("v");
    QTest::newRow("top view: x, y") << int(Kind::Top) << Camera{} << Cartesian{10, 5, 3} << 10.0 << 5.0;
    QTest::newRow("side view: x, z") << int(Kind::Side) << Camera{} << Cartesian{10, 5, 3} << 10.0 << 3.0;
    QTest::newRow("3-D from +x: y, z")
        << int(Kind::ThreeD) << Camera{90, 0} << Cartesian{10, 5, 3} << 5.0 << 3.0;
    // The top and side views keep their own cameras whatever the 3-D view's is.
    QTest::newRow("top view ignores the camera")
        << int(Kind::Top) << Camera{90, 0} << Cartesian{-7, 8, 1} << -7.0 << 8.0;
}

void TestOrbitView3D::dotLandsWhereItProjects()
{
    QFETCH(int, kind);
    QFETCH(Camera, camera);
    QFETCH(Cartesian, point);
    QFETCH(double, u);
    QFETCH(double, v);
    GraphTestHost host;
    const auto graph = plot(host, Kind(kind));
    const std::vector<Cartesian> points{point};
    const auto dots = dotsIn(drawn(*graph, {0.5, points, 15}, cameraOf(Kind(kind), camera)));
    QCOMPARE(dots.size(), std::size_t(1));
    QCOMPARE(dots[0].args[0] + 2, graph->XC->map(u).px);
    QCOMPARE(dots[0].args[1] + 2, graph->YC->map(v).px);
}

// Seen from the side (from -y), a point at y = +10 lies behind the centre and one at y = -10 in
// front: the far one lighter, drawn before the horizon's sphere, the near one after it. A point
// straight behind the hole is still drawn, under the sphere that hides it.
void TestOrbitView3D::farSideLighterAndBehindTheSphere()
{
    GraphTestHost host;
    const auto graph = plot(host);
    const std::vector<Cartesian> points{{5, 10, 0}, {-5, -10, 0}, {0, 10, 0}};
    const auto calls = drawn(*graph, {0.9, points, 12}, sideView);
    const Integer row = graph->YC->map(0).px;
    const int far = dotAt(calls, graph->XC->map(5).px, row);
    const int nearer = dotAt(calls, graph->XC->map(-5).px, row);
    const int hidden = dotAt(calls, graph->XC->map(0).px, row);
    QVERIFY(far >= 0 && nearer >= 0 && hidden >= 0);
    QVERIFY(lightness(calls[std::size_t(far)].color) > lightness(calls[std::size_t(nearer)].color) + 150);
    QCOMPARE(calls[std::size_t(nearer)].color, dotColor(10, 12, false));
    QCOMPARE(calls[std::size_t(far)].color, dotColor(-10, 12, false));
    QCOMPARE(dotColor(12, 12, false), nearColor);
    QCOMPARE(dotColor(-12, 12, false), dotColor(-100, 12, false)); // held at the far end
    // The sphere's disks are the filled polygons: all of them between the two halves.
    std::vector<int> disks;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].op == "FillPolygon")
            disks.push_back(int(i));
    QVERIFY(!disks.empty());
    QVERIFY(far < disks.front() && hidden < disks.front());
    QVERIFY(disks.back() < nearer);
}

// With a tail of one, the older dots are paler than dots of the same depth in it, and the
// latest point is ringed in the head's colour.
void TestOrbitView3D::tailFadesTheOlderDots()
{
    GraphTestHost host;
    const auto graph = plot(host);
    const std::vector<Cartesian> points{{-8, -3, 0}, {8, -3, 0}};
    const auto calls = drawn(*graph, {0, points, 10, 1}, sideView);
    const Integer row = graph->YC->map(0).px;
    const int older = dotAt(calls, graph->XC->map(-8).px, row);
    const int latest = dotAt(calls, graph->XC->map(8).px, row);
    QVERIFY(older >= 0 && latest >= 0);
    QCOMPARE(calls[std::size_t(older)].color, dotColor(3, 10, true));
    QVERIFY(lightness(dotColor(3, 10, true)) > lightness(dotColor(3, 10, false)) + 100);
    QCOMPARE(calls[std::size_t(latest)].color, dotColor(3, 10, false));
    const auto ring = std::find_if(calls.begin(), calls.end(), [](const RecordingGraphics::Call& c) {
        return c.op == "DrawOval" && c.color == tailHeadColor;
    });
    QVERIFY(ring != calls.end());
    QCOMPARE(ring->args[0] + 5, graph->XC->map(8).px);
}

// A redraw through the memory draws what a fresh one draws: unchanged, after new points, after a
// turn of the camera, and with a tail that moves on.
void TestOrbitView3D::memoryDrawsWhatAFreshRedrawDraws()
{
    GraphTestHost host;
    const auto graph = plot(host);
    std::vector<Cartesian> points;
    for (int i = 0; i < 2000; ++i) {
        const double t = 0.01 * i;
        points.push_back({12 * std::cos(t), 12 * std::sin(t) * 0.8, 12 * std::sin(t) * 0.6});
    }
    DotMemory memory;
    Camera camera = defaultView;
    const auto compare = [&](std::size_t tail) {
        const Scene scene{0.7, points, 12, tail};
        const auto kept = drawn(*graph, scene, camera, &memory);
        const auto fresh = drawn(*graph, scene, camera);
        QCOMPARE(kept.size(), fresh.size());
        for (std::size_t i = 0; i < kept.size(); ++i)
            QCOMPARE(kept[i].toString(), fresh[i].toString());
        QVERIFY(dotsIn(kept).size() > 100);
    };
    compare(0);
    compare(0);
    points.push_back({0, -12, 3});
    compare(0);
    camera = OrbitView3D::turned(camera, 40, -10);
    compare(0);
    compare(300);
    points.push_back({0, 12, -3});
    compare(300);
}

// The ergosphere's outline seen from above is its equator, r = 2 at any spin; from the side it
// reaches 2 at the equator and the horizon's radius at the poles.
void TestOrbitView3D::ergosphereOutlineAtItsRadius()
{
    GraphTestHost host;
    const auto graph = plot(host);
    const std::vector<Cartesian> none;
    const auto radii = [&](const Camera& camera) {
        std::vector<std::pair<double, double>> uv;
        for (const auto& c : drawn(*graph, {0.9, none, 10}, camera)) {
            if (c.op != "DrawLine" || c.color != OverlayStyle::ergosphere)
                continue;
            const Axis& x = *graph->XC;
            const Axis& y = *graph->YC;
            uv.push_back({x.VMin + double(c.args[0] - x.CofMin) / x.VToPix,
                          y.VMin + double(y.CofMin - c.args[1]) / y.VToPix});
        }
        return uv;
    };
    const double pixel = 1 / graph->XC->VToPix;
    const auto above = radii(topView);
    QVERIFY(above.size() > 20);
    for (const auto& [u, v] : above)
        QVERIFY2(std::abs(std::hypot(u, v) - 2) < 1.5 * pixel, qPrintable(QString::number(std::hypot(u, v))));
    double highest = 0, widest = 0;
    for (const auto& [u, v] : radii(sideView)) {
        highest = std::max(highest, v);
        widest = std::max(widest, u);
    }
    QVERIFY(std::abs(widest - 2) < 1.5 * pixel);
    QVERIFY(std::abs(highest - (1 + std::sqrt(1 - 0.81))) < 1.5 * pixel);
}

QTEST_MAIN(TestOrbitView3D)
#include "tst_orbitview3d.moc"
