#pragma once

#include "gui/Types.h"
#include "sim/Point.h"

#include <deque>

class Graph;

namespace OrbitPlot {

// A dot for each point, in the graph's current colour, the very picture that Graph::DrawPoint
// for each of them draws, but each pixel inside the range is stamped once. A long run lands on
// the same pixels again and again (an hour of a precessing orbit: 35 million points on some
// hundred thousand pixels), and a second dot of one colour on a pixel changes nothing; such
// points cost only their mapping. Points beyond the range take DrawPoint's general way. A
// vector file gets them from drawVectorDots.
void drawDots(Graph& graph, const std::deque<Point>& points);

// A wider disk, diameter pixels across, in the graph's current colour under each point inside the
// range, once for each pixel they fall on: a kept orbit drawn so shows round the current run's
// dots where the two cross or run together. A vector file gets them at whole pixels, and none
// beyond dotLayerThreshold of them (the dots themselves stay).
void drawHalos(Graph& graph, const std::deque<Point>& points, Integer diameter);

} // namespace OrbitPlot
