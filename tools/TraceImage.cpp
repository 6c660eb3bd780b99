#include "tools/TraceImage.h"

#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "sim/Math.h"
#include "tools/PicturePlot.h"
#include "tools/TraceRun.h"

#include <deque>
#include <vector>

int runTraceWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    const ImageOptions& image = options.image;
    const double halfRange = OrbitPlot::halfRangeFor(options.start.r0);
    std::deque<Point> points;
    const std::vector<std::size_t> runStarts{0};
    MovingArrow arrow;
    return runWithPicture(
        image, [halfRange](Graph& graph) { OrbitPlot::configure(graph, halfRange); },
        [&](PicturePlot::Draw& content) {
            const int status = runTrace(options, out, err, &points);
            const OrbitScene scene{points,
                                   runStarts,
                                   {image.horizon, image.specialOrbits, image.connect},
                                   {modelOf(Math::gr, Math::a), Math::a},
                                   Math::bad ? OrbitNote(Math::ended, Math::tau) : QString(),
                                   {},
                                   {}};
            content = [scene, &arrow](Graph& graph) { OrbitPlot::drawScene(graph, scene, arrow); };
            return status;
        },
        err);
}
