#include "tools/PicturePoints.h"

#include "plot/Axis.h"
#include "plot/Graph.h"

PicturePoints::PicturePoints(const Graph& graph, bool connected) : m_graph(graph), m_connected(connected) {}

PicturePoints::Dot PicturePoints::dotOf(const Point& point) const
{
    const Mapped x = m_graph.XC->map(point.x());
    const Mapped y = m_graph.YC->map(point.y());
    return {x.px, y.px, x.clamped || y.clamped || x.unusable || y.unusable};
}

// Pixels lie within the frame (clamped ones on its edge), far inside 31 bits each.
std::uint64_t PicturePoints::keyOf(const Dot& dot)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(dot.x)) << 32)
           | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(dot.y) & 0x7fffffffu) << 1)
           | (dot.clamped ? 1u : 0u);
}

void PicturePoints::add(const Point& point)
{
    const Dot dot = dotOf(point);
    if (!m_connected) {
        if (m_dotted.insert(keyOf(dot)).second)
            m_points.push_back(point);
        return;
    }
    // A line to or from a point beyond the range runs through the picture where the point's own
    // position, not its clamped pixel, puts it: such points are all kept.
    if (!m_points.empty() && !dot.clamped && dot == m_lastDot)
        m_points.back() = point;
    else
        m_points.push_back(point);
    m_lastDot = dot;
}
