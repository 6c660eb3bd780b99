/*
 * Keeps a byte map of the frame's pixels that are already occupied and answers how many of them a
 * box holds. Dots, boxes and lines are all stamped as rectangles through mark, which also drops
 * the table of running sums. The next query rebuilds that table once and then needs four look-ups
 * per box, so it pays to add everything first and ask afterwards. An area without a usable frame
 * keeps an empty map, on which adding does nothing and every count is 0.
 */
#include "orbitplot/DotArea.h"

#include "plot/Axis.h"
#include "plot/Graph.h"

#include <algorithm>
#include <cmath>

namespace OrbitPlot {

namespace {
// Frames up to this many pixels a side are judged; beyond, nothing counts as taken.
constexpr Integer longestSide = 1 << 14;
} // namespace

DotArea::DotArea(const Graph& graph)
{
    // Both edge pixels belong to the frame, so a width of 100 gives 101 columns; hence the strict
    // limit here, where the other constructor, given counts, allows longestSide itself.
    if (!graph.XC || !graph.YC || !graph.XC->canMap() || !graph.YC->canMap() || graph.GWidth() < 0
        || graph.GHeight() < 0 || graph.GWidth() >= longestSide || graph.GHeight() >= longestSide)
        return;
    m_left = graph.GLeft();
    m_top = graph.GTop();
    m_columns = graph.GWidth() + 1;
    m_rows = graph.GHeight() + 1;
    m_taken.assign(std::size_t(m_columns * m_rows), 0);
}

DotArea::DotArea(Integer left, Integer top, Integer columns, Integer rows)
{
    if (columns <= 0 || rows <= 0 || columns > longestSide || rows > longestSide)
        return;
    m_left = left;
    m_top = top;
    m_columns = columns;
    m_rows = rows;
    m_taken.assign(std::size_t(m_columns * m_rows), 0);
}

// Takes picture pixels and clips them to the map. It does not test for an empty map, so callers
// must.
void DotArea::mark(Integer x0, Integer y0, Integer x1, Integer y1)
{
    x0 = std::max<Integer>(x0 - m_left, 0);
    y0 = std::max<Integer>(y0 - m_top, 0);
    x1 = std::min(x1 - m_left, m_columns - 1);
    y1 = std::min(y1 - m_top, m_rows - 1);
    for (Integer y = y0; y <= y1; ++y)
        std::fill_n(m_taken.begin() + std::ptrdiff_t(y * m_columns + x0), std::max<Integer>(x1 - x0 + 1, 0),
                    std::uint8_t(1));
    m_sums.clear();
}

void DotArea::addPoints(const Graph& graph, const std::deque<Point>& points, Integer diameter)
{
    if (m_taken.empty())
        return;
    const Axis& ax = *graph.XC;
    const Axis& ay = *graph.YC;
    // Halved in whole pixels: a diameter of 5 gives 2 and a 5 x 5 square, corners included.
    const Integer reach = diameter / 2;
    // A pixel's worth of points stamps once: a long run lands on the same pixels again and again.
    std::vector<std::uint8_t> centres(m_taken.size(), 0);
    for (const Point& p : points) {
        if (!ax.mapsInside(p.x()) || !ay.mapsInside(p.y()))
            continue;
        const Integer x = ax.pixelOf(p.x());
        const Integer y = ay.pixelOf(p.y());
        const Integer cx = x - m_left;
        const Integer cy = y - m_top;
        if (cx < 0 || cy < 0 || cx >= m_columns || cy >= m_rows)
            continue;
        std::uint8_t& seen = centres[std::size_t(cy * m_columns + cx)];
        if (seen)
            continue;
        seen = 1;
        mark(x - reach, y - reach, x + reach, y + reach);
    }
}

// A pixel the box only partly touches is marked too: from 2.3 to 5.1 takes pixels 2 to 5.
void DotArea::addBox(const RectF& box)
{
    if (m_taken.empty() || box.width <= 0 || box.height <= 0)
        return;
    mark(Integer(std::floor(box.left)), Integer(std::floor(box.top)), Integer(std::ceil(box.right())) - 1,
         Integer(std::ceil(box.bottom())) - 1);
}

void DotArea::addLine(PointF from, PointF to, Integer width)
{
    if (m_taken.empty())
        return;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (!std::isfinite(length))
        return;
    // A square of the line's width every pixel along it.
    const auto steps = static_cast<Integer>(std::min(std::ceil(length), double(4 * longestSide)));
    const Integer reach = width / 2;
    for (Integer i = 0; i <= steps; ++i) {
        // A line of no length has zero steps and is stamped once, at from, without dividing by
        // zero.
        const double t = steps == 0 ? 0 : double(i) / double(steps);
        const auto x = static_cast<Integer>(std::lround(from.x + t * (to.x - from.x)));
        const auto y = static_cast<Integer>(std::lround(from.y + t * (to.y - from.y)));
        if (x + reach >= m_left && y + reach >= m_top && x - reach < m_left + m_columns
            && y - reach < m_top + m_rows)
            mark(x - reach, y - reach, x + reach, y + reach);
    }
}

// Entry (x, y) counts the taken pixels in the first x columns of the first y rows. Row 0 and
// column 0 stay zero, so boxes at the frame's edge need no special case.
void DotArea::sum() const
{
    const std::size_t stride = std::size_t(m_columns) + 1;
    m_sums.assign(stride * std::size_t(m_rows + 1), 0);
    for (Integer y = 0; y < m_rows; ++y) {
        std::int64_t row = 0;
        for (Integer x = 0; x < m_columns; ++x) {
            row += m_taken[std::size_t(y * m_columns + x)];
            m_sums[std::size_t(y + 1) * stride + std::size_t(x + 1)] =
                m_sums[std::size_t(y) * stride + std::size_t(x + 1)] + row;
        }
    }
}

std::int64_t DotArea::taken(const RectF& box) const
{
    if (m_taken.empty())
        return 0;
    if (m_sums.empty())
        sum();
    // The pixels whose centres (x + 0.5) lie inside the box.
    const auto first = [](double edge, Integer origin) { return Integer(std::ceil(edge - 0.5)) - origin; };
    // The upper bounds are exclusive: from 2.5 to 5.5 gives 2 and 5, hence pixels 2 to 4, and
    // boxes sharing an edge never count a pixel twice.
    const Integer x0 = std::clamp<Integer>(first(box.left, m_left), 0, m_columns);
    const Integer x1 = std::clamp<Integer>(first(box.right(), m_left), 0, m_columns);
    const Integer y0 = std::clamp<Integer>(first(box.top, m_top), 0, m_rows);
    const Integer y1 = std::clamp<Integer>(first(box.bottom(), m_top), 0, m_rows);
    if (x1 <= x0 || y1 <= y0)
        return 0;
    const std::size_t stride = std::size_t(m_columns) + 1;
    const auto at = [&](Integer x, Integer y) { return m_sums[std::size_t(y) * stride + std::size_t(x)]; };
    // The part above and to the left of the box is subtracted twice, so it is added back once.
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
}

} // namespace OrbitPlot
