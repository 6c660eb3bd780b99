#include "orbitplot/OrbitScene.h"

#include "orbitplot/ParticleMarker.h"

#include "graphics/Graphics.h"
#include "orbitplot/DotArea.h"
#include "orbitplot/Dots.h"
#include "orbitplot/OrbitNote.h"
#include "plot/Graph.h"

#include <algorithm>

namespace OrbitPlot {

void drawScene(Graph& graph, const OrbitScene& scene, MovingArrow& arrow, DotMemory* memory)
{
    DotMemory once(false);
    DotMemory& dots = memory ? *memory : once;
    const CornerNotes notes{scene.note, scene.startNote};
    const std::optional<IRect> notesBox = LayCornerNotes(graph, notes).box();
    // What the labels and the legend keep clear of: mapping every point costs a pass over a long
    // run, so only when one of them is drawn.
    std::optional<DotArea> area;
    const auto taken = [&]() -> const DotArea& {
        if (!area)
            area = takenArea(graph, scene, notesBox);
        return *area;
    };
    if (scene.overlays.specialOrbits) {
        for (const RectF& label : OrbitOverlays::drawBody(graph, scene.overlays, scene.body, &taken()))
            area->addBox(label);
    } else {
        OrbitOverlays::drawBody(graph, scene.overlays, scene.body);
    }
    if (scene.underRuns)
        scene.underRuns(graph);
    if (scene.overlays.connectDots) {
        const bool mapped = !graph.GT->vector() && dots.update(graph, scene.points);
        OrbitOverlays::drawPath(graph, scene.points, scene.runStarts, mapped ? &dots : nullptr);
    }
    drawDots(graph, scene.points, &dots);
    OrbitOverlays::drawNudgeMarks(graph, scene.nudgedAt);
    // The particle may pass under the legend and the notes: they stay whole, over its arrow.
    drawLatestArrow(graph, scene, arrow);
    if (scene.overRuns)
        scene.overRuns(graph, notesBox, taken);
    DrawCornerNotes(graph, notes);
    arrow.keepDrawnOver(graph);
}

DotArea takenArea(const Graph& graph, const OrbitScene& scene, const std::optional<IRect>& notes)
{
    DotArea taken(graph);
    taken.addPoints(graph, scene.points, dotDiameter);
    for (const std::deque<Point>* kept : scene.kept)
        taken.addPoints(graph, *kept, keptDiameter);
    if (notes)
        taken.addBox({double(notes->left), double(notes->top), double(notes->width), double(notes->height)});
    return taken;
}

void drawLatestArrow(Graph& graph, const OrbitScene& scene, MovingArrow& arrow)
{
    const std::size_t n = scene.points.size();
    const bool startsRun = n > 0 && std::binary_search(scene.runStarts.begin(), scene.runStarts.end(), n - 1);
    if (scene.overlays.particle && n > 0) {
        // The run's own points only: a restart's first point has no direction yet.
        const auto later = std::upper_bound(scene.runStarts.begin(), scene.runStarts.end(), n - 1);
        const std::size_t first = later == scene.runStarts.begin() ? 0 : *(later - 1);
        arrow.drawParticle(graph, ParticleMarker::directionFrom(graph, scene.points, first, n - 1),
                           scene.points[n - 1]);
        return;
    }
    if (!scene.overlays.connectDots || n < 2 || startsRun)
        return;
    arrow.draw(graph, scene.points[n - 2], scene.points[n - 1]);
}

} // namespace OrbitPlot
