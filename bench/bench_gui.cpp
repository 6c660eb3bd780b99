#include "gui/Graphics.h"
#include "gui/Picture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// A path through the picture whose steps are up to 24 pixels each way, in every direction:
// about the lines that Connect Dots draws between the points of an orbit.
std::array<std::array<Integer, 2>, 4096> pathPoints()
{
    std::array<std::array<Integer, 2>, 4096> points{};
    std::uint32_t state = 54321;
    const auto step = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<Integer>(state >> 8) % 49 - 24;
    };
    Integer x = 464, y = 384;
    for (auto& p : points) {
        x = std::clamp<Integer>(x + step(), 0, 927);
        y = std::clamp<Integer>(y + step(), 0, 767);
        p = {x, y};
    }
    return points;
}

// One DrawLine between neighbouring points of such a path, both inside the picture.
void BM_DrawLineInside(benchmark::State& state)
{
    Picture picture(928, 768);
    Graphics& g = *picture.graphics();
    const auto points = pathPoints();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& a = points[i % points.size()];
        const auto& b = points[++i % points.size()];
        g.DrawLine(a[0], a[1], b[0], b[1]);
    }
    benchmark::DoNotOptimize(picture.image().constBits());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLineInside);

} // namespace
