#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "gui/PixelPainting.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A fixed sequence of whole numbers from 0 to range - 1, so that every run draws the same shapes.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : m_state(seed) {}
    Integer next(Integer range)
    {
        m_state = m_state * 1664525u + 1013904223u; // a linear congruential generator
        return static_cast<Integer>(m_state >> 8) % range;
    }

private:
    std::uint32_t m_state;
};

// Dot centres scattered over the plot's 928 x 768 picture and a little beyond its edges: harder
// on the cache than an orbit, whose consecutive dots lie close together.
std::array<std::array<Integer, 2>, 4096> dotCentres()
{
    std::array<std::array<Integer, 2>, 4096> centres{};
    Sequence sequence(12345);
    for (auto& c : centres)
        c = {sequence.next(932) - 2, sequence.next(772) - 2};
    return centres;
}

// Calls draw(graphics, n) for the n-th iteration, into a picture of the plot's size.
template <typename Draw>
void drawIntoPlotPicture(benchmark::State& state, Draw draw)
{
    Picture picture(928, 768, 1, PaintPixels);
    Graphics& g = *picture.graphics();
    std::size_t n = 0;
    for (auto _ : state)
        draw(g, n++);
    benchmark::DoNotOptimize(ImageOf(picture).constBits());
    state.SetItemsProcessed(state.iterations());
}

// One DrawPoint-sized dot, FillOval(px - 2, py - 2, 5, 5), into the plot's backing picture:
// a full redraw paints one for every point of the trajectory.
void BM_FillOval5(benchmark::State& state)
{
    const auto centres = dotCentres();
    drawIntoPlotPicture(state, [&centres](Graphics& g, std::size_t n) {
        const auto& c = centres[n % centres.size()];
        g.FillOval(c[0] - 2, c[1] - 2, 5, 5);
    });
}
BENCHMARK(BM_FillOval5);

// A path through the picture whose steps are up to 24 pixels each way, in every direction:
// about the lines that Connect Dots draws between the points of an orbit.
std::array<std::array<Integer, 2>, 4096> pathPoints()
{
    std::array<std::array<Integer, 2>, 4096> points{};
    Sequence sequence(54321);
    Integer x = 464, y = 384;
    for (auto& p : points) {
        x = std::clamp<Integer>(x + sequence.next(49) - 24, 0, 927);
        y = std::clamp<Integer>(y + sequence.next(49) - 24, 0, 767);
        p = {x, y};
    }
    return points;
}

// One DrawLine between neighbouring points of such a path, both inside the picture.
void BM_DrawLineInside(benchmark::State& state)
{
    const auto points = pathPoints();
    drawIntoPlotPicture(state, [&points](Graphics& g, std::size_t n) {
        const auto& a = points[n % points.size()];
        const auto& b = points[(n + 1) % points.size()];
        g.DrawLine(a[0], a[1], b[0], b[1]);
    });
}
BENCHMARK(BM_DrawLineInside);

} // namespace
