#include "gui/Graphics.h"
#include "gui/Picture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

namespace {

// Dot centres scattered over the plot's 928 x 768 picture and a little beyond its edges: harder
// on the cache than an orbit, whose consecutive dots lie close together. A fixed sequence, so
// that every run draws the same dots.
std::array<std::array<Integer, 2>, 4096> dotCentres()
{
    std::array<std::array<Integer, 2>, 4096> centres{};
    std::uint32_t state = 12345;
    const auto next = [&state](Integer range) {
        state = state * 1664525u + 1013904223u; // a linear congruential generator
        return static_cast<Integer>(state >> 8) % range;
    };
    for (auto& c : centres)
        c = {next(932) - 2, next(772) - 2};
    return centres;
}

// One DrawPoint-sized dot, FillOval(px - 2, py - 2, 5, 5), into the plot's backing picture:
// a full redraw paints one for every point of the trajectory.
void BM_FillOval5(benchmark::State& state)
{
    Picture picture(928, 768);
    Graphics& g = *picture.graphics();
    const auto centres = dotCentres();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& c = centres[i++ % centres.size()];
        g.FillOval(c[0] - 2, c[1] - 2, 5, 5);
    }
    benchmark::DoNotOptimize(picture.image().constBits());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillOval5);

} // namespace
