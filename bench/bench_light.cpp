// The Light Rays plot: tracing its fan, drawing it, and its full redraw after a resize, beside
// the plain full redraw of the orbit plot for scale.
#include "BenchApplication.h"
#include "orbitplot/LightPlot.h"
#include "plot/Graph.h"
#include "window/LightRaysPlot.h"
#include "window/MainWndo.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr int fanSize = 41;
constexpr double fanSpin = 0.9;

// The Light Rays window's plot at its opening size, showing the default fan at a = 0.9.
class FanPlot {
public:
    FanPlot() : plot(&parent, fanSpin)
    {
        parent.resize(640, 640);
        plot.graph().setGeometry(10, 10, 620, 620);
        plot.setRayCount(fanSize);
        plot.open();
        parent.show();
        QApplication::processEvents();
    }

    QWidget parent;
    LightRaysPlot plot;
};

// Tracing the 41 rays again, as a change of spin does.
void BM_LightFanTrace(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LightPlot::traceFan(fanSpin, fanSize));
    state.SetItemsProcessed(state.iterations() * fanSize);
}
BENCHMARK(BM_LightFanTrace)->Unit(benchmark::kMillisecond);

// Drawing the fan into the plot's picture as it stands: frame and axes, photon orbits, the rays,
// the horizon and the threshold marks.
void BM_LightFanDraw(benchmark::State& state)
{
    benchApplication();
    FanPlot fan;
    for (auto _ : state)
        fan.plot.graph().ReDrawAll();
    state.SetItemsProcessed(state.iterations() * fanSize);
}
BENCHMARK(BM_LightFanDraw)->Unit(benchmark::kMillisecond);

// The full redraw after a resize: the layout of frame and axes again, then the whole scene.
void BM_LightFanRedrawAfterResize(benchmark::State& state)
{
    benchApplication();
    FanPlot fan;
    for (auto _ : state)
        fan.plot.graph().HandleResize();
    state.SetItemsProcessed(state.iterations() * fanSize);
}
BENCHMARK(BM_LightFanRedrawAfterResize)->Unit(benchmark::kMillisecond);

// For scale: the orbit plot's full redraw after a resize, with the opening start's one dot.
void BM_OrbitPlotPlainRedraw(benchmark::State& state)
{
    benchApplication();
    MainWndo window;
    window.open();
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        window.MainGraph()->HandleResize();
}
BENCHMARK(BM_OrbitPlotPlainRedraw)->Unit(benchmark::kMillisecond);

} // namespace
