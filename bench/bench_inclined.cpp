// Orbits off the equator: one step of the Mino-time run, and the full redraw of the 3-D view with a
// million points, beside the main plot's full redraw of as many (BM_Redraw1M) for scale.
#include "BenchApplication.h"
#include "gui/GraphWidget.h"
#include "orbitplot/OrbitView3D.h"
#include "plot/GraphHost.h"
#include "sim/InclinedFrequencies.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// An orbit tilted by 60° around a = 0.9 whose plane turns by 12° a polar period: a million
// points fill its torus.
InclinedKerr::Orbit precessingOrbit() { return *InclinedKerr::solve({0.9, 10, 0.3, 0.5}).orbit; }

// One step of the run at 100 steps a radial period, as the trace tool and the window take it:
// the adaptive pair's own steps to the next λ, and the state there.
void BM_MinoStep(benchmark::State& state)
{
    const InclinedKerr::Orbit o = precessingOrbit();
    InclinedOrbit orbit(o);
    const double step = InclinedFrequencies::of(o).minoRadialPeriod / 100;
    double lambda = 0;
    for (auto _ : state) {
        lambda += step;
        benchmark::DoNotOptimize(orbit.at(lambda));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MinoStep);

// The 3-D Orbit window's view at the main plot's size, 670 pixels square, with a million points of
// the orbit (computed once).
class View3D : public GraphHost {
public:
    View3D() : graph(nullptr, this)
    {
        static const std::vector<Cartesian> run = [] {
            const InclinedKerr::Orbit o = precessingOrbit();
            InclinedOrbit orbit(o);
            const double step = InclinedFrequencies::of(o).minoRadialPeriod / 100;
            std::vector<Cartesian> kept;
            kept.reserve(1'000'000);
            for (int k = 0; k < 1'000'000; ++k)
                kept.push_back(cartesian(orbit.at(k * step)));
            return kept;
        }();
        points = &run;
        graph.resize(670, 670);
        graph.Event_Open();
    }
    ~View3D() override { graph.Event_Close(); }

    void Open(Graph& g) override
    {
        OrbitView3D::configure(g, 16, OrbitView3D::Kind::ThreeD);
        g.DefineGraph();
    }
    void DrawContent(Graph& g) override { OrbitView3D::drawScene(g, {0.9, *points, 13}, camera, &memory); }

    const std::vector<Cartesian>* points = nullptr;
    OrbitView3D::Camera camera = OrbitView3D::defaultView;
    OrbitView3D::DotMemory memory;
    GraphWidget graph;
};

// The full redraw after a resize with the camera where it was: frame, axes, the scene, and the
// dots remembered from the redraw before, as the main plot remembers its own.
void BM_View3DRedraw1M(benchmark::State& state)
{
    benchApplication();
    View3D view;
    for (auto _ : state)
        view.graph.HandleResize();
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_View3DRedraw1M)->Unit(benchmark::kMillisecond);

// The same while the view turns, a degree a redraw as a drag turns it: every point projected
// again.
void BM_View3DTurn1M(benchmark::State& state)
{
    benchApplication();
    View3D view;
    for (auto _ : state) {
        view.camera = OrbitView3D::turned(view.camera, 1, 0);
        view.graph.HandleResize();
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_View3DTurn1M)->Unit(benchmark::kMillisecond);

} // namespace
