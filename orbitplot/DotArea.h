#pragma once

#include "graphics/Types.h"
#include "sim/Point.h"

#include <cstdint>
#include <deque>
#include <vector>

class Graph;

namespace OrbitPlot {

// Which pixels of the frame are taken by what a label or the legend must not cover: the dots of
// the orbits (and the wider rims of kept ones) and boxes already placed. Asked of a box, it
// answers how many taken pixels the box holds, from a table of running sums, so that trying a
// label in a hundred places costs a hundred look-ups after one pass over the points.
class DotArea {
public:
    DotArea() = default;
    // An empty area over the graph's frame (nothing, when its axes cannot map).
    explicit DotArea(const Graph& graph);
    // An empty area of columns x rows pixels whose first is (left, top).
    DotArea(Integer left, Integer top, Integer columns, Integer rows);

    // The dots, diameter pixels across, of the points that lie in the frame.
    void addPoints(const Graph& graph, const std::deque<Point>& points, Integer diameter);
    void addBox(const RectF& box);
    // A line between two picture positions, width pixels wide (a ray of light, say).
    void addLine(PointF from, PointF to, Integer width);

    // The taken pixels whose centres lie in box; beyond the frame nothing is taken.
    std::int64_t taken(const RectF& box) const;
    bool touches(const RectF& box) const { return taken(box) > 0; }

private:
    void mark(Integer x0, Integer y0, Integer x1, Integer y1); // frame pixels, inclusive
    void sum() const;

    Integer m_left = 0;
    Integer m_top = 0;
    Integer m_columns = 0;
    Integer m_rows = 0;
    std::vector<std::uint8_t> m_taken;        // a byte per frame pixel, top row first
    mutable std::vector<std::int64_t> m_sums; // (columns + 1) x (rows + 1), or empty when stale
};

} // namespace OrbitPlot
