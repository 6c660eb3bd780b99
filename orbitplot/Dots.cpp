#include "orbitplot/Dots.h"

#include "plot/Axis.h"
#include "plot/Graph.h"

#include <cstdint>
#include <vector>

namespace OrbitPlot {

namespace {

// Which pixels of the frame hold a dot already: one byte a pixel, the frame's columns by rows.
class StampedPixels {
public:
    StampedPixels(const Axis& x, const Axis& y)
        : m_x(x), m_y(y), m_columns(x.CLength + 1), m_stamped(std::size_t(m_columns * (y.CLength + 1)))
    {
    }

    // Whether a point that maps inside both ranges lands on a pixel without a dot; marks it.
    bool firstAt(double x, double y)
    {
        const Integer column = m_x.pixelOf(x) - m_x.CofMin;
        const Integer row = m_y.CofMin - m_y.pixelOf(y);
        std::uint8_t& stamped = m_stamped[std::size_t(row * m_columns + column)];
        const bool first = stamped == 0;
        stamped = 1;
        return first;
    }

private:
    const Axis& m_x;
    const Axis& m_y;
    Integer m_columns;
    std::vector<std::uint8_t> m_stamped;
};

// A frame whose pixels a map of a byte each holds at small cost: axes that map, of a length a
// window or a picture file can have.
bool mapsFrame(const Axis& x, const Axis& y)
{
    constexpr Integer longest = 1 << 15;
    return x.canMap() && y.canMap() && x.CLength >= 0 && y.CLength >= 0 && x.CLength < longest
           && y.CLength < longest;
}

} // namespace

void drawDots(Graph& graph, const std::deque<Point>& points)
{
    const Axis& xAxis = *graph.XC;
    const Axis& yAxis = *graph.YC;
    if (!mapsFrame(xAxis, yAxis)) {
        for (const Point& p : points)
            graph.DrawPoint(p.x(), p.y());
        return;
    }
    StampedPixels stamped(xAxis, yAxis);
    for (const Point& p : points) {
        const double x = p.x();
        const double y = p.y();
        const bool inside = xAxis.mapsInside(x) && yAxis.mapsInside(y);
        if (!inside || stamped.firstAt(x, y)) {
            graph.DrawPoint(x, y);
        } else {
            // What DrawPoint leaves for a point inside the ranges.
            graph.RErr = graph.UErr = false;
        }
    }
}

} // namespace OrbitPlot
