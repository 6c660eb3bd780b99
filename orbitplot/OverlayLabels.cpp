#include "orbitplot/OverlayLabels.h"

#include <algorithm>
#include <cmath>

namespace OverlayLabels {

namespace {
constexpr double clearance = 1; // pixels kept free around each label
} // namespace

bool crosses(const Ring& ring, const RectF& box)
{
    if (ring.rx <= 0 || ring.ry <= 0)
        return false;
    // Scaled so that the ring is the unit circle; the box stays a box.
    const double x0 = (box.left - ring.cx) / ring.rx;
    const double x1 = (box.right() - ring.cx) / ring.rx;
    const double y0 = (box.top - ring.cy) / ring.ry;
    const double y1 = (box.bottom() - ring.cy) / ring.ry;
    const double nearX = std::clamp(0.0, x0, x1);
    const double nearY = std::clamp(0.0, y0, y1);
    const double farX = std::max(std::abs(x0), std::abs(x1));
    const double farY = std::max(std::abs(y0), std::abs(y1));
    return std::hypot(nearX, nearY) <= 1 && std::hypot(farX, farY) >= 1;
}

std::vector<std::optional<RectF>> place(const std::vector<Wish>& wishes, const std::vector<Ring>& rings,
                                        const RectF& frame)
{
    std::vector<std::optional<RectF>> placed;
    std::vector<RectF> taken;
    for (const Wish& wish : wishes) {
        std::optional<RectF> found;
        const double step = (wish.upward ? -1 : 1) * (wish.box.height + clearance);
        for (RectF box = wish.box; frame.contains(box); box.translate(0, step)) {
            const RectF margin = box.adjusted(-clearance, -clearance, clearance, clearance);
            const auto overlaps = [&](const RectF& other) { return other.intersects(margin); };
            const auto onRing = [&](const Ring& ring) { return crosses(ring, margin); };
            if (std::none_of(taken.begin(), taken.end(), overlaps)
                && std::none_of(rings.begin(), rings.end(), onRing)) {
                found = box;
                break;
            }
        }
        if (found)
            taken.push_back(*found);
        placed.push_back(found);
    }
    return placed;
}

} // namespace OverlayLabels
