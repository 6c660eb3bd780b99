#include "orbitplot/DotCover.h"

#include "graphics/PixelCoverage.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <algorithm>

namespace OrbitPlot {

namespace {

// Frames up to this many pixels a side get a cover; beyond, nothing counts as hidden.
constexpr Integer longestSide = 1 << 14;

// Chessboard distance to the nearest zero, in two passes over the grid (each pixel from its
// four neighbours already passed): first from the top left, then from the bottom right. The
// grid is copied into one with a border of zeros, beyond the grid counting as uncovered, so that
// the passes need no bounds checks: a frame of half a million pixels takes a millisecond.
void distanceToUncovered(std::vector<std::uint16_t>& d, Integer columns, Integer rows)
{
    const std::size_t stride = std::size_t(columns) + 2;
    std::vector<std::uint16_t> padded(stride * std::size_t(rows + 2), 0);
    for (Integer y = 0; y < rows; ++y)
        std::copy_n(d.begin() + std::ptrdiff_t(y * columns), columns,
                    padded.begin() + std::ptrdiff_t(std::size_t(y + 1) * stride + 1));
    const auto nearer = [](std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t e) {
        return std::uint16_t(1 + std::min(std::min(a, b), std::min(c, e)));
    };
    for (Integer y = 1; y <= rows; ++y) {
        std::uint16_t* row = padded.data() + std::size_t(y) * stride;
        const std::uint16_t* above = row - stride;
        for (Integer x = 1; x <= columns; ++x)
            if (row[x] != 0)
                row[x] = nearer(row[x - 1], above[x - 1], above[x], above[x + 1]);
    }
    for (Integer y = rows; y >= 1; --y) {
        std::uint16_t* row = padded.data() + std::size_t(y) * stride;
        const std::uint16_t* below = row + stride;
        for (Integer x = columns; x >= 1; --x)
            if (row[x] != 0)
                row[x] = std::min(row[x], nearer(row[x + 1], below[x + 1], below[x], below[x - 1]));
    }
    for (Integer y = 0; y < rows; ++y)
        std::copy_n(padded.begin() + std::ptrdiff_t(std::size_t(y + 1) * stride + 1), columns,
                    d.begin() + std::ptrdiff_t(y * columns));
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
    std::vector<std::uint8_t> centres(std::size_t(m_columns * m_rows), 0);
    for (const Point& p : points) {
        if (!ax.mapsInside(p.x()) || !ay.mapsInside(p.y()))
            continue;
        const Integer cx = ax.pixelOf(p.x()) - m_left;
        const Integer cy = ay.pixelOf(p.y()) - m_top;
        if (cx >= 0 && cy >= 0 && cx < m_columns && cy < m_rows)
            centres[std::size_t(cy * m_columns + cx)] = 1;
    }
    coverCentres(centres);
}

DotCover::DotCover(Integer left, Integer top, Integer columns, Integer rows,
                   const std::vector<std::uint8_t>& centres)
{
    if (columns <= 0 || rows <= 0 || columns > longestSide || rows > longestSide
        || centres.size() != std::size_t(columns * rows))
        return;
    m_left = left;
    m_top = top;
    m_columns = columns;
    m_rows = rows;
    coverCentres(centres);
}

void DotCover::coverCentres(const std::vector<std::uint8_t>& centres)
{
    m_reach.assign(std::size_t(m_columns * m_rows), 0);
    for (Integer cy = 0; cy < m_rows; ++cy) {
        const std::uint8_t* row = centres.data() + std::size_t(cy * m_columns);
        for (Integer cx = 0; cx < m_columns; ++cx) {
            if (row[cx] == 0)
                continue;
            for (Integer y = std::max<Integer>(cy - 1, 0); y <= std::min(cy + 1, m_rows - 1); ++y)
                for (Integer x = std::max<Integer>(cx - 1, 0); x <= std::min(cx + 1, m_columns - 1); ++x)
                    m_reach[std::size_t(y * m_columns + x)] = 1;
        }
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

bool DotCover::hidesLine(Integer x1, Integer y1, Integer x2, Integer y2, Integer margin) const
{
    // Both ends inside the cover's frame: so is every pixel between them.
    const auto within = [&](Integer x, Integer y) {
        return x >= m_left && y >= m_top && x - m_left < m_columns && y - m_top < m_rows;
    };
    if (!within(x1, y1) || !within(x2, y2))
        return false;
    LineWalk walk({x1 - m_left, y1 - m_top, x2 - m_left, y2 - m_top});
    const std::ptrdiff_t along = walk.acrossFirst() ? 1 : std::ptrdiff_t(m_columns);
    const std::ptrdiff_t across = walk.acrossStep() * (walk.acrossFirst() ? std::ptrdiff_t(m_columns) : 1);
    const std::uint16_t* pixel = m_reach.data() + walk.startY() * m_columns + walk.startX();
    bool covered = Integer(*pixel) > margin;
    for (Integer step = 0; covered && step < walk.steps(); ++step) {
        pixel += along + (across & walk.turns());
        covered = Integer(*pixel) > margin;
    }
    return covered;
}

} // namespace OrbitPlot
