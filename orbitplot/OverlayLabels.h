#pragma once

#include "graphics/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace OrbitPlot {
class DotArea;
}

// Where the special orbits' labels go. Each label touches its own circle, on the side away from
// or towards the centre, and lies nearer to it than to any other circle; it crosses no circle's
// line, no other label, and none of the dots or boxes that a DotArea holds. Near a fast-spinning
// black hole the circles crowd the centre closer than a line of text: circles closer than that
// share one label that names them all, beside the outermost (or innermost) of them. A label with
// no such place beside its circle goes farther out with a short leader line back to it.
namespace OverlayLabels {

// A circle's line in picture pixels: centre and radii along x and y (the axes' scales may differ).
struct Ring {
    double cx;
    double cy;
    double rx;
    double ry;
};

// Whether ring's line passes through box (a box lying wholly inside or outside it does not).
bool crosses(const Ring& ring, const RectF& box);
// How far box lies from ring's line, in pixels; 0 when the line passes through it.
double distance(const Ring& ring, const RectF& box);

// A circle to be labelled: its line, its name and colour, and the angle (counter-clockwise from
// the x axis) its label is tried at first.
struct Circle {
    Ring ring;
    std::string name;
    Color color;
    double angle;
};

// A label as it is drawn: its text's box, colour, the circles it names (indices into the circles
// given) and, when it could not touch them, the leader line from its box to its circle.
struct Label {
    std::string text;
    Color color;
    RectF box;
    std::vector<std::size_t> names;
    std::optional<std::pair<PointF, PointF>> leader;
};

// The text's width and height in the label font.
using Measure = std::function<std::pair<double, double>(const std::string& text)>;

// Labels for the circles, laid out in frame clear of every circle (and of others, the lines that
// carry no label: the horizon), of each other and of what taken holds. A label that finds no
// place even at the end of a leader is left out rather than drawn over the orbit.
std::vector<Label> place(const std::vector<Circle>& circles, const std::vector<Ring>& others,
                         const RectF& frame, const Measure& measure, const OrbitPlot::DotArea& taken);

} // namespace OverlayLabels
