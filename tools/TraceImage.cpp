#include "tools/TraceImage.h"

#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "sim/Math.h"
#include "sim/RunFacts.h"
#include "tools/PicturePlot.h"
#include "tools/PicturePoints.h"
#include "tools/TraceRun.h"

#include <optional>
#include <utility>
#include <vector>

int runTraceWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    const ImageOptions& image = options.image;
    const double halfRange = OrbitPlot::halfRangeFor(options.start.r0);
    std::optional<PicturePoints> kept;
    const std::vector<std::size_t> runStarts{0};
    MovingArrow arrow;
    return runWithPicture(
        image, [halfRange](Graph& graph) { OrbitPlot::configure(graph, halfRange); },
        [&](const Graph& graph, PicturePlot::Draw& content) {
            kept.emplace(graph, image.connect);
            RunFacts facts;
            std::vector<Point> nudgedAt;
            Math sim;
            const int status = runTrace(
                sim, options, out, err, [&kept](const Point& p) { kept->add(p); }, &facts,
                [&nudgedAt](const Point& p) { nudgedAt.push_back(p); });
            const OrbitScene scene{kept->points(),
                                   runStarts,
                                   {image.horizon, image.specialOrbits, image.connect},
                                   {modelOf(sim.gr, sim.a), sim.a},
                                   OrbitNote(facts),
                                   {},
                                   {},
                                   {},
                                   std::move(nudgedAt)};
            content = [scene, &arrow](Graph& g) { OrbitPlot::drawScene(g, scene, arrow); };
            return status;
        },
        err);
}
