#pragma once

#include "graphics/Types.h"
#include "orbitplot/Dots.h"
#include "sim/Point.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class Graph;

namespace OrbitPlot {

// The points an animation's frame shows of a trajectory that grows from one frame to the next:
// the latest tail of them whole (every one without a tail), the older ones faded. Both kinds are
// kept from frame to frame, each with the memory of its dots, so that a frame maps only what was
// added since the one before and draws each pixel once, however long the run (a frame that
// mapped the whole trajectory again would cost more than encoding it).
class FrameTrail {
public:
    // The older points of a tail, behind the latest: light enough that the whole ones stand out.
    static constexpr Color fadedColour = RGB(190, 190, 190);

    // tail: how many of the latest points stay whole; 0 for all of them.
    explicit FrameTrail(std::int64_t tail);

    // The trajectory's next point.
    void add(const Point& point);

    const std::deque<Point>& whole() const { return m_whole; }
    const std::deque<Point>& faded() const { return m_faded; }
    // The runs' first points among the whole ones, given where each run begins among all the
    // points added (increasing); a run begun among the faded ones begins the whole ones.
    std::vector<std::size_t> runStarts(const std::vector<std::size_t>& starts) const;
    // The faded points, in their colour: what a frame draws under the whole ones (and the labels
    // keep clear of, as of a kept orbit: OrbitScene::kept).
    void drawFaded(Graph& graph);
    // The memory of the whole points' dots for OrbitPlot::drawScene; none with a tail, whose
    // whole points move on each frame instead of growing.
    DotMemory* wholeDots() { return m_tail > 0 ? nullptr : &m_wholeDots; }

private:
    std::int64_t m_tail;
    std::deque<Point> m_whole;
    std::deque<Point> m_faded;
    DotMemory m_wholeDots{false};
    DotMemory m_fadedDots{false};
};

} // namespace OrbitPlot
