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
class DotArea;
class DotMemory;
} // namespace OrbitPlot

// What the orbit plot shows inside its frame, drawn again in every full redraw (a resize, a zoom,
// a print, a picture file), so that each of them shows the same plot.
struct OrbitScene {
    const std::deque<Point>& points;
    const std::vector<std::size_t>& runStarts; // index of each run's first point, increasing
    OverlayChoice overlays;
    CentralBody body;
    std::string note;                      // why the orbit failed (OrbitNote), or empty
    std::function<void(Graph&)> underRuns; // what the host draws under the runs, if anything
    // And over them and the arrow, under the notes, given the notes' box to keep clear of and
    // what else is taken there (dots, kept orbits, labels, notes), worked out when first asked.
    std::function<void(Graph&, const std::optional<IRect>& notes,
                       const std::function<const OrbitPlot::DotArea&()>& taken)>
        overRuns;
    std::string startNote = {};       // the start's own words (a lesson's note), under the failure note
    std::vector<Point> nudgedAt = {}; // where the particle was pushed (OrbitOverlays::drawNudgeMarks)
    // The orbits underRuns draws (kept for comparison), which the labels keep clear of as they
    // do of the runs' own dots.
    std::vector<const std::deque<Point>*> kept = {};
};

namespace OrbitPlot {

// The scene into an open, laid-out graph, bottom to top: the central object and special orbits
// (their labels clear of every dot and of the notes), underRuns, the connecting lines, the dots, the nudges' rings, the arrow at the latest point,
// overRuns, the notes (DrawCornerNotes). A memory of the dots of an earlier redraw of the same
// points spares mapping them again.
void drawScene(Graph& graph, const OrbitScene& scene, MovingArrow& arrow,
               OrbitPlot::DotMemory* dots = nullptr);

// The arrow at the latest point, when the lines are on and that point does not begin a run.
void drawLatestArrow(Graph& graph, const OrbitScene& scene, MovingArrow& arrow);

// What the labels must not cover in a scene: the dots of its runs and kept orbits (their rims
// as wide as the host draws them, keptDiameter) and the notes' box.
DotArea takenArea(const Graph& graph, const OrbitScene& scene, const std::optional<IRect>& notes);
inline constexpr Integer dotDiameter = 5;
inline constexpr Integer keptDiameter = 9;

} // namespace OrbitPlot
