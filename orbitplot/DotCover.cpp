#include "orbitplot/DotCover.h"

#include "plot/Axis.h"
#include "plot/Graph.h"

#include <algorithm>

namespace OrbitPlot {

namespace {

// Frames up to this many pixels a side get a cover; beyond, nothing counts as hidden.
constexpr Integer longestSide = 1 << 14;

// Chessboard distance to the nearest zero, in two passes over the grid (each pixel from its
// four neighbours already passed): first from the top left, then from the bottom right.
void distanceToUncovered(std::vector<std::uint16_t>& d, Integer columns, Integer rows)
{
    const auto at = [&](Integer x, Integer y) -> std::uint16_t& {
        return d[std::size_t(y * columns + x)];
    };
    // Beyond the grid counts as uncovered: distance 1 at the border.
    const auto get = [&](Integer x, Integer y) -> std::uint16_t {
        return x < 0 || y < 0 || x >= columns || y >= rows ? 0 : at(x, y);
    };
    for (Integer y = 0; y < rows; ++y)
        for (Integer x = 0; x < columns; ++x)
            if (at(x, y) != 0)
                at(x, y) = std::uint16_t(1 + std::min({get(x - 1, y), get(x - 1, y - 1), get(x, y - 1),
                                                       get(x + 1, y - 1)}));
    for (Integer y = rows - 1; y >= 0; --y)
        for (Integer x = columns - 1; x >= 0; --x)
            if (at(x, y) != 0)
                at(x, y) = std::min<std::uint16_t>(
                    at(x, y), std::uint16_t(1 + std::min({get(x + 1, y), get(x + 1, y + 1),
                                                          get(x, y + 1), get(x - 1, y + 1)})));
}

} // namespace

DotCover::DotCover(const Graph& graph, const std::deque<Point>& points)
{
    const Axis& ax = *graph.XC;
    const Axis& ay = *graph.YC;
    if (!ax.canMap() || !ay.canMap() || graph.GWidth() < 0 || graph.GHeight() < 0
        || graph.GWidth() >= longestSide || graph.GHeight() >= longestSide)
        return;
    m_left = graph.GLeft();
    m_top = graph.GTop();
    m_columns = graph.GWidth() + 1;
    m_rows = graph.GHeight() + 1;
    m_reach.assign(std::size_t(m_columns * m_rows), 0);
    for (const Point& p : points) {
        if (!ax.mapsInside(p.x()) || !ay.mapsInside(p.y()))
            continue;
        const Integer cx = ax.pixelOf(p.x()) - m_left;
        const Integer cy = ay.pixelOf(p.y()) - m_top;
        for (Integer y = std::max<Integer>(cy - 1, 0); y <= std::min(cy + 1, m_rows - 1); ++y)
            for (Integer x = std::max<Integer>(cx - 1, 0); x <= std::min(cx + 1, m_columns - 1); ++x)
                m_reach[std::size_t(y * m_columns + x)] = 1;
    }
    distanceToUncovered(m_reach, m_columns, m_rows);
}

bool DotCover::hides(Integer x, Integer y, Integer reach) const
{
    x -= m_left;
    y -= m_top;
    if (x < 0 || y < 0 || x >= m_columns || y >= m_rows)
        return false;
    return Integer(m_reach[std::size_t(y * m_columns + x)]) > reach;
}

} // namespace OrbitPlot
