#include "orbitplot/OverlayLabels.h"

#include "orbitplot/DotArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace OverlayLabels {

namespace {

constexpr double clearance = 1;                     // pixels kept free around each label
constexpr double touchGap = 2;                      // between a label and its own circle's line
constexpr double angleStep = std::numbers::pi / 36; // 5 degrees between the places tried
constexpr int anglesEachWay = 36;
// How much farther along its radius a label at the end of a leader may go, in pixels: out of a
// ring of dots that covers its circle, far enough for the widest run.
constexpr double leaderLengths[] = {14, 26, 40, 60, 90, 130, 180, 240};

double meanRadius(const Ring& ring) { return (ring.rx + ring.ry) / 2; }

// The ring in units of its own radii, where it is the unit circle: the nearest and farthest
// distances of box from the centre.
std::pair<double, double> scaledReach(const Ring& ring, const RectF& box)
{
    const double x0 = (box.left - ring.cx) / ring.rx;
    const double x1 = (box.right() - ring.cx) / ring.rx;
    const double y0 = (box.top - ring.cy) / ring.ry;
    const double y1 = (box.bottom() - ring.cy) / ring.ry;
    const double nearX = std::clamp(0.0, x0, x1);
    const double nearY = std::clamp(0.0, y0, y1);
    const double farX = std::max(std::abs(x0), std::abs(x1));
    const double farY = std::max(std::abs(y0), std::abs(y1));
    return {std::hypot(nearX, nearY), std::hypot(farX, farY)};
}

// Circles whose lines lie closer than a label's height apart, innermost first: one label names
// them all.
std::vector<std::vector<std::size_t>> groups(const std::vector<Circle>& circles, double lineHeight)
{
    std::vector<std::size_t> order(circles.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return meanRadius(circles[a].ring) < meanRadius(circles[b].ring);
    });
    const double apart = lineHeight + 2 * (clearance + touchGap);
    std::vector<std::vector<std::size_t>> grouped;
    for (const std::size_t i : order) {
        if (!grouped.empty()
            && meanRadius(circles[i].ring) - meanRadius(circles[grouped.back().back()].ring) < apart)
            grouped.back().push_back(i);
        else
            grouped.push_back({i});
    }
    return grouped;
}

struct Candidate {
    RectF box;
    PointF onRing;
};

// The box of a label width x height beside ring at angle, touchGap from its line on the outside
// (outward) or the inside; reach more pixels farther along the radius for a leader.
std::optional<Candidate> beside(const Ring& ring, double angle, bool outward, double width, double height,
                                double reach)
{
    const double ux = std::cos(angle);
    const double uy = -std::sin(angle); // pixels grow downwards
    const PointF on{ring.cx + ring.rx * ux, ring.cy + ring.ry * uy};
    const double direction = outward ? 1 : -1;
    for (double s = 0; s <= width + height; s += 0.5) {
        const double along = direction * s;
        const RectF box{on.x + along * ux - width / 2, on.y + along * uy - height / 2, width, height};
        const RectF gap = box.adjusted(-touchGap, -touchGap, touchGap, touchGap);
        if (crosses(ring, gap))
            continue;
        if (outward != (scaledReach(ring, box).first >= 1))
            return std::nullopt; // passed the centre: no room inside
        RectF moved = box;
        moved.translate(direction * reach * ux, direction * reach * uy);
        return Candidate{moved, on};
    }
    return std::nullopt;
}

// The point of box nearest to p: where a leader from p meets it.
PointF nearestOn(const RectF& box, PointF p)
{
    return {std::clamp(p.x, box.left, box.right()), std::clamp(p.y, box.top, box.bottom())};
}

bool inside(const RectF& frame, PointF p)
{
    return p.x > frame.left && p.x < frame.right() && p.y > frame.top && p.y < frame.bottom();
}

// Where a label may go when nothing along its circle's radii is clear: the free place in frame
// nearest to its circle, on a grid of searchStep pixels, with a leader from the circle's nearest
// point; first among the places nearer to it than to any other circle (inside a ring of dots
// that hides the circle, say), then anywhere.
constexpr double searchStep = 4;

template <typename Fits>
std::optional<Label> anywhere(const Circle& own, const std::string& text, double width, double height,
                              const RectF& frame, const Fits& fits)
{
    for (const bool leader : {false, true}) {
        std::optional<Label> best;
        double bestDistance = 0;
        for (double top = frame.top; top + height <= frame.bottom(); top += searchStep)
            for (double left = frame.left; left + width <= frame.right(); left += searchStep) {
                const RectF box{left, top, width, height};
                const double d = distance(own.ring, box);
                if ((best && d >= bestDistance) || !fits(box, leader))
                    continue;
                const PointF centre{left + width / 2, top + height / 2};
                const double angle = std::atan2(own.ring.cy - centre.y, centre.x - own.ring.cx);
                const PointF on{own.ring.cx + own.ring.rx * std::cos(angle),
                                own.ring.cy - own.ring.ry * std::sin(angle)};
                if (!inside(frame, on))
                    continue; // a circle beyond the frame there: the leader would leave it
                best = Label{text, own.color, box, {}, std::pair{on, nearestOn(box, on)}};
                bestDistance = d;
            }
        if (best)
            return best;
    }
    return std::nullopt;
}

} // namespace

bool crosses(const Ring& ring, const RectF& box)
{
    if (ring.rx <= 0 || ring.ry <= 0)
        return false;
    const auto [nearest, farthest] = scaledReach(ring, box);
    return nearest <= 1 && farthest >= 1;
}

double distance(const Ring& ring, const RectF& box)
{
    if (ring.rx <= 0 || ring.ry <= 0 || crosses(ring, box))
        return 0;
    // Exact for a circle; for an ellipse measured in its mean radius.
    const auto [nearest, farthest] = scaledReach(ring, box);
    return (nearest > 1 ? nearest - 1 : 1 - farthest) * meanRadius(ring);
}

std::vector<Label> place(const std::vector<Circle>& circles, const std::vector<Ring>& others,
                         const RectF& frame, const Measure& measure, const OrbitPlot::DotArea& taken)
{
    std::vector<Ring> lines = others;
    for (const Circle& circle : circles)
        lines.push_back(circle.ring);
    std::vector<Label> placed;
    const double lineHeight = measure("ISCO").second;
    for (const std::vector<std::size_t>& group : groups(circles, lineHeight)) {
        std::string text;
        for (auto it = group.rbegin(); it != group.rend(); ++it)
            text += (text.empty() ? "" : ", ") + circles[*it].name;
        const std::pair<double, double> size = measure(text);
        const double width = size.first; // no structured binding: lambdas below take these
        const double height = size.second;
        const Circle& outer = circles[group.back()];
        const Circle& inner = circles[group.front()];
        // Nearer to its own circles than to any other line, and clear of everything.
        const auto fits = [&](const RectF& box, bool leader) {
            const RectF margin = box.adjusted(-clearance, -clearance, clearance, clearance);
            if (!frame.contains(margin) || taken.touches(margin))
                return false;
            if (std::any_of(lines.begin(), lines.end(), [&](const Ring& r) { return crosses(r, margin); }))
                return false;
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const Label& l) { return l.box.intersects(margin); }))
                return false;
            if (leader)
                return true;
            double own = distance(outer.ring, box);
            for (const std::size_t i : group)
                own = std::min(own, distance(circles[i].ring, box));
            const auto nearer = [&](const Ring& r) { return distance(r, box) <= own; };
            for (std::size_t i = 0; i < circles.size(); ++i)
                if (std::find(group.begin(), group.end(), i) == group.end() && nearer(circles[i].ring))
                    return false;
            return std::none_of(others.begin(), others.end(), nearer);
        };
        std::optional<Label> found;
        const auto tryAt = [&](double reach) {
            for (int k = 0; k <= 2 * anglesEachWay && !found; ++k) {
                const int turn = (k + 1) / 2 * (k % 2 ? 1 : -1);
                const double angle = outer.angle + turn * angleStep;
                for (const bool outward : {true, false}) {
                    const Circle& own = outward ? outer : inner;
                    const std::optional<Candidate> c = beside(own.ring, angle, outward, width, height, reach);
                    if (!c || (reach > 0 && !inside(frame, c->onRing)) || !fits(c->box, false))
                        continue;
                    Label label{text, own.color, c->box, group, std::nullopt};
                    if (reach > 0)
                        label.leader = std::pair{c->onRing, nearestOn(c->box, c->onRing)};
                    found = label;
                    break;
                }
            }
        };
        tryAt(0);
        for (const double reach : leaderLengths)
            if (!found)
                tryAt(reach);
        if (!found)
            found = anywhere(outer, text, width, height, frame, fits);
        if (found) {
            found->names = group;
            placed.push_back(*found);
        }
    }
    return placed;
}

} // namespace OverlayLabels
