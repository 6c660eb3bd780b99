#pragma once

#include "graphics/Types.h"

#include <optional>
#include <vector>

// Where the special orbits' labels go. Near a fast-spinning black hole the circles crowd the
// centre, and labels set beside each circle fall over one another and over the other circles;
// each label is therefore moved away from the x axis, a line at a time, until it is clear.
namespace OverlayLabels {

// A label as its circle would place it: its box in picture pixels, and which way it may move
// (up, above the x axis; down, below it).
struct Wish {
    RectF box;
    bool upward;
};

// A circle's line in picture pixels: centre and radii along x and y (the axes' scales may differ).
struct Ring {
    double cx;
    double cy;
    double rx;
    double ry;
};

// Whether ring's line passes through box (a box lying wholly inside or outside it does not).
bool crosses(const Ring& ring, const RectF& box);

// Each wish's box in order, the first position, moving by whole label heights, that lies in frame
// and touches neither an earlier label nor any ring; nothing for a label with no such place.
std::vector<std::optional<RectF>> place(const std::vector<Wish>& wishes, const std::vector<Ring>& rings,
                                        const RectF& frame);

} // namespace OverlayLabels
