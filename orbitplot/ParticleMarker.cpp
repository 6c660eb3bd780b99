/*
 * Marks a particle's latest point with a ring and, given an earlier point, an arrow along its
 * motion. Points are mapped to fractional plot pixels first, and the distance, direction and frame
 * tests work on those. directionFrom finds an earlier point far enough away to serve as draw's
 * from. drawRing and drawArrow pass fractional positions to a vector context and round them to
 * whole pixels for any other.
 */
#include "orbitplot/ParticleMarker.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/VectorGraphics.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <cmath>
#include <vector>

namespace ParticleMarker {
namespace {

bool canMap(const Graph& graph)
{
    return graph.GT && graph.XC && graph.YC && graph.XC->canMap() && graph.YC->canMap();
}

PointF toPixels(const Graph& graph, Point p)
{
    return {graph.XC->linePositionOf(p.x()), graph.YC->linePositionOf(p.y())};
}

// The frame's edges count as inside. A NaN coordinate fails the comparisons, so such a point is
// outside.
bool inside(const Graph& graph, PointF p)
{
    return p.x >= double(graph.GLeft()) && p.x <= double(graph.GRight()) && p.y >= double(graph.GTop())
           && p.y <= double(graph.GBot());
}

void drawRing(Graph& graph, PointF centre)
{
    if (VectorGraphics* v = graph.GT->vector()) {
        for (const double r : {double(ringRadius), double(ringRadius) - 1})
            v->DrawEllipseAt(centre, r, r, 0);
        return;
    }
    const Integer x = Round(centre.x);
    const Integer y = Round(centre.y);
    // Odd widths centre the oval on a pixel: radius 7 spans 15 pixels, x - 7 to x + 7. The second
    // oval thickens the line inwards.
    for (const Integer r : {ringRadius, ringRadius - 1})
        graph.GT->DrawOval(x - r, y - r, 2 * r + 1, 2 * r + 1);
}

void drawArrow(Graph& graph, PointF start, PointF tip, double ux, double uy)
{
    const PointF base{tip.x - double(headLength) * ux, tip.y - double(headLength) * uy};
    // The back corners lie 5.5 pixels either side of the base, at right angles to the motion: for
    // ux 1, uy 0 and a tip at (100, 50) they are (91, 55.5) and (91, 44.5).
    const PolygonF head = {tip,
                           {base.x - headHalfWidth * uy, base.y + headHalfWidth * ux},
                           {base.x + headHalfWidth * uy, base.y - headHalfWidth * ux}};
    for (const PointF& corner : head)
        if (!inside(graph, corner))
            return;
    if (VectorGraphics* v = graph.GT->vector()) {
        // Three lines side by side: a shaft that stands out beside the dots it runs along.
        for (const double off : {-1.0, 0.0, 1.0})
            v->DrawLineAt({start.x + off * uy, start.y - off * ux}, {base.x + off * uy, base.y - off * ux});
        v->FillPolygonAt(head);
        return;
    }
    const Integer sx = Round(start.x);
    const Integer sy = Round(start.y);
    const Integer bx = Round(base.x);
    const Integer by = Round(base.y);
    // Three lines side by side, across the shaft's direction by whole pixels.
    const bool steep = std::abs(uy) > std::abs(ux);
    // A steep shaft is repeated at x - 1, x and x + 1, any other at y - 1, y and y + 1; shifted
    // along their length, the lines would overlap.
    for (const Integer off : {-1, 0, 1})
        graph.GT->DrawLine(sx + (steep ? off : 0), sy + (steep ? 0 : off), bx + (steep ? off : 0),
                           by + (steep ? 0 : off));
    std::vector<Integer> xy;
    for (const PointF& p : head) {
        xy.push_back(Round(p.x));
        xy.push_back(Round(p.y));
    }
    graph.GT->FillPolygon(xy);
}

} // namespace

std::optional<std::pair<Integer, Integer>> pixelOf(const Graph& graph, Point at)
{
    if (!canMap(graph))
        return std::nullopt;
    const PointF p = toPixels(graph, at);
    if (!inside(graph, p))
        return std::nullopt;
    return std::pair{Round(p.x), Round(p.y)};
}

std::optional<Point> directionFrom(const Graph& graph, const std::deque<Point>& points, std::size_t first,
                                   std::size_t last)
{
    constexpr double enough = 3;            // pixels
    constexpr std::size_t searched = 20000; // points: a turn of the finest steps
    if (!canMap(graph) || last >= points.size() || last <= first)
        return std::nullopt;
    const PointF at = toPixels(graph, points[last]);
    const std::size_t stop = last - first > searched ? last - searched : first;
    // i is compared before it is lowered, so the search runs from last - 1 down to stop itself and
    // cannot wrap when stop is 0.
    for (std::size_t i = last; i-- > stop;) {
        const PointF p = toPixels(graph, points[i]);
        if (std::hypot(at.x - p.x, at.y - p.y) >= enough)
            return points[i];
    }
    return std::nullopt;
}

void draw(Graph& graph, std::optional<Point> from, Point at)
{
    if (!canMap(graph))
        return;
    const PointF centre = toPixels(graph, at);
    if (!inside(graph, centre))
        return;
    const ContextRestorer colour(*graph.GT, OverlayStyle::arrow);
    drawRing(graph, centre);
    if (!from)
        return;
    const PointF before = toPixels(graph, *from);
    const double length = std::hypot(centre.x - before.x, centre.y - before.y);
    // The negated test refuses a NaN length too, and keeps a zero length out of the divisions
    // below.
    if (!(length > 0.5) || !std::isfinite(length))
        return;
    const double ux = (centre.x - before.x) / length;
    const double uy = (centre.y - before.y) / length;
    const double reach = double(ringRadius) + double(shaftLength);
    const PointF start{centre.x + double(ringRadius) * ux, centre.y + double(ringRadius) * uy};
    // Where the frame would cut the arrow, it is drawn shorter, down to its head alone.
    for (double tipAt = reach; tipAt >= double(ringRadius + headLength); tipAt -= 2) {
        // tipAt takes the values 27, 25, 23, 21, 19 and 17, measured from the centre; at 17 the
        // head's base is at 8, one pixel beyond the ring.
        const PointF tip{centre.x + tipAt * ux, centre.y + tipAt * uy};
        if (inside(graph, tip)) {
            drawArrow(graph, start, tip, ux, uy);
            return;
        }
    }
}

} // namespace ParticleMarker
