#include "BenchApplication.h"
#include "gui/GraphWidget.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// The main window's plot: -16 .. 16 on both axes, equal scales, laid out on a 928 x 768 control.
std::unique_ptr<GraphWidget> orbitPlot()
{
    benchApplication();
    auto g = std::make_unique<GraphWidget>();
    g->resize(928, 768);
    g->Event_Open();
    for (Axis* axis : {g->XB.get(), g->YL.get()}) {
        axis->SetMinTPix(5);
        axis->SetRange(-16, 16);
    }
    g->SetSquare(true);
    g->DefineGraph();
    return g;
}

// One trajectory point: a full redraw draws one for every point computed so far, a million after
// a long run. The points walk a precessing ellipse, as an orbit does, some of them outside.
void BM_DrawPoint(benchmark::State& state)
{
    auto g = orbitPlot();
    double phi = 0;
    for (auto _ : state) {
        const double r = 15 / (1 + 0.3 * std::cos(0.9 * phi));
        g->DrawPoint(r * std::cos(phi), r * std::sin(phi));
        phi += 0.01;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawPoint);

} // namespace
