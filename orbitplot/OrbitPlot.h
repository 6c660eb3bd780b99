#pragma once

#include <array>

class Graph;

// The orbit plot's frame as the window and the trace tool's pictures set it up: no title, both
// axes in units of GM with a grid, and a square plot whose range holds the start radius.
namespace OrbitPlot {

// A start radius and the half-range of the plot that shows its orbit.
struct RadiusRange {
    double r0;
    double halfRange;
};

// The radii the window offers in its radius pop-up, each with its plot's half-range.
inline constexpr std::array<RadiusRange, 5> listedRadii{{{1.5, 2}, {5, 6}, {15, 16}, {50, 60}, {150, 150}}};

// The half-range for a start at r0: a listed radius keeps its own; any other gets the next of
// 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten that leaves the start a little inside
// the frame. A start moves inwards first (its speed is at most the circular one), so the start
// radius is the largest the orbit reaches.
double halfRangeFor(double r0);

// Titles, grid, ticks, square aspect and the range -halfRange .. halfRange on both axes, for an
// open graph; the caller lays it out (DefineGraph) when it is ready.
void configure(Graph& graph, double halfRange);

// Both axes' range, -halfRange .. halfRange; the next layout shows it.
void setHalfRange(Graph& graph, double halfRange);

} // namespace OrbitPlot
