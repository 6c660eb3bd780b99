#include "BenchApplication.h"
#include "gui/GraphWidget.h"
#include "gui/PixelPainting.h"
#include "gui/PlotExport.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "window/MainWndo.h"
#include "window/OrbitDataWindow.h"
#include "window/TrajectoryFiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::size_t oneMillion = 1000000;
constexpr std::size_t tenMillion = 10000000;

// The real window on the offscreen screen, running the precessing orbit that a user gets from
// the default radius 15 with the angular-speed slider at 0.9.
class OrbitWindow {
public:
    OrbitWindow()
    {
        window.open();
        window.show();
        QApplication::processEvents();
        window.SLOmVal()->setValue(190);
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(window.SLOmVal(), &leaving);
        restart();
    }

    // A fresh orbit with an empty trajectory, and the picture brought to the screen.
    void restart()
    {
        window.PBReset_Action();
        QApplication::processEvents();
    }

    // Presses "500 Steps" until the trajectory holds the given number of points; false when the
    // orbit failed on the way.
    bool grow(std::size_t points)
    {
        while (window.thePoints.size() < points && !window.sim().bad)
            window.PB500_Action();
        return window.thePoints.size() == points;
    }

    Graph& plot() { return *window.MainGraph(); }

    MainWndo window;
};

// The window with a trajectory of exactly the given length, kept between the benchmarks that use
// the same length (computing ten million points takes seconds); only one is kept at a time.
OrbitWindow* windowWithPoints(benchmark::State& state, std::size_t points)
{
    benchApplication();
    static std::unique_ptr<OrbitWindow> cached;
    if (cached && cached->window.thePoints.size() == points)
        return cached.get();
    cached.reset();
    cached = std::make_unique<OrbitWindow>();
    // Closed at exit before what Qt set up for the window is torn down, which happens in the
    // reverse order of setting up: so registered only now that the window exists.
    static const bool closedAtExit = std::atexit([] { cached.reset(); }) == 0;
    (void)closedAtExit;
    if (!cached->grow(points)) {
        cached.reset();
        state.SkipWithError("the orbit failed before reaching its length");
        return nullptr;
    }
    return cached.get();
}

// Presses "500 Steps" through its handler: 500 steps, 500 dots and one screen update request.
// Between presses the window repaints, as the event loop would let it, and the orbit starts
// again now and then so that the trajectory's memory does not grow without end; neither is timed.
void pressRepeatedly(benchmark::State& state, OrbitWindow& orbit)
{
    constexpr std::size_t restartAfter = 100000;
    for (auto _ : state) {
        orbit.window.PB500_Action();
        state.PauseTiming();
        QApplication::processEvents();
        if (orbit.window.sim().bad || orbit.window.thePoints.size() >= restartAfter)
            orbit.restart();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}

void BM_Press500Steps(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    pressRepeatedly(state, orbit);
}
BENCHMARK(BM_Press500Steps)->Unit(benchmark::kMillisecond);

// The same with every overlay on and the Orbit Data window open: the press only asks the window
// for a refresh, which runs afterwards (BM_OrbitDataRefresh).
void BM_Press500StepsOrbitData(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    orbit.window.setOverlays({true, true, true});
    OrbitDataWindow data(orbit.window);
    data.showBeside();
    QApplication::processEvents();
    pressRepeatedly(state, orbit);
}
BENCHMARK(BM_Press500StepsOrbitData)->Unit(benchmark::kMillisecond);

// One tick of the continuous run (one step, the screen update, the readouts), with the Orbit
// Data window open or (0) without it.
void BM_RunTick(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    std::unique_ptr<OrbitDataWindow> data;
    if (state.range(0) != 0) {
        data = std::make_unique<OrbitDataWindow>(orbit.window);
        data->showBeside();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        orbit.window.TMCont_Action();
        if (orbit.window.sim().bad) {
            state.PauseTiming();
            orbit.restart();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RunTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the Orbit Data window does at most ten times a second while the orbit runs: read the run
// and redraw its numbers and potential plot.
void BM_OrbitDataRefresh(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    OrbitDataWindow data(orbit.window);
    data.showBeside();
    QApplication::processEvents();
    orbit.window.PB500()->click();
    for (auto _ : state)
        data.refresh();
}
BENCHMARK(BM_OrbitDataRefresh)->Unit(benchmark::kMicrosecond);

// The floor under a full redraw: the same points mapped through the plot's current axes with one
// multiply-add and an lround per axis, and a 5 x 5 dot (rows of 3, 5, 5, 5, 3 pixels) written
// straight into a picture of the plot's size, with nothing else around it. No redraw can do less
// for its dots; the redraw benchmarks below are measured against it.
void stampFloor(benchmark::State& state, std::size_t points)
{
    OrbitWindow* orbit = windowWithPoints(state, points);
    if (!orbit)
        return;
    const Graph& g = orbit->plot();
    const Axis& xAxis = *g.XC;
    const Axis& yAxis = *g.YC;
    const double xScale = xAxis.VToPix;
    const double xShift = static_cast<double>(xAxis.CofMin) - xAxis.VMin * xAxis.VToPix;
    const double yScale = -yAxis.VToPix;
    const double yShift = static_cast<double>(yAxis.CofMin) + yAxis.VMin * yAxis.VToPix;
    QImage image(ImageOf(*g.GPict).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const long width = image.width();
    const long height = image.height();
    const qsizetype stride = image.bytesPerLine() / 4;
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const QRgb black = qRgb(0, 0, 0);
    for (auto _ : state) {
        for (const Point& p : orbit->window.thePoints) {
            const long px = std::lround(p.x() * xScale + xShift);
            const long py = std::lround(p.y() * yScale + yShift);
            if (px < 2 || py < 2 || px >= width - 2 || py >= height - 2)
                continue;
            QRgb* centre = pixels + py * stride + px;
            for (long dx = -1; dx <= 1; ++dx)
                centre[-2 * stride + dx] = centre[2 * stride + dx] = black;
            for (long dy = -1; dy <= 1; ++dy)
                for (long dx = -2; dx <= 2; ++dx)
                    centre[dy * stride + dx] = black;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points));
}

// A full redraw of the plot after a resize: the frame, the axes with their labels and titles,
// the overlays chosen and a dot for every point.
void redraw(benchmark::State& state, std::size_t points, const OverlayChoice& overlays = {})
{
    OrbitWindow* orbit = windowWithPoints(state, points);
    if (!orbit)
        return;
    orbit->window.setOverlays(overlays);
    for (auto _ : state)
        orbit->plot().HandleResize();
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points));
}

// A drag that zooms into the middle quarter of the frame, then the click that returns: two full
// redraws, the first with most points outside the new ranges.
void zoomAndReturn(benchmark::State& state, std::size_t points)
{
    OrbitWindow* orbit = windowWithPoints(state, points);
    if (!orbit)
        return;
    Graph& g = orbit->plot();
    for (auto _ : state) {
        const Integer w = g.GRight() - g.GLeft();
        const Integer h = g.GBot() - g.GTop();
        g.DoZoomToSel(g.GLeft() + w / 4, g.GTop() + h / 4, g.GRight() - w / 4, g.GBot() - h / 4);
        g.RetFromZoom();
    }
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<long>(points));
}

// One tick of the continuous run at its fastest speed, 1000 steps, with a million points already
// in the trajectory: the steps, their dots, one screen update request and the τ readout. It has
// to stay well inside the tick's 50 ms. Between ticks the window repaints, untimed.
void BM_Tick1000With1M(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    if (!orbit.grow(oneMillion)) {
        state.SkipWithError("the orbit failed before a million points");
        return;
    }
    orbit.window.runSpeed().setStepsPerTick(1000);
    for (auto _ : state) {
        orbit.window.TMCont_Action();
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Tick1000With1M)->Unit(benchmark::kMillisecond);

void BM_StampFloor1M(benchmark::State& state) { stampFloor(state, oneMillion); }
void BM_Redraw1M(benchmark::State& state) { redraw(state, oneMillion); }
void BM_StampFloor10M(benchmark::State& state) { stampFloor(state, tenMillion); }
void BM_Redraw10M(benchmark::State& state) { redraw(state, tenMillion); }
void BM_ZoomAndReturn10M(benchmark::State& state) { zoomAndReturn(state, tenMillion); }

BENCHMARK(BM_StampFloor1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampFloor10M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw10M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomAndReturn10M)->Unit(benchmark::kMillisecond);
// The same with every overlay on: a connecting line for every point besides its dot.
void BM_Redraw1MOverlays(benchmark::State& state) { redraw(state, oneMillion, {true, true, true}); }
BENCHMARK(BM_Redraw1MOverlays)->Unit(benchmark::kMillisecond);

// A lesson-long run: 35 million points, half an hour of the continuous run at its fastest speed,
// nearly all of them on pixels the run has dotted before. A redraw after a resize or a zoom, and
// File > Save Plot Image of it as a PNG at the plot's size (after the dialog).
constexpr std::size_t lessonLong = 35'000'000;

void BM_RedrawLongRun(benchmark::State& state) { redraw(state, lessonLong); }
BENCHMARK(BM_RedrawLongRun)->Unit(benchmark::kMillisecond);
// A redraw reuses what the one before mapped while the axes stay; a zoom and its return map every
// point afresh, twice.
void BM_ZoomAndReturnLongRun(benchmark::State& state) { zoomAndReturn(state, lessonLong); }
BENCHMARK(BM_ZoomAndReturnLongRun)->Unit(benchmark::kMillisecond);

// File > Save Plot Image of a run of the given length, after the dialog, at the plot's size.
void savePlot(benchmark::State& state, std::size_t points, ImageFormat type, const char* name,
              const OverlayChoice& overlays = {})
{
    OrbitWindow* orbit = windowWithPoints(state, points);
    if (!orbit)
        return;
    orbit->window.setOverlays(overlays);
    const QTemporaryDir dir;
    Graph& graph = orbit->plot();
    const PlotExport::Target target{dir.filePath(QLatin1String(name)), type, 1};
    for (auto _ : state) {
        const Result<void, QString> written =
            PlotExport::write(target, graph.FWidth, graph.FHeight, graph.plotScale(),
                              [&graph](Graphics& g) { graph.DrawWhole(g); });
        if (!written.ok()) {
            state.SkipWithError(qPrintable(written.message()));
            return;
        }
    }
    state.counters["bytes"] = double(QFileInfo(target.path).size());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(points));
}

void BM_SavePngLongRun(benchmark::State& state)
{
    savePlot(state, lessonLong, ImageFormat::Png, "orbit.png");
}
BENCHMARK(BM_SavePngLongRun)->Unit(benchmark::kMillisecond);

// The same for a million points in each format: the vector files are to take at most three times
// the PNG's time and stay within 5 MB (the counter "bytes").
void BM_SavePng1M(benchmark::State& state) { savePlot(state, oneMillion, ImageFormat::Png, "o.png"); }
void BM_SaveSvg1M(benchmark::State& state) { savePlot(state, oneMillion, ImageFormat::Svg, "o.svg"); }
void BM_SavePdf1M(benchmark::State& state) { savePlot(state, oneMillion, ImageFormat::Pdf, "o.pdf"); }
BENCHMARK(BM_SavePng1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSvg1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePdf1M)->Unit(benchmark::kMillisecond);
// And with every overlay on: the connecting lines stay vector lines.
void BM_SaveSvg1MOverlays(benchmark::State& state)
{
    savePlot(state, oneMillion, ImageFormat::Svg, "o.svg", {true, true, true});
}
void BM_SavePdf1MOverlays(benchmark::State& state)
{
    savePlot(state, oneMillion, ImageFormat::Pdf, "o.pdf", {true, true, true});
}
BENCHMARK(BM_SaveSvg1MOverlays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePdf1MOverlays)->Unit(benchmark::kMillisecond);

} // namespace

// File > Export Trajectory for a million points, after the dialog: the run integrated again from
// its start (the trajectory keeps only x and y), every row formatted, written to a file beside
// the chosen one and renamed into place.
void BM_ExportTrajectory1M(benchmark::State& state)
{
    OrbitWindow* orbit = windowWithPoints(state, oneMillion);
    if (!orbit)
        return;
    const QTemporaryDir dir;
    const std::vector<TrajectoryFile> files =
        trajectoryFiles(dir.filePath(QStringLiteral("orbit.csv")), orbit->window.record().spans(),
                        orbit->window.keptOrbits());
    for (auto _ : state) {
        const Result<ExportEnd, QString> written = writeTrajectoryFiles(files);
        if (!written.ok()) {
            state.SkipWithError(qPrintable(written.message()));
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(files.front().path).size());
    state.SetItemsProcessed(state.iterations() * std::int64_t(oneMillion));
}
BENCHMARK(BM_ExportTrajectory1M)->Unit(benchmark::kMillisecond);
