/*
 * Runs a light-ray trace and hands its ray over as a drawing callback for the picture.
 */
#include "tools/LightImage.h"

#include "orbitplot/LightPlot.h"
#include "tools/LightRun.h"
#include "tools/PicturePlot.h"

#include <vector>

int runLightWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    // Declared outside the callback because content holds references to ray, noFan and a after the
    // callback returns.
    LightRay::TracedRay ray;
    const std::vector<LightRay::TracedRay> noFan;
    const double a = options.start.spin;
    return runWithPicture(
        options.image, [](Graph& graph) { LightPlot::configure(graph); },
        [&](const Graph&, PicturePlot::Draw& content) {
            const int status = runLightTrace(options, out, err, &ray);
            content = [&](Graph& graph) { LightPlot::drawScene(graph, {a, noFan, &ray}); };
            return status;
        },
        err);
}
