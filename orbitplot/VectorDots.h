#pragma once

#include "sim/Point.h"

#include <cstddef>
#include <deque>

class Graph;
class VectorGraphics;

namespace OrbitPlot {

// Above this many distinct dots a vector file gets them as one image layer instead of one disk
// each. A disk costs some 70 bytes of SVG or 100 of PDF and a viewer's time to draw: 10 000 of
// them stay near a megabyte and open at once, while a long run's hundreds of thousands would
// need tens of megabytes and exceed what SVG renderers accept (a million elements). The layer
// of a full orbit's ring costs a few hundred kilobytes whatever the number of points.
constexpr std::size_t dotLayerThreshold = 10'000;

// The layer's cells per plot pixel: a dot is 20 cells across, round when printed or zoomed in
// four times, and dots closer than a quarter of a pixel are one dot.
constexpr int dotLayerScale = 4;

// The dots of drawDots in a vector file, in the graph's current colour, each at its exact
// position: dots that fall on one cell of the layer's grid are written once, and beyond
// dotLayerThreshold of them they are one image over the frame, while everything else in the
// file stays a vector shape. Points beyond the range take DrawPoint's general way.
void drawVectorDots(Graph& graph, VectorGraphics& file, const std::deque<Point>& points);

} // namespace OrbitPlot
