#pragma once

#include "sim/Point.h"

#include <cstdint>
#include <deque>
#include <unordered_set>

class Graph;

// The points a picture of a run needs, gathered as the run goes: a long run's hundreds of millions
// of points collapse to the pixels they cover, so that a picture costs memory for its pixels and
// not for its steps.
//
// The plot draws a dot on the whole pixel a point maps to, so without connecting lines a point
// whose pixel already has a dot adds nothing and is not kept; the picture stays the same pixel
// for pixel. With connecting lines the order matters: a run of consecutive points on one pixel
// keeps only its latest, so the path keeps its order, moves by less than a pixel, and ends on the
// run's own last point, where the arrow sits.
class PicturePoints {
public:
    // graph: open and laid out at the picture's size and range.
    PicturePoints(const Graph& graph, bool connected);

    void add(const Point& point);
    const std::deque<Point>& points() const { return m_points; }

private:
    // The dot's pixel, and whether the point lay outside the range (its dot then sits on the
    // frame's edge, or is not drawn at all): everything that decides the dot drawn.
    struct Dot {
        std::int64_t x, y;
        bool clamped;
        friend bool operator==(const Dot&, const Dot&) = default;
    };
    Dot dotOf(const Point& point) const;
    static std::uint64_t keyOf(const Dot& dot);

    const Graph& m_graph;
    bool m_connected;
    std::deque<Point> m_points;
    Dot m_lastDot{0, 0, true};
    std::unordered_set<std::uint64_t> m_dotted; // without lines: the pixels that have a dot
};
