#include "orbitplot/Dots.h"

#include "gui/Graphics.h"
#include "gui/VectorGraphics.h"
#include "orbitplot/VectorDots.h"
#include "plot/Axis.h"
#include "plot/AxisScale.h"
#include "plot/Graph.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace OrbitPlot {

namespace {

// An axis's mapping of values inside its range, the very arithmetic of Axis::mapsInside and
// Axis::pixelOf, held in locals so that a loop over millions of points keeps it in registers. The
// step is the pixel's distance from the range's start: to the right on an x axis, up on a y axis.
class InsideMapping {
public:
    explicit InsideMapping(const Axis& axis)
        : m_min(axis.VMin), m_toPixels(axis.VToPix), m_low(axis.VMinF), m_high(axis.VMaxF),
          m_length(axis.CLength)
    {
    }

    bool inside(double value) const { return m_low <= value && value <= m_high; }
    Integer step(double value) const
    {
        const double offset = (value - m_min) * m_toPixels;
        if (!(std::abs(offset) < 0x1p62))
            return offset > 0 ? m_length : 0;
        const Integer rounded = roundHalfUp(offset);
        return rounded < 0 ? 0 : rounded > m_length ? m_length : rounded;
    }

private:
    double m_min, m_toPixels, m_low, m_high;
    Integer m_length;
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
    if (VectorGraphics* file = graph.GT->vector()) {
        drawVectorDots(graph, *file, points);
        return;
    }
    const Axis& xAxis = *graph.XC;
    const Axis& yAxis = *graph.YC;
    if (!mapsFrame(xAxis, yAxis)) {
        for (const Point& p : points)
            graph.DrawPoint(p.x(), p.y());
        return;
    }
    const InsideMapping across(xAxis);
    const InsideMapping up(yAxis);
    const Integer columns = xAxis.CLength + 1;
    std::vector<std::uint8_t> stamped(std::size_t(columns * (yAxis.CLength + 1)));
    bool lastSkipped = false;
    for (const Point& p : points) {
        const double x = p.x();
        const double y = p.y();
        if (across.inside(x) && up.inside(y)) {
            std::uint8_t& pixel = stamped[std::size_t(up.step(y) * columns + across.step(x))];
            if (pixel != 0) {
                lastSkipped = true;
                continue;
            }
            pixel = 1;
        }
        lastSkipped = false;
        graph.DrawPoint(x, y);
    }
    // What DrawPoint would have left for the last point, which lay inside the ranges.
    if (lastSkipped)
        graph.RErr = graph.UErr = false;
}

void drawHalos(Graph& graph, const std::deque<Point>& points, Integer diameter)
{
    const Axis& xAxis = *graph.XC;
    const Axis& yAxis = *graph.YC;
    if (!mapsFrame(xAxis, yAxis) || diameter <= 0)
        return;
    const InsideMapping across(xAxis);
    const InsideMapping up(yAxis);
    const Integer columns = xAxis.CLength + 1;
    std::vector<std::uint8_t> stamped(std::size_t(columns * (yAxis.CLength + 1)));
    std::vector<Point> distinct;
    for (const Point& p : points) {
        if (!across.inside(p.x()) || !up.inside(p.y()))
            continue;
        std::uint8_t& pixel = stamped[std::size_t(up.step(p.y()) * columns + across.step(p.x()))];
        if (pixel == 0) {
            pixel = 1;
            distinct.push_back(p);
        }
    }
    Graphics& g = *graph.GT;
    const Integer reach = diameter / 2;
    if (VectorGraphics* file = g.vector()) {
        if (distinct.size() > dotLayerThreshold)
            return;
        for (const Point& p : distinct)
            file->FillEllipseAt({double(xAxis.pixelOf(p.x())), double(yAxis.pixelOf(p.y()))},
                                double(diameter) / 2, double(diameter) / 2);
        return;
    }
    for (const Point& p : distinct)
        g.FillOval(xAxis.pixelOf(p.x()) - reach, yAxis.pixelOf(p.y()) - reach, diameter, diameter);
}

} // namespace OrbitPlot
