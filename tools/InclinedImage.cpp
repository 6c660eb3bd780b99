/*
 * Paints the inclined orbit from a single run: the orbit is solved first to fix the plot's range,
 * then the trace fills a vector of points as it writes its output, and the drawing handed back
 * through content reads that vector.
 */
#include "tools/InclinedImage.h"

#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitView3D.h"
#include "tools/InclinedRun.h"
#include "tools/PicturePlot.h"
#include "tools/TraceRun.h"

#include <vector>

int runInclinedWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    // A refused shape returns before runWithPicture is entered, its message already on err.
    const std::optional<InclinedBegin> begin = inclinedOrbitOf(options, err);
    if (!begin)
        return TraceExit::CannotStart;
    const double apoapsis = begin->orbit.apoapsis;
    const InclinedOptions& inclined = options.inclined;
    std::vector<Cartesian> points;
    return runWithPicture(
        options.image,
        [&](Graph& graph) {
            OrbitView3D::configure(graph, OrbitPlot::halfRangeFor(apoapsis), inclined.view);
        },
        [&](const Graph&, PicturePlot::Draw& content) {
            const int status = runInclinedTrace(options, out, err, &points);
            // The drawing refers to points, apoapsis and options by reference, so it must run
            // before this function returns.
            content = [&](Graph& graph) {
                OrbitView3D::drawScene(graph, {options.start.spin, points, apoapsis},
                                       OrbitView3D::cameraOf(inclined.view, inclined.camera));
                if (!options.image.note.empty())
                    DrawCornerNotes(graph, {{}, options.image.note});
            };
            return status;
        },
        err);
}
