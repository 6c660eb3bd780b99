#pragma once

#include "graphics/Types.h"
#include "orbitplot/OverlayLabels.h"
#include "sim/Model.h"
#include "sim/Point.h"
#include "sim/SpecialRadii.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

class Graph;
namespace OrbitPlot {
class DotArea;
class DotMemory;
} // namespace OrbitPlot

// What the orbit plot can show besides the dots, each chosen in the View menu. All off gives the
// plot exactly as it is without overlays.
struct OverlayChoice {
    bool horizon = false;       // the central object: a disk of the outer horizon's radius
    bool specialOrbits = false; // ISCO, photon orbit and ergosphere circles, labelled
    bool connectDots = false;   // a line through each run's points, an arrow at the latest one
    bool particle = false;      // the particle's marker and its direction at the latest point
    bool readout = false;       // the large live readout in a free corner (session/MainPlot)

    friend bool operator==(const OverlayChoice&, const OverlayChoice&) = default;
};

// The central object the overlays describe: the model and spin of the current start.
// The central object of a start, with its special radii worked out once: a redraw reads them.
struct CentralBody {
    CentralBody() = default;
    CentralBody(Model m, double spin) : model(m), a(spin), radii(SpecialRadii::ofBody(m, spin)) {}

    Model model = Model::Newton;
    double a = 0;
    SpecialRadii::OfBody radii; // none for Newton
};

// Drawing of the overlays into any open Graph (the window's plot, a picture, a printer), in plot
// units (GM), under the dots: a caller draws these first and the points after. Every shape is cut
// to the frame. The radii come from SpecialRadii; nothing here knows a window.
namespace OrbitOverlays {

// The horizon disk (or, for Newton, a small marker at the centre) and the special circles, each
// labelled beside its own circle (OverlayLabels) clear of what taken holds: the dots drawn over
// them later and the notes. Returns the labels' boxes, for the legend to keep clear of.
std::vector<RectF> drawBody(Graph& graph, const OverlayChoice& choice, const CentralBody& body,
                            const OrbitPlot::DotArea* taken = nullptr);

// A circle of radius r about the centre as the labels see it, in picture pixels.
OverlayLabels::Ring ringOf(const Graph& graph, double r);
// Labels for the circles, placed by OverlayLabels::place clear of others (lines that carry no
// label) and of what taken holds, and drawn in the circles' colours (a leader in a paler shade),
// on a white ground when onWhite (over lines the picture cannot keep clear of); returns their
// boxes.
std::vector<RectF> drawLabels(Graph& graph, const std::vector<OverlayLabels::Circle>& circles,
                              const std::vector<OverlayLabels::Ring>& others, const OrbitPlot::DotArea& taken,
                              bool onWhite = false);

// A line between consecutive points of each run. runStarts holds, in increasing order, the index
// of each run's first point; the last point of one run is not joined to the next run's start.
// The path lies under the dots (drawDots), which are drawn over it: lines they hide entirely are
// left out. In a vector file each run is one polyline through the exact positions. On a picture,
// the memory of the dots to be drawn over it, brought up to date with the points, lets it leave
// out the longer lines those hide as well, and keeps the lines that may show for the next redraw.
void drawPath(Graph& graph, const std::deque<Point>& points, const std::vector<std::size_t>& runStarts,
              OrbitPlot::DotMemory* dots = nullptr);

// A filled disk of radius r about the centre, and a dashed circle, in the current colour, cut to
// the frame: the horizon and the special orbits as the overlays draw them.
void drawDisk(Graph& graph, double r);
void drawDashedCircle(Graph& graph, double r);

// One segment of the path, for a step drawn on its own.
void drawSegment(Graph& graph, Point from, Point to);

// A small arrow just ahead of the point at, pointing from from to at; nothing when the two map to
// one pixel or the arrow would leave the frame. It lies within arrowBox pixels of at's pixel.
void drawArrow(Graph& graph, Point from, Point at);
inline constexpr Integer arrowBox = 10;
// The pixel (x, y) an arrow at the point at is drawn about, or none when it lies outside the
// frame (and no arrow is drawn there).
std::optional<std::pair<Integer, Integer>> arrowPixel(const Graph& graph, Point at);

// A ring two pixels wide and nudgeMarkRadius pixels out about each point where the particle was
// nudged, over the dots, so that the class sees where the push came; none that would leave the
// frame.
void drawNudgeMarks(Graph& graph, const std::vector<Point>& pushedAt);
inline constexpr Integer nudgeMarkRadius = 7;

} // namespace OrbitOverlays
