#include "orbitplot/Dots.h"

#include "graphics/Graphics.h"
#include "graphics/VectorGraphics.h"
#include "orbitplot/DotCover.h"
#include "orbitplot/VectorDots.h"
#include "plot/Axis.h"
#include "plot/AxisScale.h"
#include "plot/Graph.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace OrbitPlot {

namespace {

// A frame whose pixels a map of a byte each holds at small cost: axes that map, of a length a
// window or a picture file can have.
bool mapsFrame(const Axis& x, const Axis& y)
{
    constexpr Integer longest = 1 << 15;
    return x.canMap() && y.canMap() && x.CLength >= 0 && y.CLength >= 0 && x.CLength < longest
           && y.CLength < longest;
}

// Whether two points are the same bit for bit, so that a NaN compares equal to itself.
bool samePoint(const Point& a, const Point& b) { return std::memcmp(&a, &b, sizeof(Point)) == 0; }

// An axis's mapping of values inside its range, the very arithmetic of Axis::mapsInside and
// Axis::pixelOf, held in locals so that a loop over millions of points keeps it in registers. The
// step is the pixel's distance from the range's start: to the right on an x axis, up on a y axis.
class StepMapping {
public:
    StepMapping(double min, double toPixels, double low, double high, Integer length)
        : m_min(min),
          m_toPixels(toPixels),
          m_low(low),
          m_high(high),
          m_length(length)
    {
    }
    explicit StepMapping(const Axis& axis)
        : StepMapping(axis.VMin, axis.VToPix, axis.VMinF, axis.VMaxF, axis.CLength)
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

} // namespace

DotMemory::DotMemory(bool keepsPath) : m_keepsPath(keepsPath) { m_path.kept = keepsPath; }

DotMemory::~DotMemory() = default;

DotMemory::AxisKey DotMemory::keyOf(const Axis& axis)
{
    return {axis.VMin, axis.VToPix, axis.VMinF, axis.VMaxF, axis.CLength, axis.CofMin};
}

bool DotMemory::update(const Graph& graph, const std::deque<Point>& points)
{
    if (!mapsFrame(*graph.XC, *graph.YC)) {
        forget();
        return false;
    }
    const AxisKey x = keyOf(*graph.XC);
    const AxisKey y = keyOf(*graph.YC);
    if (!continues(x, y, points))
        start(x, y, points);
    if (m_mapped < points.size())
        stamp(points, m_mapped);
    return true;
}

bool DotMemory::continues(const AxisKey& x, const AxisKey& y, const std::deque<Point>& points) const
{
    if (m_source != &points || !(x == m_x) || !(y == m_y) || points.size() < m_mapped)
        return false;
    for (std::size_t k = 0; k < m_samples.size(); ++k)
        if (!samePoint(points[sampleIndex(k)], m_samples[k]))
            return false;
    return true;
}

// The index of the kth of the samples over the points mapped.
std::size_t DotMemory::sampleIndex(std::size_t k) const
{
    return m_samples.size() < 2 ? m_mapped - 1 : k * (m_mapped - 1) / (m_samples.size() - 1);
}

void DotMemory::start(const AxisKey& x, const AxisKey& y, const std::deque<Point>& points)
{
    m_x = x;
    m_y = y;
    m_source = &points;
    m_mapped = 0;
    m_samples.clear();
    m_stamped.assign(std::size_t((x.length + 1) * (y.length + 1)), 0);
    m_drawn.clear();
    m_last = Last::None;
    m_cover.reset();
    m_path = {};
    m_path.kept = m_keepsPath;
}

void DotMemory::stamp(const std::deque<Point>& points, std::size_t from)
{
    const StepMapping across(m_x.min, m_x.toPixels, m_x.low, m_x.high, m_x.length);
    const StepMapping up(m_y.min, m_y.toPixels, m_y.low, m_y.high, m_y.length);
    const Integer columns = m_x.length + 1;
    const Integer top = m_y.length;
    const std::size_t drawnBefore = m_drawn.size();
    Last last = m_last;
    for (auto p = points.begin() + std::ptrdiff_t(from); p != points.end(); ++p) {
        const double x = p->x();
        const double y = p->y();
        // DrawPoint draws no dot for a point beyond the ranges, only sets the flags.
        if (!across.inside(x) || !up.inside(y)) {
            last = Last::Beyond;
            continue;
        }
        std::uint8_t& pixel = m_stamped[std::size_t((top - up.step(y)) * columns + across.step(x))];
        if (pixel != 0) {
            last = Last::Repeated;
            continue;
        }
        pixel = 1;
        m_drawn.push_back(*p);
        last = Last::Drawn;
    }
    m_last = last;
    m_mapped = points.size();
    constexpr std::size_t samples = 16;
    m_samples.assign(std::min(samples, m_mapped), points.front());
    for (std::size_t k = 0; k < m_samples.size(); ++k)
        m_samples[k] = points[sampleIndex(k)];
    if (m_drawn.size() != drawnBefore)
        m_cover.reset();
}

void DotMemory::draw(Graph& graph, const std::deque<Point>& points) const
{
    for (const Point& p : m_drawn)
        graph.DrawPoint(p.x(), p.y());
    // The flags DrawPoint leaves for the last point.
    if (m_last == Last::Repeated) {
        graph.RErr = graph.UErr = false;
    } else if (m_last == Last::Beyond) {
        const Point& last = points[m_mapped - 1];
        graph.DrawPoint(last.x(), last.y()); // no dot, only the flags
    }
}

const DotCover& DotMemory::cover()
{
    if (!m_cover)
        m_cover = std::make_unique<DotCover>(m_x.origin, m_y.origin - m_y.length, m_x.length + 1,
                                             m_y.length + 1, m_stamped);
    return *m_cover;
}

const DotCover* DotMemory::coverWorthBuilding()
{
    return 16 * m_mapped >= m_stamped.size() ? &cover() : nullptr;
}

void DotMemory::forget()
{
    m_source = nullptr;
    m_mapped = 0;
    m_samples = {};
    m_stamped = {};
    m_drawn = {};
    m_last = Last::None;
    m_cover.reset();
    m_path = {};
    m_path.kept = m_keepsPath;
}

void drawDots(Graph& graph, const std::deque<Point>& points, DotMemory* memory)
{
    if (VectorGraphics* file = graph.GT->vector()) {
        drawVectorDots(graph, *file, points);
        return;
    }
    DotMemory once(false);
    DotMemory& dots = memory ? *memory : once;
    if (!dots.update(graph, points)) {
        for (const Point& p : points)
            graph.DrawPoint(p.x(), p.y());
        return;
    }
    dots.draw(graph, points);
}

void drawHalos(Graph& graph, const std::deque<Point>& points, Integer diameter)
{
    const Axis& xAxis = *graph.XC;
    const Axis& yAxis = *graph.YC;
    if (!mapsFrame(xAxis, yAxis) || diameter <= 0)
        return;
    const StepMapping across(xAxis);
    const StepMapping up(yAxis);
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
