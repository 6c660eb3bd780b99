/*
 * Draws an orbit in space about a spinning central body as a camera sees it, with no depth buffer:
 * shapes are painted back to front, split at the depth of the centre. drawScene maps the points
 * into a DotMemory, a byte for each frame pixel in which the highest rank wins, and then groups
 * the dotted pixels by rank. The plane, the axis and the dots are drawn in two passes, with the
 * sphere and the ergosphere between them. A memory passed in again lets the next redraw map just
 * the added points while camera, frame, reach and tail stay the same.
 */
#include "orbitplot/OrbitView3D.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/VectorGraphics.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/AxisScale.h"
#include "plot/Graph.h"
#include "plot/SString.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace OrbitView3D {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double radian = pi / 180;
constexpr int half = depthLevels / 2;
// A dot's rank orders what is drawn over what: behind the centre before in front of it, older
// (faded) before newer, far before near. Ranks below depthLevels lie behind the centre.
constexpr int ranks = 2 * depthLevels;

constexpr Color farPlane{222, 222, 230};
constexpr Color nearPlane{178, 178, 192};
constexpr Color axisColor{70, 70, 70};
constexpr Color sphereDark{38, 38, 46};
constexpr Color sphereLight{150, 150, 162};
constexpr Color sphereOutline{15, 15, 15};
constexpr Color labelColor{90, 90, 100};
constexpr int ringSides = 96;
constexpr int diskSides = 96;

Color mix(Color from, Color to, double t)
{
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Turns a depth of -reach to +reach into a level, 0 being the farthest. Depth 0 falls on level
// half, the first of the front half; +reach would land one past the end and is capped. The negated
// test also sends NaN to 0 before the conversion to int.
int levelOf(double depth, double inverseReach)
{
    const double position = (depth * inverseReach + 1) * half;
    if (!(position > 0))
        return 0;
    return position >= depthLevels ? depthLevels - 1 : int(position);
}

// The nearest level is nearColor itself, the farthest 78% white. Fading keeps 30% of the colour
// left, so these become 70% and about 93% white.
Color levelColor(int level, bool faded)
{
    const double nearness = double(level) / (depthLevels - 1);
    double white = 0.78 * (1 - nearness);
    if (faded)
        white = 1 - (1 - white) * 0.3;
    return mix(nearColor, Color{255, 255, 255}, white);
}

// The side of the centre weighs most, then age, then depth within that side. styleOf undoes this,
// so the two must change together. Were depthLevels 8, an unfaded dot at level 5 would get 8 + 4 +
// 1 = 13, from which styleOf finds level 4 + 1 = 5, unfaded.
int rankOf(int level, bool faded)
{
    return (level >= half ? depthLevels : 0) + (faded ? 0 : half) + level % half;
}

struct RankStyle {
    int level;
    bool faded;
};
RankStyle styleOf(int rank)
{
    const int within = rank % depthLevels;
    return {(rank >= depthLevels ? half : 0) + within % half, within < half};
}

bool canMap(const Graph& graph)
{
    return graph.GT && graph.XC && graph.YC && graph.XC->canMap() && graph.YC->canMap();
}

// --- Shapes on the screen plane, in units of GM, cut to the frame -------------------------------

struct Pixel {
    double x, y;
};

Pixel toPixels(const Graph& graph, double u, double v)
{
    return {graph.XC->linePositionOf(u), graph.YC->linePositionOf(v)};
}

// Cuts a convex polygon to the inside of the frame (its own line stays), edge by edge.
std::vector<Pixel> cutToFrame(const Graph& graph, std::vector<Pixel> polygon)
{
    struct Edge {
        bool vertical;
        double limit;
        bool keepBelow;
    };
    // The limits lie one pixel inside the frame's lines. Pixel y grows downwards, so the top edge
    // keeps the larger values and the bottom edge the smaller.
    const Edge edges[] = {{true, double(graph.GLeft() + 1), false},
                          {true, double(graph.GRight() - 1), true},
                          {false, double(graph.GTop() + 1), false},
                          {false, double(graph.GBot() - 1), true}};
    for (const Edge& edge : edges) {
        const auto keeps = [&edge](const Pixel& p) {
            const double value = edge.vertical ? p.x : p.y;
            return edge.keepBelow ? value <= edge.limit : value >= edge.limit;
        };
        std::vector<Pixel> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Pixel& a = polygon[i];
            const Pixel& b = polygon[(i + 1) % polygon.size()];
            if (keeps(a))
                kept.push_back(a);
            // An edge crossing the limit gains a corner on it. Its ends lie on different sides, so
            // the divisor is not zero: with limit 6, a.x = 2 and b.x = 12, t is 0.4 and the corner
            // stands at 6.
            if (keeps(a) != keeps(b)) {
                const double t =
                    edge.vertical ? (edge.limit - a.x) / (b.x - a.x) : (edge.limit - a.y) / (b.y - a.y);
                kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

void fillPolygon(Graph& graph, const std::vector<Pixel>& polygon)
{
    if (polygon.size() < 3)
        return;
    if (VectorGraphics* v = graph.GT->vector()) {
        PolygonF exact;
        for (const Pixel& p : polygon)
            exact.push_back({p.x, p.y});
        v->FillPolygonAt(exact);
        return;
    }
    std::vector<Integer> xy;
    xy.reserve(2 * polygon.size());
    for (const Pixel& p : polygon) {
        xy.push_back(Round(p.x));
        xy.push_back(Round(p.y));
    }
    graph.GT->FillPolygon(xy);
}

void fillDisk(Graph& graph, double cu, double cv, double radius)
{
    std::vector<Pixel> corners;
    corners.reserve(diskSides);
    for (int i = 0; i < diskSides; ++i) {
        const double angle = 2 * pi * i / diskSides;
        corners.push_back(toPixels(graph, cu + radius * std::cos(angle), cv + radius * std::sin(angle)));
    }
    fillPolygon(graph, cutToFrame(graph, std::move(corners)));
}

void drawCircle(Graph& graph, double radius)
{
    for (int i = 0; i < diskSides; ++i) {
        const double a = 2 * pi * i / diskSides;
        const double b = 2 * pi * (i + 1) / diskSides;
        graph.DrawALine(radius * std::cos(a), radius * std::sin(a), radius * std::cos(b),
                        radius * std::sin(b));
    }
}

// --- The equatorial plane and the spin axis, split at the centre's depth ------------------------

struct Segment {
    Cartesian from, to;
};

// The rings' spacing: the 1-2-5 step nearest a third of the half-range, so that two or three
// rings show.
double ringStep(double halfRange)
{
    // Needs a finite halfRange above 0, which planeOf checks. For 16, wanted is 5.33 and decade 1;
    // three quarters of wanted is 4, so 2 is too small and 5 is taken, with rings at 5, 10 and 15.
    const double wanted = halfRange / 3;
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double step : {1.0, 2.0, 5.0})
        if (step * decade >= wanted * 0.75)
            return step * decade;
    return 10 * decade;
}

struct Plane {
    std::vector<Segment> segments;
    double outer = 0; // the outermost ring's radius
};

Plane planeOf(double halfRange)
{
    Plane plane;
    if (!(halfRange > 0) || !std::isfinite(halfRange))
        return plane;
    const double step = ringStep(halfRange);
    // The 0.999 keeps a ring off the half-range itself, as with 3 * 20 for 60. The limit on k
    // bounds the loop.
    for (int k = 1; k * step < halfRange * 0.999 && k <= 20; ++k) {
        const double r = k * step;
        plane.outer = r;
        for (int i = 0; i < ringSides; ++i) {
            const double a = 2 * pi * i / ringSides;
            const double b = 2 * pi * (i + 1) / ringSides;
            plane.segments.push_back(
                {{r * std::cos(a), r * std::sin(a), 0}, {r * std::cos(b), r * std::sin(b), 0}});
        }
    }
    if (plane.outer == 0)
        plane.outer = halfRange * 0.9;
    // Spokes every 30°, from the first ring out: within it the horizon lies.
    const double inner = std::min(step, plane.outer);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * pi * i / 12;
        // A spoke stays on one side of the centre's depth, so one segment is enough. A ring passes
        // from one side to the other and needs its short sides.
        plane.segments.push_back({{inner * std::cos(a), inner * std::sin(a), 0},
                                  {plane.outer * std::cos(a), plane.outer * std::sin(a), 0}});
    }
    return plane;
}

// Draws the segments whose middle lies behind the centre (behind) or not.
void drawSegments(Graph& graph, const Projection& projection, const std::vector<Segment>& segments,
                  bool behind)
{
    for (const Segment& s : segments) {
        const Projected a = projection(s.from);
        const Projected b = projection(s.to);
        // The sum has the sign of the middle's depth. A sum of 0 counts as in front, so a segment
        // is drawn in just one of the two passes; from straight above, the whole plane falls in
        // the front one.
        if ((a.depth + b.depth < 0) != behind)
            continue;
        graph.DrawALine(a.u, a.v, b.u, b.v);
    }
}

void drawPlane(Graph& graph, const Projection& projection, const Plane& plane, bool behind)
{
    const ContextRestorer colour(*graph.GT, behind ? farPlane : nearPlane);
    drawSegments(graph, projection, plane.segments, behind);
}

// The spin axis from the horizon's poles out to length, an arrow head at +z; seen end on (from
// above or below) a ring with a dot, or a ring alone, where it points at the camera or away.
void drawAxis(Graph& graph, const Projection& projection, double horizon, double length, bool behind)
{
    if (!(length > horizon))
        return;
    const ContextRestorer colour(*graph.GT, axisColor);
    const Projected top = projection(0, 0, length);
    // The axis projects onto the vertical through the centre, so top.v alone gives its length on
    // the screen. The ring that replaces a very short one waits for the front pass, or the sphere
    // would cover it.
    const double pixels = std::abs(top.v) * graph.YC->VToPix;
    if (pixels < 4) {
        if (behind)
            return;
        const Pixel centre = toPixels(graph, 0, 0);
        const Integer x = Round(centre.x);
        const Integer y = Round(centre.y);
        graph.GT->DrawOval(x - 4, y - 4, 9, 9);
        if (top.depth > 0)
            graph.GT->FillOval(x - 1, y - 1, 3, 3);
        return;
    }
    drawSegments(graph, projection, {{{0, 0, horizon}, {0, 0, length}}, {{0, 0, -length}, {0, 0, -horizon}}},
                 behind);
    if ((top.depth < 0) != behind)
        return;
    // The head: two strokes back from the tip, a tenth of the axis long, on the screen.
    const double size = 0.06 * length;
    const double direction = top.v > 0 ? 1 : -1;
    graph.DrawALine(top.u, top.v, top.u - size * 0.6, top.v - direction * size);
    graph.DrawALine(top.u, top.v, top.u + size * 0.6, top.v - direction * size);
}

// The name of an axis beyond its end, unless the axis is seen nearly end on (its name would stand on
// the centre).
void drawLabel(Graph& graph, const Projection& projection, double x0, double y0, double z0,
               const std::string& text)
{
    const Projected at = projection(x0, y0, z0);
    const double length = std::sqrt(x0 * x0 + y0 * y0 + z0 * z0);
    if (!(std::hypot(at.u, at.v) > 0.3 * length))
        return;
    const Mapped x = graph.XC->map(at.u);
    const Mapped y = graph.YC->map(at.v);
    if (x.clamped || y.clamped || x.unusable || y.unusable)
        return;
    Graphics& g = *graph.GT;
    const ContextRestorer restore(g, labelColor);
    graph.SetFontInfo("Helvetica", 10, false, true);
    // Both sizes depend on the font, so it is set first. The name is drawn whole or, where it
    // would reach the frame, left out.
    const Integer width = Round(g.StringWidth(text));
    const Integer height = Round(g.TextHeight());
    const Integer left = x.px - width / 2;
    const Integer baseline = y.px + height / 3;
    if (left <= graph.GLeft() || left + width >= graph.GRight() || baseline - height <= graph.GTop()
        || baseline >= graph.GBot())
        return;
    g.DrawString(text, left, baseline);
}

// --- The horizon and the ergosphere ----------------------------------------------------------

double horizonRadius(double a) { return 1 + std::sqrt(std::max(0.0, (1 - a) * (1 + a))); }

// A sphere lit from the upper left: disks shrinking towards the light, each paler.
void drawSphere(Graph& graph, double radius)
{
    constexpr int layers = 8;
    Graphics& g = *graph.GT;
    const ContextRestorer restore(g);
    // The largest and darkest disk comes first, or it would cover the others. The centre moves by
    // up to 0.35 of the radius each way, about 0.5 along the diagonal, while the disk shrinks by
    // up to 0.8, so no layer sticks out of the first. The light belongs to the screen and does not
    // turn with the camera.
    for (int k = 0; k < layers; ++k) {
        const double t = double(k) / layers;
        g.ForeColor = mix(sphereDark, sphereLight, t);
        fillDisk(graph, -0.35 * radius * t, 0.35 * radius * t, radius * (1 - 0.8 * t));
    }
    g.ForeColor = sphereOutline;
    drawCircle(graph, radius);
}

// The outline of the ergosphere as drawn: the convex hull of its surface's points (it is convex,
// a surface of revolution bulging at the equator, with a blunt point at each pole at a = 1).
void drawErgosphere(Graph& graph, const Projection& projection, double a)
{
    if (!(a > 0))
        return; // it is the horizon itself
    std::vector<std::array<double, 2>> points;
    constexpr int latitudes = 32;
    constexpr int longitudes = 64;
    for (int i = 0; i <= latitudes; ++i) {
        const double theta = pi * i / latitudes;
        const double z = std::cos(theta);
        // This is 2 at the equator for any spin, and the horizon's radius at the poles, such as
        // 1.8 for a = 0.6. The max keeps a value rounded below zero out of the root.
        const double r = 1 + std::sqrt(std::max(0.0, 1 - a * a * z * z));
        for (int j = 0; j < longitudes; ++j) {
            const double phi = 2 * pi * j / longitudes;
            const Projected p =
                projection(r * std::sin(theta) * std::cos(phi), r * std::sin(theta) * std::sin(phi), r * z);
            points.push_back({p.u, p.v});
        }
    }
    // Andrew's monotone chain.
    std::sort(points.begin(), points.end());
    const auto cross = [](const std::array<double, 2>& o, const std::array<double, 2>& p,
                          const std::array<double, 2>& q) {
        return (p[0] - o[0]) * (q[1] - o[1]) - (p[1] - o[1]) * (q[0] - o[0]);
    };
    std::vector<std::array<double, 2>> hull(2 * points.size());
    std::size_t k = 0;
    for (const auto& p : points) {
        // Drops the last corner unless the path turns left there. The <= also removes points in
        // line and repeated ones, which occur because all longitudes meet at each pole.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The way back, beginning at the point before the last. Setting lower to k + 1 keeps the lower
    // chain's last corner from being removed. The walk ends on points[0], so the hull's first and
    // last entries are the same point and the lines drawn from it close.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k);
    const ContextRestorer colour(*graph.GT, OverlayStyle::ergosphere);
    for (std::size_t i = 1; i < hull.size(); ++i)
        graph.DrawALine(hull[i - 1][0], hull[i - 1][1], hull[i][0], hull[i][1]);
}

// --- The dots ------------------------------------------------------------------------------

// An axis's mapping of values inside its range, the arithmetic of Axis::mapsInside and
// Axis::pixelOf held in locals for the loop over every point.
struct AxisKey {
    double min = 0, toPixels = 0, low = 0, high = 0;
    Integer length = 0, origin = 0;

    explicit AxisKey(const Axis& axis)
        : min(axis.VMin),
          toPixels(axis.VToPix),
          low(axis.VMinF),
          high(axis.VMaxF),
          length(axis.CLength),
          origin(axis.CofMin)
    {
    }
    AxisKey() = default;
    bool inside(double value) const { return low <= value && value <= high; }
    Integer step(double value) const
    {
        // Counts pixels from the axis's low end, kept within 0..length. An offset too large to
        // convert, or NaN, is settled before the rounding: a huge positive one gives length, the
        // others 0.
        const double offset = (value - min) * toPixels;
        if (!(std::abs(offset) < 0x1p62))
            return offset > 0 ? length : 0;
        const Integer rounded = roundHalfUp(offset);
        return rounded < 0 ? 0 : rounded > length ? length : rounded;
    }
    friend bool operator==(const AxisKey&, const AxisKey&) = default;
};

bool samePoint(const Cartesian& a, const Cartesian& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Frames up to this many pixels a side are kept a byte a pixel.
constexpr Integer longestSide = 1 << 15;

} // namespace

// The mapped dots, with the conditions they were mapped under. source is compared as an address
// and never read through; mapped counts the points already in rank, and first and last are the
// ends of that stretch.
struct DotMemory::State {
    Camera camera;
    AxisKey x, y;
    const std::vector<Cartesian>* source = nullptr;
    std::size_t mapped = 0;
    std::size_t tail = 0;
    double reach = 0;
    Cartesian first{}, last{};
    std::vector<std::uint8_t> rank; // per frame pixel, top row first: 0 none, else rank + 1

    // True when the dots already stamped still hold, so that stamp need only add the rest. Of the
    // mapped points just the first and last are compared, so those between must not be changed in
    // place. The size is tested before points[mapped - 1] is read.
    bool continues(const Camera& c, const AxisKey& ax, const AxisKey& ay, const Scene& scene) const
    {
        const std::vector<Cartesian>& points = scene.points;
        if (source != &points || !(c == camera) || !(ax == x) || !(ay == y) || reach != scene.reach
            || tail != scene.tail || points.size() < mapped || mapped == 0)
            return false;
        // A tail moves on with new points: the dots it leaves behind fade.
        if (tail != 0 && points.size() != mapped)
            return false;
        return samePoint(points.front(), first) && samePoint(points[mapped - 1], last);
    }

    void start(const Camera& c, const AxisKey& ax, const AxisKey& ay, const Scene& scene)
    {
        camera = c;
        x = ax;
        y = ay;
        source = &scene.points;
        mapped = 0;
        tail = scene.tail;
        reach = scene.reach;
        // The extra one counts the pixels at both ends of an axis. Nothing is mapped here: with
        // mapped at 0, the next stamp goes through all the points.
        rank.assign(std::size_t((ax.length + 1) * (ay.length + 1)), 0);
    }

    // Every value the loop reads is a local: writes through the byte array could alias any
    // member, which would be read again at every point.
    void stamp(const std::vector<Cartesian>& points)
    {
        const Projection projection(camera);
        const double inverseReach = reach > 0 && std::isfinite(reach) ? 1 / reach : 0;
        const AxisKey across = x;
        const AxisKey up = y;
        const Integer columns = x.length + 1;
        std::uint8_t* const cells = rank.data();
        const std::size_t count = points.size();
        // The first unfaded point. With 100 points and a tail of 30 it is 70, so 0 to 69 are
        // faded; a tail of 0, or one at least as long as the run, fades none.
        const std::size_t firstWhole = tail == 0 || tail >= count ? 0 : count - tail;
        const Cartesian* const p = points.data();
        const auto run = [&](std::size_t from, std::size_t to, bool faded) {
            for (std::size_t i = from; i < to; ++i) {
                const Projected q = projection(p[i]);
                if (!across.inside(q.u) || !up.inside(q.v))
                    continue;
                // Rows count from the top, steps from the bottom. With 201 columns, up.length 100
                // and steps of 20 across and 90 up, the cell is 10 * 201 + 20 = 2030, from which
                // drawRanks gets row 10 and column 20 back.
                const auto cell = std::size_t((up.length - up.step(q.v)) * columns + across.step(q.u));
                const auto value = std::uint8_t(rankOf(levelOf(q.depth, inverseReach), faded) + 1);
                // The maximum does not depend on the order of the points, so new ones can be added
                // to an earlier grid. Ranks are stored plus 1, leaving 0 for no dot; the value
                // ranks itself must therefore fit in a byte.
                cells[cell] = std::max(cells[cell], value);
            }
        };
        run(mapped, std::max(mapped, firstWhole), true);
        run(std::max(mapped, firstWhole), count, false);
        mapped = count;
        if (count > 0) {
            first = points.front();
            last = points.back();
        }
    }

    // The pixels dotted, grouped by their rank, lowest first: where each rank's group begins.
    std::vector<std::uint32_t> byRank(std::array<std::size_t, ranks + 1>& begins) const
    {
        std::array<std::size_t, ranks + 1> counts{};
        for (const std::uint8_t r : rank)
            ++counts[r];
        // A counting sort: begins[r] is the number of dots of lower rank, and counts[0], the empty
        // pixels, is left out. If the stored values 1, 2 and 3 occur 2, 0 and 3 times, begins
        // starts 0, 2, 2, 5 and rank 1 has an empty group.
        begins[0] = 0;
        for (int r = 0; r < ranks; ++r)
            begins[std::size_t(r) + 1] = begins[std::size_t(r)] + counts[std::size_t(r) + 1];
        std::array<std::size_t, ranks + 1> next = begins;
        std::vector<std::uint32_t> sorted(begins[ranks]);
        // next moves on as the groups fill, while begins stays as it is for the caller. A cell
        // number fits 32 bits because drawScene limits the frame's sides to longestSide pixels.
        for (std::size_t cell = 0; cell < rank.size(); ++cell)
            if (rank[cell] != 0)
                sorted[next[rank[cell] - 1u]++] = std::uint32_t(cell);
        return sorted;
    }
};

DotMemory::DotMemory() = default;
DotMemory::~DotMemory() = default;

namespace {

// Draws ranks from up to, but not including, to, in rising order, so that later ones cover their
// neighbours. sorted and begins must come from byRank of these same dots, whose column count turns
// a cell back into a pixel.
void drawRanks(Graph& graph, const DotMemory::State& dots, const std::vector<std::uint32_t>& sorted,
               const std::array<std::size_t, ranks + 1>& begins, int from, int to)
{
    Graphics& g = *graph.GT;
    const ContextRestorer restore(g);
    VectorGraphics* file = g.vector();
    const Integer columns = dots.x.length + 1;
    const Integer top = dots.y.origin - dots.y.length;
    for (int r = from; r < to; ++r) {
        const RankStyle style = styleOf(r);
        g.ForeColor = levelColor(style.level, style.faded);
        for (std::size_t i = begins[std::size_t(r)]; i < begins[std::size_t(r) + 1]; ++i) {
            const Integer px = dots.x.origin + Integer(sorted[i]) % columns;
            const Integer py = top + Integer(sorted[i]) / columns;
            if (file)
                file->FillEllipseAt({double(px), double(py)}, 2.5, 2.5);
            else
                g.FillOval(px - 2, py - 2, 5, 5);
        }
    }
}

// The latest point ringed, in front of everything unless the sphere hides it.
void drawHead(Graph& graph, const Projection& projection, const Scene& scene, double horizon)
{
    if (scene.tail == 0 || scene.points.empty())
        return;
    const Projected p = projection(scene.points.back());
    if (p.depth < 0 && p.u * p.u + p.v * p.v < horizon * horizon)
        return;
    const Mapped x = graph.XC->map(p.u);
    const Mapped y = graph.YC->map(p.v);
    if (x.clamped || y.clamped || x.unusable || y.unusable)
        return;
    Graphics& g = *graph.GT;
    const ContextRestorer colour(g, tailHeadColor);
    g.FillOval(x.px - 2, y.px - 2, 5, 5);
    g.DrawOval(x.px - 5, y.px - 5, 11, 11);
}

} // namespace

Camera turned(const Camera& camera, double dAzimuth, double dElevation)
{
    // fmod leaves less than a full turn, with its sign, so one correction brings the azimuth above
    // -180 and up to 180: 170 + 30 gives 200, then -160.
    double azimuth = std::fmod(camera.azimuth + dAzimuth, 360.0);
    if (azimuth > 180)
        azimuth -= 360;
    else if (azimuth <= -180)
        azimuth += 360;
    if (!std::isfinite(azimuth))
        azimuth = camera.azimuth;
    // The elevation stops at straight above and straight below instead of tipping over; a result
    // that is not finite keeps the old angle.
    double elevation = camera.elevation + dElevation;
    elevation = std::isfinite(elevation) ? std::clamp(elevation, -90.0, 90.0) : camera.elevation;
    return {azimuth, elevation};
}

Projection::Projection(const Camera& camera) : m_camera(camera)
{
    // Exact at the right angles, so that the top and side views map the axes without a trace of
    // the other coordinates (sin 90° and cos 0° are 1, but cos 90° in doubles is 6e-17).
    const auto sinCos = [](double degrees) -> std::array<double, 2> {
        const double reduced = std::remainder(degrees, 360.0);
        if (reduced == 0)
            return {0, 1};
        if (reduced == 90)
            return {1, 0};
        if (reduced == -90)
            return {-1, 0};
        if (reduced == 180 || reduced == -180)
            return {0, -1};
        return {std::sin(reduced * radian), std::cos(reduced * radian)};
    };
    const auto [sa, ca] = sinCos(camera.azimuth);
    const auto [se, ce] = sinCos(camera.elevation);
    // The screen's right, its up and the direction to the viewer, as unit vectors in space.
    // m_right has no z part, so the spin axis never leans sideways. At azimuth 0 and elevation 90
    // they are +x, +y and +z; at elevation 0 they are +x, +z and -y.
    m_right[0] = ca;
    m_right[1] = sa;
    m_up[0] = -se * sa;
    m_up[1] = se * ca;
    m_up[2] = ce;
    m_toward[0] = sa * ce;
    m_toward[1] = -ca * ce;
    m_toward[2] = se;
}

Camera cameraOf(Kind kind, const Camera& threeD)
{
    switch (kind) {
    case Kind::Top: return topView;
    case Kind::Side: return sideView;
    case Kind::ThreeD: break;
    }
    return threeD;
}

void configure(Graph& graph, double halfRange, Kind kind)
{
    const auto axis = [](Axis& a, const std::string& label, bool grid) {
        a.SetLabel(label);
        a.SetShoGrid(grid);
        a.SetShoLAZ(grid);
        a.SetMinTPix(5);
    };
    switch (kind) {
    // A turned camera mixes x, y and z, so a grid on the frame's axes would not read off any of
    // them.
    case Kind::ThreeD:
        graph.Title->SetText("3-D view");
        axis(*graph.XB, "units of GM", false);
        axis(*graph.YL, "", false);
        break;
    case Kind::Top:
        graph.Title->SetText("Top view");
        axis(*graph.XB, "x (units of GM)", true);
        axis(*graph.YL, "y", true);
        break;
    case Kind::Side:
        graph.Title->SetText("Side view");
        axis(*graph.XB, "x (units of GM)", true);
        axis(*graph.YL, "z", true);
        break;
    }
    setHalfRange(graph, halfRange);
    graph.SetSquare(true);
}

void setHalfRange(Graph& graph, double halfRange) { OrbitPlot::setHalfRange(graph, halfRange); }

Color dotColor(double depth, double reach, bool faded)
{
    return levelColor(levelOf(depth, reach > 0 && std::isfinite(reach) ? 1 / reach : 0), faded);
}

void drawScene(Graph& graph, const Scene& scene, const Camera& camera, DotMemory* memory)
{
    if (!canMap(graph))
        return;
    const Projection projection(camera);
    const double horizon = horizonRadius(scene.a);
    const double halfRange =
        std::max(std::abs(graph.XC->VMax - graph.XC->VMin), std::abs(graph.YC->VMax - graph.YC->VMin)) / 2;
    // Takes in the orbit's reach as well as the range shown, so that zooming in does not shrink
    // the plane below the orbit.
    const Plane plane = planeOf(std::max(halfRange, std::abs(scene.reach)));
    const double axisLength = std::max(0.8 * plane.outer, 1.5 * horizon);

    const AxisKey ax(*graph.XC);
    const AxisKey ay(*graph.YC);
    DotMemory once;
    DotMemory& kept = memory ? *memory : once;
    const bool dotsFit =
        ax.length >= 0 && ay.length >= 0 && ax.length < longestSide && ay.length < longestSide;
    if (!kept.m_state)
        kept.m_state = std::make_unique<DotMemory::State>();
    DotMemory::State& dots = *kept.m_state;
    if (dotsFit) {
        // A grid that continues keeps its dots, and stamp adds the new points to it; otherwise
        // start empties it first.
        if (!dots.continues(camera, ax, ay, scene))
            dots.start(camera, ax, ay, scene);
        dots.stamp(scene.points);
    } else {
        dots.start(camera, AxisKey(), AxisKey(), scene); // nothing to draw in a frame that large
    }
    std::array<std::size_t, ranks + 1> begins{};
    const std::vector<std::uint32_t> sorted = dots.byRank(begins);

    // The order of these calls decides what hides what. The sphere must follow the ranks behind
    // the centre, or they would show through it, and precede the front ones. The front dots come
    // after the axis names and may cover them.
    drawPlane(graph, projection, plane, true);
    drawAxis(graph, projection, horizon, axisLength, true);
    drawRanks(graph, dots, sorted, begins, 0, depthLevels);
    drawSphere(graph, horizon);
    drawErgosphere(graph, projection, scene.a);
    drawPlane(graph, projection, plane, false);
    drawAxis(graph, projection, horizon, axisLength, false);
    drawLabel(graph, projection, plane.outer * 1.07, 0, 0, "x");
    drawLabel(graph, projection, 0, plane.outer * 1.07, 0, "y");
    drawLabel(graph, projection, 0, 0, axisLength * 1.1, "z");
    drawRanks(graph, dots, sorted, begins, depthLevels, ranks);
    drawHead(graph, projection, scene, horizon);
    if (!memory)
        kept.m_state.reset();
}

} // namespace OrbitView3D
