#pragma once

#include "orbitplot/MovingArrow.h"
#include "orbitplot/OrbitOverlays.h"
#include "sim/Point.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Graph;
namespace OrbitPlot {
class DotMemory;
}

// What the orbit plot shows inside its frame, drawn again in every full redraw (a resize, a zoom,
// a print, a picture file), so that each of them shows the same plot.
struct OrbitScene {
    const std::deque<Point>& points;
    const std::vector<std::size_t>& runStarts; // index of each run's first point, increasing
    OverlayChoice overlays;
    CentralBody body;
    std::string note;                      // why the orbit failed (OrbitNote), or empty
    std::function<void(Graph&)> underRuns; // what the host draws under the runs, if anything
    // And over them and the arrow, under the notes, given the notes' box to keep clear of.
    std::function<void(Graph&, const std::optional<IRect>& notes)> overRuns;
    std::string startNote = {};       // the start's own words (a lesson's note), under the failure note
    std::vector<Point> nudgedAt = {}; // where the particle was pushed (OrbitOverlays::drawNudgeMarks)
};

namespace OrbitPlot {

// The scene into an open, laid-out graph, bottom to top: the central object and special orbits,
// underRuns, the connecting lines, the dots, the nudges' rings, the arrow at the latest point,
// overRuns, the notes (DrawCornerNotes). A memory of the dots of an earlier redraw of the same
// points spares mapping them again.
void drawScene(Graph& graph, const OrbitScene& scene, MovingArrow& arrow,
               OrbitPlot::DotMemory* dots = nullptr);

// The arrow at the latest point, when the lines are on and that point does not begin a run.
void drawLatestArrow(Graph& graph, const OrbitScene& scene, MovingArrow& arrow);

} // namespace OrbitPlot
