/*
 * Runs a trace and leaves its picture behind as a drawing callback for runWithPicture. One lambda
 * configures the graph from the start radius. The other runs the comparison orbits, then the run
 * itself, whose points go into a PicturePoints built for that graph, and at the end packs points,
 * notes and overlays into an OrbitScene for content to draw. The comparison runs write to a stream
 * that drops their output, so out gets the rows of the main run alone.
 */
#include "tools/TraceImage.h"

#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "plot/Graph.h"
#include "session/KeptOrbits.h"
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
    // Returning the character tells the stream that the write worked; returning end-of-file here
    // would put the stream into a failed state.
    int overflow(int c) override { return c; }
};

// The orbits kept for comparison, one turn of each start, as the window runs and keeps them
// before the start itself; their points collapsed to the pixels they cover, as the run's are.
KeptOrbits comparisonOrbits(const Graph& graph, const std::vector<OrbitStart>& starts)
{
    KeptOrbits kept;
    Discard discard;
    std::ostream nowhere(&discard);
    for (const OrbitStart& start : starts) {
        TraceOptions one;
        one.start = start;
        one.orbits = 1;
        one.summary = true;
        PicturePoints points(graph, false);
        Math sim;
        runTrace(sim, one, nowhere, nowhere, [&points](const Point& p) { points.add(p); });
        std::deque<Point> turn = points.points();
        // The count is taken from the collapsed points, not from the steps made, because the
        // collapsed deque is what keep receives.
        const auto count = static_cast<std::int64_t>(turn.size());
        kept.keep(turn, {{start, 0, count}});
    }
    return kept;
}

} // namespace

int runTraceWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    const ImageOptions& image = options.image;
    const double halfRange = OrbitPlot::halfRangeFor(options.start.r0);
    // Empty until the graph exists, since PicturePoints needs it. This, compared and arrow are
    // declared out here because content is drawn after the lambda that fills them has returned.
    std::optional<PicturePoints> kept;
    KeptOrbits compared;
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
            // The legend's "now" entry names the start and its nudges as the window's does.
            const std::string now = describeNow(options.start, options.nudges);
            // Built after runTrace, because the points, facts, nudge positions and the model read
            // from sim are those the run leaves behind.
            const OrbitScene scene{kept->points(),
                                   runStarts,
                                   {image.horizon, image.specialOrbits, image.connect},
                                   {modelOf(sim.gr, sim.a), sim.a},
                                   OrbitNote(facts),
                                   [&compared](Graph& g) { compared.drawOrbits(g); },
                                   [&compared, now](Graph& g, const std::optional<IRect>& notes,
                                                    const std::function<const OrbitPlot::DotArea&()>& taken) {
                                       compared.drawLegendWhereEmptiest(g, now, notes, taken());
                                   },
                                   image.note,
                                   std::move(nudgedAt),
                                   compared.pointSets()};
            content = [scene, &arrow](Graph& g) { OrbitPlot::drawScene(g, scene, arrow); };
            return status;
        },
        err);
}
