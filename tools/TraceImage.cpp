#include "tools/TraceImage.h"

#include "graphics/Graphics.h"
#include "orbitplot/Dots.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "sim/RunFacts.h"
#include "tools/PicturePlot.h"
#include "tools/PicturePoints.h"
#include "tools/TraceRun.h"

#include <optional>
#include <ostream>
#include <streambuf>
#include <utility>
#include <vector>

namespace {

// Output nobody reads: the comparisons' runs are drawn, not written.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

// The orbits kept for comparison, one turn of each start, as the window runs them before the
// start itself; their points collapsed to the pixels they cover, as the run's are.
std::vector<PicturePoints> comparisonOrbits(const Graph& graph, const std::vector<OrbitStart>& starts)
{
    std::vector<PicturePoints> orbits;
    Discard discard;
    std::ostream nowhere(&discard);
    for (const OrbitStart& start : starts) {
        TraceOptions one;
        one.start = start;
        one.orbits = 1;
        one.summary = true;
        PicturePoints& points = orbits.emplace_back(graph, false);
        Math sim;
        runTrace(sim, one, nowhere, nowhere, [&points](const Point& p) { points.add(p); });
    }
    return orbits;
}

// Each in its colour, oldest first, on a wider rim, as the window draws its kept orbits.
void drawComparisons(Graph& graph, const std::vector<PicturePoints>& orbits)
{
    const ContextRestorer restorer(*graph.GT);
    for (std::size_t i = 0; i < orbits.size(); ++i) {
        graph.SetColor(OverlayStyle::kept[i % OverlayStyle::kept.size()]);
        OrbitPlot::drawHalos(graph, orbits[i].points(), OrbitPlot::keptDiameter);
        OrbitPlot::drawDots(graph, orbits[i].points());
    }
}

std::vector<const std::deque<Point>*> pointSets(const std::vector<PicturePoints>& orbits)
{
    std::vector<const std::deque<Point>*> sets;
    sets.reserve(orbits.size());
    for (const PicturePoints& orbit : orbits)
        sets.push_back(&orbit.points());
    return sets;
}

} // namespace

int runTraceWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    const ImageOptions& image = options.image;
    const double halfRange = OrbitPlot::halfRangeFor(options.start.r0);
    std::optional<PicturePoints> kept;
    std::vector<PicturePoints> compared;
    const std::vector<std::size_t> runStarts{0};
    MovingArrow arrow;
    return runWithPicture(
        image, [halfRange](Graph& graph) { OrbitPlot::configure(graph, halfRange); },
        [&](const Graph& graph, PicturePlot::Draw& content) {
            kept.emplace(graph, image.connect);
            compared = comparisonOrbits(graph, image.compare);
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
                                   [&compared](Graph& g) { drawComparisons(g, compared); },
                                   {},
                                   {},
                                   std::move(nudgedAt),
                                   pointSets(compared)};
            content = [scene, &arrow](Graph& g) { OrbitPlot::drawScene(g, scene, arrow); };
            return status;
        },
        err);
}
