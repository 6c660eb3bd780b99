#include "orbitplot/OrbitOverlays.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Picture.h"
#include "graphics/Text.h"
#include "graphics/VectorGraphics.h"
#include "orbitplot/DotArea.h"
#include "orbitplot/DotCover.h"
#include "orbitplot/Dots.h"
#include "orbitplot/OverlayLabels.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// Enough corners that a circle a few hundred pixels across shows no edges.
constexpr int circleSides = 192;

// The arrow's geometry in pixels: its tip lies this far ahead of the point, its base this far
// behind the tip, and the base is twice this wide.
constexpr double arrowReach = 9;
constexpr double arrowLength = 7;
constexpr double arrowHalfWidth = 3.5;

bool canMap(const Graph& graph)
{
    return graph.GT && graph.XC && graph.YC && graph.XC->canMap() && graph.YC->canMap();
}

// Picture position of a plot point, unrounded and unclamped: shapes reaching beyond the frame
// are cut there afterwards.
struct PixelPoint {
    double x;
    double y;
};

PixelPoint toPixels(const Graph& graph, double x, double y)
{
    return {graph.XC->linePositionOf(x), graph.YC->linePositionOf(y)};
}

bool insideFrame(const Graph& graph, const PixelPoint& p)
{
    return p.x >= static_cast<double>(graph.GLeft()) && p.x <= static_cast<double>(graph.GRight())
           && p.y >= static_cast<double>(graph.GTop()) && p.y <= static_cast<double>(graph.GBot());
}

// One edge of the frame for polygon cutting: the points whose coordinate `along` is on the kept
// side of `limit`.
struct Edge {
    bool vertical; // compares x (true) or y
    double limit;
    bool keepBelow;

    bool keeps(const PixelPoint& p) const
    {
        const double v = vertical ? p.x : p.y;
        return keepBelow ? v <= limit : v >= limit;
    }
    PixelPoint crossing(const PixelPoint& a, const PixelPoint& b) const
    {
        const double t = vertical ? (limit - a.x) / (b.x - a.x) : (limit - a.y) / (b.y - a.y);
        return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    }
};

// Cuts a convex polygon to the inside of the frame, edge by edge; the frame's own line stays.
std::vector<PixelPoint> cutToFrame(const Graph& graph, std::vector<PixelPoint> polygon)
{
    const Edge edges[] = {{true, static_cast<double>(graph.GLeft() + 1), false},
                          {true, static_cast<double>(graph.GRight() - 1), true},
                          {false, static_cast<double>(graph.GTop() + 1), false},
                          {false, static_cast<double>(graph.GBot() - 1), true}};
    for (const Edge& edge : edges) {
        std::vector<PixelPoint> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const PixelPoint& a = polygon[i];
            const PixelPoint& b = polygon[(i + 1) % polygon.size()];
            if (edge.keeps(a))
                kept.push_back(a);
            if (edge.keeps(a) != edge.keeps(b))
                kept.push_back(edge.crossing(a, b));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

// The inside of the frame that cutToFrame keeps, as a vector file cuts to it: up to the outer
// edges of the pixels next to the frame's line.
RectF frameInside(const Graph& graph)
{
    return RectF::between({double(graph.GLeft()) + 0.5, double(graph.GTop()) + 0.5},
                          {double(graph.GRight()) - 0.5, double(graph.GBot()) - 0.5});
}

PointF exactOf(const PixelPoint& p) { return {p.x, p.y}; }

// A circle of radius r about the centre in a vector file: its centre and its radii along the
// axes, whose scales may differ.
struct ExactCircle {
    PointF centre;
    double rx;
    double ry;
};

ExactCircle exactCircle(const Graph& graph, double r)
{
    return {exactOf(toPixels(graph, 0, 0)), r * graph.XC->VToPix, r * graph.YC->VToPix};
}

void fillPolygon(Graph& graph, const std::vector<PixelPoint>& polygon)
{
    if (polygon.size() < 3)
        return;
    if (VectorGraphics* v = graph.GT->vector()) {
        PolygonF exact;
        for (const PixelPoint& p : polygon)
            exact.push_back(exactOf(p));
        v->FillPolygonAt(exact);
        return;
    }
    std::vector<Integer> xy;
    xy.reserve(2 * polygon.size());
    for (const PixelPoint& p : polygon) {
        xy.push_back(Round(p.x));
        xy.push_back(Round(p.y));
    }
    graph.GT->FillPolygon(xy);
}

Point onCircle(double r, double angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

void fillDisk(Graph& graph, double r)
{
    if (VectorGraphics* v = graph.GT->vector()) {
        const ExactCircle c = exactCircle(graph, r);
        const ClipScope clip(*v, frameInside(graph));
        v->FillEllipseAt(c.centre, c.rx, c.ry);
        return;
    }
    std::vector<PixelPoint> polygon;
    polygon.reserve(circleSides);
    for (int i = 0; i < circleSides; ++i) {
        const Point p = onCircle(r, 2 * std::numbers::pi * i / circleSides);
        polygon.push_back(toPixels(graph, p.x(), p.y()));
    }
    fillPolygon(graph, cutToFrame(graph, std::move(polygon)));
}

// A circle drawn in dashes: every other of its sides, each cut to the frame by the graph.
void dashCircle(Graph& graph, double r)
{
    if (VectorGraphics* v = graph.GT->vector()) {
        // The same number of dashes as on the screen, each as long as one of its sides.
        const ExactCircle c = exactCircle(graph, r);
        const double dash = std::numbers::pi * (c.rx + c.ry) / circleSides;
        const ClipScope clip(*v, frameInside(graph));
        v->DrawEllipseAt(c.centre, c.rx, c.ry, dash);
        return;
    }
    for (int i = 0; i < circleSides; i += 2) {
        const Point a = onCircle(r, 2 * std::numbers::pi * i / circleSides);
        const Point b = onCircle(r, 2 * std::numbers::pi * (i + 1) / circleSides);
        graph.DrawALine(a.x(), a.y(), b.x(), b.y());
    }
}

// One kind of special circle: its radius in each direction and where its labels go first.
struct CircleKind {
    std::optional<double> prograde;
    std::optional<double> retrograde;
    Color color;
    // The names of the one circle and, where the spin parts them, of its prograde and retrograde
    // circles, each a whole text, so that a language can put the direction where it belongs.
    std::string name;
    std::string progradeName;
    std::string retrogradeName;
    double labelAngle; // of the prograde label; the retrograde one mirrors it below the x axis
};

void drawCircleKind(Graph& graph, const CircleKind& kind, std::vector<OverlayLabels::Circle>& circles)
{
    using OrbitOverlays::ringOf;
    if (!kind.prograde || !kind.retrograde)
        return;
    const ContextRestorer color(*graph.GT, kind.color);
    const bool one = *kind.prograde == *kind.retrograde;
    dashCircle(graph, *kind.prograde);
    circles.push_back(
        {ringOf(graph, *kind.prograde), one ? kind.name : kind.progradeName, kind.color, kind.labelAngle});
    if (one)
        return;
    dashCircle(graph, *kind.retrograde);
    circles.push_back({ringOf(graph, *kind.retrograde), kind.retrogradeName, kind.color, -kind.labelAngle});
}

std::vector<RectF> drawSpecialOrbits(Graph& graph, const CentralBody& body, const OrbitPlot::DotArea& taken)
{
    const SpecialRadii::OfBody& radii = body.radii;
    constexpr double pi = std::numbers::pi;
    std::vector<OverlayLabels::Circle> circles;
    std::vector<OverlayLabels::Ring> others;
    if (radii.horizon)
        others.push_back(OrbitOverlays::ringOf(graph, *radii.horizon));
    drawCircleKind(graph,
                   {radii.iscoPrograde, radii.iscoRetrograde, OverlayStyle::isco,
                    translate("OrbitOverlays", "ISCO"), translate("OrbitOverlays", "ISCO pro"),
                    translate("OrbitOverlays", "ISCO retro"), pi / 6},
                   circles);
    drawCircleKind(graph,
                   {radii.photonPrograde, radii.photonRetrograde, OverlayStyle::photonOrbit,
                    translate("OrbitOverlays", "photon orbit"),
                    translate("OrbitOverlays", "photon orbit pro"),
                    translate("OrbitOverlays", "photon orbit retro"), 5 * pi / 6},
                   circles);
    const std::string ergosphere = translate("OrbitOverlays", "ergosphere");
    drawCircleKind(graph,
                   {radii.ergosphere, radii.ergosphere, OverlayStyle::ergosphere, ergosphere, ergosphere,
                    ergosphere, pi / 2},
                   circles);

    return OrbitOverlays::drawLabels(graph, circles, others, taken);
}

void drawHorizon(Graph& graph, const CentralBody& body)
{
    const ContextRestorer color(*graph.GT, OverlayStyle::horizon);
    const std::optional<double> horizon = body.radii.horizon;
    if (!horizon) {
        constexpr Integer circleWithCross = 7;
        graph.DrawShape(0, 0, circleWithCross);
        return;
    }
    fillDisk(graph, *horizon);
}

// Whether point i begins a run; next is the first run start not yet passed, moved on as i grows.
bool beginsRun(const std::vector<std::size_t>& runStarts, std::size_t& next, std::size_t i)
{
    while (next < runStarts.size() && runStarts[next] < i)
        ++next;
    return next < runStarts.size() && runStarts[next] == i;
}

// A path point mapped once, for both lines it ends: its pixel, when it lies where DrawALine
// takes its shortest way (inside both ranges).
struct PathPixel {
    Integer x = 0;
    Integer y = 0;
    bool inside = false;
};

bool insideRange(const Axis& axis, double value)
{
    return axis.VMin <= value && value <= axis.VMax && axis.mapsInside(value);
}

PathPixel pathPixel(const Axis& ax, const Axis& ay, const Point& p)
{
    if (!insideRange(ax, p.x()) || !insideRange(ay, p.y()))
        return {};
    return {ax.pixelOf(p.x()), ay.pixelOf(p.y()), true};
}

// The larger of a line's two extents, in pixels.
Integer lengthOf(const PathPixel& a, const PathPixel& b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// Every pixel of a line at most three pixels long lies within one pixel of an end, and the dot
// drawn over each end covers those entirely at any scale (DotCover): such lines, most of a long
// run's when its steps are short, would not show.
bool hiddenByEndDots(const PathPixel& a, const PathPixel& b) { return lengthOf(a, b) <= 3; }

// Whether the dots drawn over the path hide a line between two pixels entirely. Each pixel of a
// line lies as far from its nearer end as half the line's length at most, so the line is hidden
// when everything that near both ends is. A picture's cover comes from the dots' own map of
// stamped pixels (DotMemory) and saves most of a dense run's lines; in a file it saves megabytes.
bool hiddenByDots(const OrbitPlot::DotCover& cover, const PathPixel& a, const PathPixel& b, Integer margin)
{
    if (hiddenByEndDots(a, b))
        return true;
    const Integer reach = (lengthOf(a, b) + 1) / 2 + margin;
    return cover.hides(a.x, a.y, reach) && cover.hides(b.x, b.y, reach);
}

// What a line of the path is to a picture: hidden by the dots drawn over it, between two points
// inside the ranges (drawn from pixel to pixel, ends in DrawALine's order), or reaching beyond
// them (drawn by DrawALine, which cuts it at the frame).
enum class LineKind { Hidden, Inside, Beyond };

// Each line of the path to a point from the index `from` on, in order, mapping each point once:
// line(i, kind, from, to) for the line from point i - 1 to point i. With a cover of the dots
// drawn over the path, the longer lines they hide count as hidden too.
template <typename Line>
void eachLine(const Graph& graph, const std::deque<Point>& points, const std::vector<std::size_t>& runStarts,
              std::size_t from, const OrbitPlot::DotCover* cover, Line&& line)
{
    from = std::max<std::size_t>(from, 1);
    if (from >= points.size())
        return;
    const Axis& ax = *graph.XC;
    const Axis& ay = *graph.YC;
    std::size_t next =
        std::size_t(std::lower_bound(runStarts.begin(), runStarts.end(), from) - runStarts.begin());
    auto b = points.begin() + std::ptrdiff_t(from - 1);
    PathPixel previous = pathPixel(ax, ay, *b);
    for (std::size_t i = from; i < points.size(); ++i) {
        const Point& a = *b;
        ++b;
        const PathPixel current = pathPixel(ax, ay, *b);
        if (!beginsRun(runStarts, next, i)) {
            if (!previous.inside || !current.inside) {
                line(i, LineKind::Beyond, previous, current);
            } else if (cover ? hiddenByDots(*cover, previous, current, 0)
                                   || cover->hidesLine(previous.x, previous.y, current.x, current.y)
                             : hiddenByEndDots(previous, current)) {
                line(i, LineKind::Hidden, previous, current);
            } else {
                const bool swapped = b->x() < a.x() || (b->x() == a.x() && b->y() < a.y());
                line(i, LineKind::Inside, swapped ? current : previous, swapped ? previous : current);
            }
        }
        previous = current;
    }
}

// The flags DrawALine leaves for a line inside the ranges.
void clearLineFlags(Graph& graph) { graph.UErr = graph.RErr = graph.TErr = false; }

void drawBeyond(Graph& graph, const std::deque<Point>& points, std::size_t i)
{
    const Point& a = points[i - 1];
    const Point& b = points[i];
    graph.DrawALine(a.x(), a.y(), b.x(), b.y());
}

void drawPixelPath(Graph& graph, const std::deque<Point>& points, const std::vector<std::size_t>& runStarts,
                   const OrbitPlot::DotCover* cover)
{
    eachLine(graph, points, runStarts, 1, cover,
             [&](std::size_t i, LineKind kind, const PathPixel& from, const PathPixel& to) {
                 if (kind == LineKind::Beyond) {
                     drawBeyond(graph, points, i);
                     return;
                 }
                 clearLineFlags(graph);
                 if (kind == LineKind::Inside)
                     graph.GT->DrawLine(from.x, from.y, to.x, to.y);
             });
}

// Past this many kept lines (some 50 MB) a path is drawn afresh each time instead.
constexpr std::size_t mostKeptLines = std::size_t(1) << 22;

// The lines added since the memory last saw the path, found and kept, then all kept lines drawn;
// false when they are too many to keep.
bool drawRememberedPath(Graph& graph, const std::deque<Point>& points,
                        const std::vector<std::size_t>& runStarts, OrbitPlot::DotMemory& memory)
{
    OrbitPlot::DotMemory::PathLines& lines = memory.path();
    if (!lines.kept)
        return false;
    eachLine(graph, points, runStarts, lines.judged, memory.coverWorthBuilding(),
             [&](std::size_t i, LineKind kind, const PathPixel& from, const PathPixel& to) {
                 lines.last = i;
                 lines.lastInside = kind != LineKind::Beyond;
                 if (kind == LineKind::Beyond)
                     lines.beyond.push_back(i);
                 else if (kind == LineKind::Inside)
                     lines.inside.push_back({std::int32_t(from.x), std::int32_t(from.y), std::int32_t(to.x),
                                             std::int32_t(to.y)});
             });
    lines.judged = std::max<std::size_t>(points.size(), 1);
    if (lines.inside.size() + lines.beyond.size() > mostKeptLines) {
        lines = {};
        lines.kept = false;
        return false;
    }
    // The lines beyond the ranges last, so that a last line among them leaves its own flags.
    for (const auto& line : lines.inside)
        graph.GT->DrawLine(line.x1, line.y1, line.x2, line.y2);
    for (const std::size_t i : lines.beyond)
        drawBeyond(graph, points, i);
    if (lines.last != 0 && lines.lastInside)
        clearLineFlags(graph);
    return true;
}

// The path in a vector file: the lines between points inside the ranges joined into polylines
// through the points' exact positions, leaving out those the dots hide; lines to points beyond
// the ranges are cut to the frame by DrawALine.
class ExactPath {
public:
    ExactPath(Graph& graph, VectorGraphics& file, const std::deque<Point>& points)
        : m_graph(graph),
          m_file(file),
          m_cover(graph, points)
    {
    }
    ~ExactPath() { flush(); }
    ExactPath(const ExactPath&) = delete;
    ExactPath& operator=(const ExactPath&) = delete;

    // The next point; before is the one it is joined to, none at a run's start.
    void add(const Point& p, const Point* before)
    {
        const PathPixel pixel = pathPixel(*m_graph.XC, *m_graph.YC, p);
        const PointF at{m_graph.XC->positionOf(p.x()), m_graph.YC->positionOf(p.y())};
        if (before && pixel.inside && m_last.inside) {
            join(at, pixel);
        } else {
            flush();
            if (before)
                m_graph.DrawALine(before->x(), before->y(), p.x(), p.y());
        }
        m_last = pixel;
        m_lastAt = at;
    }

private:
    // The file's dots lie up to a pixel from the picture's and are round, not the picture's
    // 3 x 3 pixels: a line counts as hidden when the cover reaches two pixels farther.
    static constexpr Integer fileMargin = 2;

    void join(PointF at, const PathPixel& pixel)
    {
        const PointF d = at - m_lastAt;
        // A line no longer than 4 pixels between the exact ends lies within the two end dots.
        const bool withinEndDots = d.x * d.x + d.y * d.y <= 4 * 4;
        if (withinEndDots || hiddenByDots(m_cover, m_last, pixel, fileMargin)
            || m_cover.hidesLine(m_last.x, m_last.y, pixel.x, pixel.y, fileMargin)) {
            flush();
            return;
        }
        if (m_line.empty())
            m_line.push_back(m_lastAt);
        m_line.push_back(at);
    }
    void flush()
    {
        if (m_line.size() > 1)
            m_file.DrawPolylineAt(m_line);
        m_line.clear();
    }

    Graph& m_graph;
    VectorGraphics& m_file;
    const OrbitPlot::DotCover m_cover;
    PolygonF m_line;
    PathPixel m_last;
    PointF m_lastAt;
};

void drawExactPath(Graph& graph, VectorGraphics& file, const std::deque<Point>& points,
                   const std::vector<std::size_t>& runStarts)
{
    ExactPath path(graph, file, points);
    std::size_t next = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool startsRun = i == 0 || beginsRun(runStarts, next, i);
        path.add(points[i], startsRun ? nullptr : &points[i - 1]);
    }
}

} // namespace

namespace OrbitOverlays {

OverlayLabels::Ring ringOf(const Graph& graph, double r)
{
    const PixelPoint centre = toPixels(graph, 0, 0);
    return {centre.x, centre.y, r * graph.XC->VToPix, r * graph.YC->VToPix};
}

namespace {

Color paler(Color c)
{
    const auto half = [](int v) { return (v + 255) / 2; };
    return {half(c.r), half(c.g), half(c.b)};
}

// Where a label's text stands in its box: the baseline this far down leaves the descenders inside.
constexpr double baselineShare = 0.78;

} // namespace

std::vector<RectF> drawLabels(Graph& graph, const std::vector<OverlayLabels::Circle>& circles,
                              const std::vector<OverlayLabels::Ring>& others, const OrbitPlot::DotArea& taken,
                              bool onWhite)
{
    Graphics& gt = *graph.GT;
    const ContextRestorer restorer(gt);
    graph.SetFontInfo("Helvetica", 10, false, false);
    const RectF frame{double(graph.GLeft()), double(graph.GTop()), double(graph.GRight() - graph.GLeft()),
                      double(graph.GBot() - graph.GTop())};
    const auto measure = [&gt](const std::string& text) {
        return std::pair{gt.StringWidth(text), gt.TextHeight()};
    };
    std::vector<RectF> boxes;
    for (const OverlayLabels::Label& label : OverlayLabels::place(circles, others, frame, measure, taken)) {
        // The leader in a paler shade of the label's colour: the circle's own line stays the one
        // line of its colour.
        const ContextRestorer color(gt, paler(label.color));
        if (label.leader)
            gt.DrawLine(Round(label.leader->first.x), Round(label.leader->first.y),
                        Round(label.leader->second.x), Round(label.leader->second.y));
        if (onWhite) {
            gt.ForeColor = Color{255, 255, 255};
            gt.FillRect(Round(label.box.left), Round(label.box.top), Round(label.box.width),
                        Round(label.box.height));
        }
        gt.ForeColor = label.color;
        gt.DrawString(label.text, Round(label.box.left),
                      Round(label.box.top + baselineShare * label.box.height));
        boxes.push_back(label.box);
    }
    return boxes;
}

std::vector<RectF> drawBody(Graph& graph, const OverlayChoice& choice, const CentralBody& body,
                            const OrbitPlot::DotArea* taken)
{
    if (!canMap(graph))
        return {};
    if (choice.horizon)
        drawHorizon(graph, body);
    if (!choice.specialOrbits)
        return {};
    return drawSpecialOrbits(graph, body, taken ? *taken : OrbitPlot::DotArea(graph));
}

void drawDisk(Graph& graph, double r)
{
    if (canMap(graph))
        fillDisk(graph, r);
}

void drawDashedCircle(Graph& graph, double r)
{
    if (canMap(graph))
        dashCircle(graph, r);
}

void drawSegment(Graph& graph, Point from, Point to)
{
    const ContextRestorer color(*graph.GT, OverlayStyle::path);
    graph.DrawALine(from.x(), from.y(), to.x(), to.y());
}

void drawPath(Graph& graph, const std::deque<Point>& points, const std::vector<std::size_t>& runStarts,
              OrbitPlot::DotMemory* dots)
{
    if (!canMap(graph))
        return;
    const ContextRestorer color(*graph.GT, OverlayStyle::path);
    if (VectorGraphics* v = graph.GT->vector())
        drawExactPath(graph, *v, points, runStarts);
    else if (!dots || !drawRememberedPath(graph, points, runStarts, *dots))
        drawPixelPath(graph, points, runStarts, dots ? dots->coverWorthBuilding() : nullptr);
}

std::optional<std::pair<Integer, Integer>> arrowPixel(const Graph& graph, Point at)
{
    if (!canMap(graph))
        return std::nullopt;
    const PixelPoint p = toPixels(graph, at.x(), at.y());
    if (!insideFrame(graph, p))
        return std::nullopt;
    return std::pair{Round(p.x), Round(p.y)};
}

void drawArrow(Graph& graph, Point from, Point at)
{
    if (!canMap(graph))
        return;
    const PixelPoint a = toPixels(graph, from.x(), from.y());
    const PixelPoint b = toPixels(graph, at.x(), at.y());
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0.5) || !std::isfinite(length))
        return;
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    const PixelPoint tip{b.x + arrowReach * ux, b.y + arrowReach * uy};
    const PixelPoint base{tip.x - arrowLength * ux, tip.y - arrowLength * uy};
    const std::vector<PixelPoint> head = {tip,
                                          {base.x - arrowHalfWidth * uy, base.y + arrowHalfWidth * ux},
                                          {base.x + arrowHalfWidth * uy, base.y - arrowHalfWidth * ux}};
    for (const PixelPoint& corner : head)
        if (!insideFrame(graph, corner))
            return;
    const ContextRestorer color(*graph.GT, OverlayStyle::arrow);
    fillPolygon(graph, head);
}

void drawNudgeMarks(Graph& graph, const std::vector<Point>& pushedAt)
{
    if (pushedAt.empty() || !canMap(graph))
        return;
    const ContextRestorer color(*graph.GT, OverlayStyle::nudge);
    for (const Point& at : pushedAt) {
        const PixelPoint p = toPixels(graph, at.x(), at.y());
        const double reach = double(nudgeMarkRadius);
        if (!insideFrame(graph, {p.x - reach, p.y - reach})
            || !insideFrame(graph, {p.x + reach, p.y + reach}))
            continue;
        const Integer x = Round(p.x);
        const Integer y = Round(p.y);
        for (const Integer r : {nudgeMarkRadius, nudgeMarkRadius - 1})
            graph.GT->DrawOval(x - r, y - r, 2 * r + 1, 2 * r + 1);
    }
}

} // namespace OrbitOverlays
