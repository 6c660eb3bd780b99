// The two clocks' plot and the history it draws from: a bounded history that keeps a run's whole
// course, and a plot that shows a far clock's divergence at the horizon as a curve that climbs,
// with the crossing marked, and never an infinite range.
#include "RecordingGraphics.h"
#include "orbitplot/ClockPlot.h"
#include "orbitplot/OverlayStyle.h"
#include "sim/ClockHistory.h"
#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/SpecialRadii.h"
#include "tests/plot/GraphTestHost.h"

#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(OrbitStart)

namespace {

class Quiet : public OrbitHost {
    void AppendPoint(const Point&) override {}
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

// A run of steps from start, its clocks kept as the window's record keeps them.
ClockPlot::Scene runOf(const OrbitStart& start, int steps)
{
    Quiet host;
    Math sim;
    sim.SetHost(&host);
    sim.SetStart(start);
    sim.InitVals();
    OrbitObserver observer;
    observer.restart(OrbitPhysics::currentOrbit(sim), sim.dtau);
    ClockHistory clocks;
    clocks.restart({0, observer.t(), sim.rn});
    for (int i = 0; i < steps && !sim.bad; ++i) {
        sim.DoOne();
        if (sim.bad)
            break;
        observer.addPoint(sim.rn, sim.phi, sim.dr);
        clocks.add({observer.properTime(), observer.t(), sim.rn});
    }
    const OrbitPhysics::Orbit orbit = OrbitPhysics::currentOrbit(sim);
    return {clocks.samples(), SpecialRadii::horizon(orbit.model, orbit.a), observer.horizonTau()};
}

// What the plot draws of scene in view, recorded.
std::vector<RecordingGraphics::Call> drawn(ClockPlot& plot, const ClockPlot::Scene& scene,
                                           ClockPlot::View view)
{
    GraphWidget graph(nullptr, &plot);
    graph.resize(440, 230);
    graph.Event_Open();
    plot.setView(graph, view);
    plot.show(graph, scene);
    RecordingGraphics recorder;
    Graphics* screen = graph.GT;
    graph.GT = &recorder;
    graph.ReDrawAll();
    graph.GT = screen;
    graph.Event_Close();
    graph.setHost(nullptr);
    return recorder.calls;
}

std::size_t countIn(const std::vector<RecordingGraphics::Call>& calls, const QString& op, Color colour)
{
    return std::size_t(std::count_if(calls.begin(), calls.end(), [&](const RecordingGraphics::Call& c) {
        return c.op == op && c.color == colour;
    }));
}

} // namespace

class TestClockPlot : public QObject {
    Q_OBJECT

private slots:
    void historyStaysBoundedAndWhole_data();
    void historyStaysBoundedAndWhole();
    void fallShowsTheFarClockGrowing();
    void radiusCreepsTowardsTheHorizon();
    void newtonRunsOnTheDiagonal();
};

void TestClockPlot::historyStaysBoundedAndWhole_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("spacing");
    QTest::newRow("start only") << 8 << 0 << 1;
    QTest::newRow("not yet full") << 8 << 6 << 1;
    QTest::newRow("full, the latest is a sample") << 8 << 7 << 1;
    QTest::newRow("one past full") << 8 << 8 << 2;
    QTest::newRow("thinned three times") << 8 << 60 << 8;
    QTest::newRow("a long run") << 1024 << 1'000'000 << 1024;
}

// Samples at steps 0, spacing, 2·spacing, ... and the latest point last, never more than the
// capacity besides it; the spacing doubles each time the history fills.
void TestClockPlot::historyStaysBoundedAndWhole()
{
    QFETCH(int, capacity);
    QFETCH(int, steps);
    QFETCH(int, spacing);
    ClockHistory history{std::size_t(capacity)};
    for (int step = 0; step <= steps; ++step) {
        const ClockHistory::Sample s{double(step), 2.0 * step, 1};
        if (step == 0)
            history.restart(s);
        else
            history.add(s);
    }
    QCOMPARE(history.spacing(), std::int64_t(spacing));
    const std::vector<ClockHistory::Sample> samples = history.samples();
    QVERIFY(samples.size() <= std::size_t(capacity) + 1);
    QCOMPARE(samples.front().tau, 0.0);
    QCOMPARE(samples.back().tau, double(steps));
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        QCOMPARE(samples[i].tau, double(i * std::size_t(spacing)));
}

// A release from rest at r0 = 6 falls through the horizon: t climbs ever faster up to its last
// finite value, which sets the range (never inf), and the crossing's τ is marked with t → ∞.
void TestClockPlot::fallShowsTheFarClockGrowing()
{
    const ClockPlot::Scene scene = runOf(OrbitStart{.r0 = 6, .tdiv = 2000, .L = 0.0}, 5000);
    QVERIFY(scene.horizonTau);
    QVERIFY(std::isinf(scene.samples.back().t));
    ClockPlot plot;
    const std::vector<RecordingGraphics::Call> calls = drawn(plot, scene, ClockPlot::View::FarTimeAgainstTau);
    double largest = 0;
    std::size_t finite = 0;
    for (const ClockHistory::Sample& s : scene.samples)
        if (std::isfinite(s.t)) {
            largest = std::max(largest, s.t);
            ++finite;
        }
    const ClockPlot::Ranges ranges = plot.ranges();
    QCOMPARE(ranges.yMax, 1.05 * largest);
    QVERIFY(ranges.xMax >= *scene.horizonTau);
    // The far clock's share of each step grows towards the horizon.
    for (std::size_t i = 2; i < finite; ++i)
        QVERIFY(scene.samples[i].t - scene.samples[i - 1].t
                > scene.samples[i - 1].t - scene.samples[i - 2].t);
    // The curve through every finite sample, and a dashed line with its note at the crossing.
    QVERIFY(countIn(calls, "DrawLine", Color{0, 0, 0}) >= finite - 1);
    QVERIFY(countIn(calls, "DrawLine", OverlayStyle::horizon) >= 10);
    const auto note = std::find_if(calls.begin(), calls.end(), [](const RecordingGraphics::Call& c) {
        return c.op == "DrawString" && c.text == QStringLiteral("t → ∞");
    });
    QVERIFY(note != calls.end());
}

// Against the far observer's t the radius of the same fall creeps towards r₊ = 2, never below
// it in the plot: the dashed line at 2 is where the far observer sees it freeze.
void TestClockPlot::radiusCreepsTowardsTheHorizon()
{
    const ClockPlot::Scene scene = runOf(OrbitStart{.r0 = 6, .tdiv = 2000, .L = 0.0}, 5000);
    ClockPlot plot;
    const std::vector<RecordingGraphics::Call> calls =
        drawn(plot, scene, ClockPlot::View::RadiusAgainstFarTime);
    for (const ClockHistory::Sample& s : scene.samples)
        if (std::isfinite(s.t))
            QVERIFY(s.r > 2);
    QCOMPARE(plot.ranges().yMax, 1.05 * 6);
    QVERIFY(countIn(calls, "DrawLine", OverlayStyle::horizon) >= 10);
}

// Newton's far clock is the particle's: every sample on t = τ, no horizon to mark.
void TestClockPlot::newtonRunsOnTheDiagonal()
{
    const ClockPlot::Scene scene = runOf(OrbitStart{15, 0.9, 0, true, 100}, 300);
    QVERIFY(!scene.horizon);
    for (const ClockHistory::Sample& s : scene.samples)
        QCOMPARE(s.t, s.tau);
    ClockPlot plot;
    const std::vector<RecordingGraphics::Call> calls = drawn(plot, scene, ClockPlot::View::FarTimeAgainstTau);
    QCOMPARE(countIn(calls, "DrawLine", OverlayStyle::horizon), std::size_t(0));
    QVERIFY(countIn(calls, "DrawLine", Color{150, 150, 150}) >= 10); // the diagonal
}

QTEST_MAIN(TestClockPlot)
#include "tst_clockplot.moc"
