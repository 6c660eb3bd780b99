/*
 * Faded followed by whole is the trajectory in order: a new point joins the back of whole, and
 * with a tail the oldest whole one moves to the back of faded.
 */
#include "orbitplot/FrameTrail.h"

#include "graphics/Graphics.h"
#include "plot/Graph.h"

#include <algorithm>

namespace OrbitPlot {

FrameTrail::FrameTrail(std::int64_t tail) : m_tail(std::max<std::int64_t>(tail, 0)) {}

void FrameTrail::add(const Point& point)
{
    m_whole.push_back(point);
    if (m_tail > 0 && std::int64_t(m_whole.size()) > m_tail) {
        m_faded.push_back(m_whole.front());
        m_whole.pop_front();
    }
}

std::vector<std::size_t> FrameTrail::runStarts(const std::vector<std::size_t>& starts) const
{
    const std::size_t from = m_faded.size();
    const std::size_t shown = from + m_whole.size();
    // With 3 faded and 5 whole points, starts 0, 2 and 6 give 0 and 3; a start at 3 itself is
    // already the leading 0.
    std::vector<std::size_t> among{0};
    for (const std::size_t start : starts)
        if (start > from && start < shown)
            among.push_back(start - from);
    return among;
}

void FrameTrail::drawFaded(Graph& graph)
{
    if (m_faded.empty())
        return;
    const ContextRestorer colour(*graph.GT, fadedColour);
    drawDots(graph, m_faded, &m_fadedDots);
}

} // namespace OrbitPlot
