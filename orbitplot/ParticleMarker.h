#pragma once

#include "graphics/Types.h"
#include "sim/Point.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

class Graph;

// The particle itself at the latest point (View > Show Direction of Motion): a ring round its dot
// and, when the point before it gives a direction, an arrow from the ring along the motion, so
// that a still picture shows where the particle is and which way it goes. Drawn in plot pixels,
// so that Larger Plot Text makes it larger as it does the dots.
namespace ParticleMarker {

inline constexpr Integer ringRadius = 7;   // round the 5-pixel dot, clear of it
inline constexpr Integer shaftLength = 20; // from the ring to the arrow's tip
inline constexpr Integer headLength = 9;
inline constexpr double headHalfWidth = 5.5;
// Everything drawn lies within box pixels of the dot's pixel, either way.
inline constexpr Integer box = ringRadius + shaftLength + 3;

// The dot's pixel, or none when the point lies outside the frame (and nothing is drawn).
std::optional<std::pair<Integer, Integer>> pixelOf(const Graph& graph, Point at);
// The ring at at and, unless from is none or maps to the same pixel, the arrow pointing from
// from to at; nothing outside the frame. The arrow is cut short rather than leaving the frame.
void draw(Graph& graph, std::optional<Point> from, Point at);
// The point the direction at points[last] is taken from: the latest one before it, back to
// points[first], that lies a few pixels away (a fine step moves less than a pixel, and the last
// step alone would point nowhere); none where every one of the last thousands lies on its pixel.
std::optional<Point> directionFrom(const Graph& graph, const std::deque<Point>& points, std::size_t first,
                                   std::size_t last);

} // namespace ParticleMarker
