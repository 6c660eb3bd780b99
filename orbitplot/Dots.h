#pragma once

#include "graphics/Types.h"
#include "sim/Point.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class Axis;
class Graph;

namespace OrbitPlot {

class DotCover;

// Which points of a trajectory drawDots draws on a picture under one mapping of the axes, kept
// between full redraws. A long run lands on the same pixels again and again (an hour of a
// precessing orbit: 35 million points on some hundred thousand pixels), and a second dot of one
// colour on a pixel changes nothing: the memory holds the first point on each pixel. A redraw
// whose mapping has not changed (an expose, Connect Dots switched, the plot saved as a PNG, a
// resize that keeps the frame) draws those without mapping the trajectory again, and one after
// new points maps only the new ones. A change of range or frame maps everything once more.
//
// The trajectory given must only grow, or be forgotten (forget) when it starts again from
// empty. As a safeguard, one shorter than the one remembered, or differing from it at any of a
// few points spread over it (the first and the last among them), is mapped afresh.
class DotMemory {
public:
    // keepsPath: whether the path's lines are kept too (path()); a memory used for one redraw
    // only has no use for them.
    explicit DotMemory(bool keepsPath = true);
    ~DotMemory();
    DotMemory(const DotMemory&) = delete;
    DotMemory& operator=(const DotMemory&) = delete;

    // Brings the memory up to date with points under the graph's current axes; false when the
    // axes cannot map into a frame of pixels, and every point takes DrawPoint's general way.
    bool update(const Graph& graph, const std::deque<Point>& points);
    // The dots of the points last brought up to date, as DrawPoint for each of them draws them,
    // leaving the graph's flags as the last point's DrawPoint leaves them.
    void draw(Graph& graph, const std::deque<Point>& points) const;
    // Where those dots hide what lies under them, built when first asked after a change.
    const DotCover& cover();
    // The cover when the points are many for the frame (at least one for every 16 pixels), else
    // none: building it costs a few nanoseconds a pixel, and a few lines cost less to draw.
    const DotCover* coverWorthBuilding();
    void forget();

    // The connecting lines of the same points that may show under their dots, found by the path
    // (OrbitOverlays::drawPath) and kept with the dots: a line the dots hide stays hidden, since
    // dots are only ever added under the same mapping.
    struct PathLines {
        struct Inside {
            std::int32_t x1, y1, x2, y2; // pixels, in the order the line is drawn
        };
        std::vector<Inside> inside;      // between points inside the ranges
        std::vector<std::size_t> beyond; // i: from point i - 1 to point i, cut at the frame
        std::size_t judged = 0;          // the lines to points before this one are in
        std::size_t last = 0;            // the last line's end point, 0 for none
        bool lastInside = false;
        bool kept = true; // false when they outgrew what is worth keeping
    };
    PathLines& path() { return m_path; }

private:
    // What decides the pixel of each point: both axes' ranges, scales and frame positions.
    struct AxisKey {
        double min, toPixels, low, high;
        Integer length, origin;
        friend bool operator==(const AxisKey&, const AxisKey&) = default;
    };
    static AxisKey keyOf(const Axis& axis);
    void start(const AxisKey& x, const AxisKey& y, const std::deque<Point>& points);
    bool continues(const AxisKey& x, const AxisKey& y, const std::deque<Point>& points) const;
    void stamp(const std::deque<Point>& points, std::size_t from);
    std::size_t sampleIndex(std::size_t k) const;

    AxisKey m_x{}, m_y{};
    const std::deque<Point>* m_source = nullptr;
    std::size_t m_mapped = 0;            // how many of the source's points are in
    std::vector<Point> m_samples;        // points spread evenly over those, first to last
    std::vector<std::uint8_t> m_stamped; // a byte per frame pixel, top row first
    std::vector<Point> m_drawn;          // the first point on each stamped pixel
    // The last point mapped: its dot the last drawn, one on a pixel already dotted, or beyond
    // the ranges (no dot, only the flags).
    enum class Last { None, Drawn, Repeated, Beyond };
    Last m_last = Last::None;
    std::unique_ptr<DotCover> m_cover; // of m_stamped, or none when out of date
    bool m_keepsPath;
    PathLines m_path;
};

// A dot for each point, in the graph's current colour, the very picture that Graph::DrawPoint
// for each of them draws, but each pixel is stamped once (see DotMemory); with a memory of an
// earlier redraw, only what changed since is mapped. A vector file gets them from
// drawVectorDots.
void drawDots(Graph& graph, const std::deque<Point>& points, DotMemory* memory = nullptr);

// A wider disk, diameter pixels across, in the graph's current colour under each point inside the
// range, once for each pixel they fall on: a kept orbit drawn so shows round the current run's
// dots where the two cross or run together. A vector file gets them at whole pixels, and none
// beyond dotLayerThreshold of them (the dots themselves stay).
void drawHalos(Graph& graph, const std::deque<Point>& points, Integer diameter);

} // namespace OrbitPlot
