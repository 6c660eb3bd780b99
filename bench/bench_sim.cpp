#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <vector>

namespace {

// Keeps the trajectory as the window does, but draws nothing: this measures the integrator
// and the store, not the picture.
class StoringHost : public OrbitHost {
public:
    void AppendPoint(const Point& point) override { points.push_back(point); }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    std::vector<Point> points;
};

// A precessing bound orbit: r0 = 15 at 0.9 of the circular speed, relativity on, 1000 steps
// per period.
void startPrecessingOrbit(Math& sim)
{
    sim.r0 = 15;
    sim.OmFrac = 0.9;
    sim.a = 0;
    sim.gr = 1;
    sim.tdiv = 1000;
    sim.twopi = Math::windowTwoPi;
    sim.InitVals();
}

// Nanoseconds per DoOne with its point stored. The store is reserved and its pages touched up
// front, so the figure holds the step and the append, not the vector's regrowth nor the first
// touch of fresh memory (a page fault per 256 points, whose price depends on the host system).
void BM_DoOne(benchmark::State& state)
{
    StoringHost host;
    host.points.assign(static_cast<std::size_t>(state.max_iterations) + 1, Point(0, 0));
    host.points.clear();
    Math sim;
    sim.SetHost(&host);
    startPrecessingOrbit(sim);
    for (auto _ : state) {
        sim.DoOne();
        if (sim.bad) {
            state.PauseTiming();
            startPrecessingOrbit(sim);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(host.points.data());
    sim.SetHost(nullptr);
    state.SetItemsProcessed(state.iterations());
}

// The numbers of a stored run, as an export writes them: tau, r, phi, x and y of 10 000 steps.
std::vector<double> orbitNumbers()
{
    StoringHost host;
    Math sim;
    sim.SetHost(&host);
    startPrecessingOrbit(sim);
    std::vector<double> numbers;
    for (int step = 0; step < 10'000 && !sim.bad; ++step) {
        sim.DoOne();
        const Point& p = host.points.back();
        numbers.insert(numbers.end(), {sim.tau, sim.rn, sim.phi, p.x(), p.y()});
    }
    sim.SetHost(nullptr);
    return numbers;
}

// One number of an exported row, the shortest text that reads back to the same double.
void BM_WriteNumber(benchmark::State& state)
{
    const std::vector<double> numbers = orbitNumbers();
    char text[32];
    for (auto _ : state)
        for (double value : numbers) {
            char* end = std::to_chars(text, text + sizeof text, value).ptr;
            benchmark::DoNotOptimize(end);
        }
    state.SetItemsProcessed(state.iterations() * std::int64_t(numbers.size()));
}

} // namespace

BENCHMARK(BM_DoOne);
BENCHMARK(BM_WriteNumber);
