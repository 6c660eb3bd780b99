/*
 * Runs the whole trace first, collecting its points, and then replays them into video frames. A
 * frame plan says how many points each frame has reached; the new ones go into the trail, a scene
 * is built around the trail, and the painted pixels are handed to the video. A failure to open,
 * extend or finish the video gives WriteFailed; otherwise the trace's own status is returned.
 */
#include "tools/TraceAnimation.h"

#include "graphics/Graphics.h"
#include "graphics/Picture.h"
#include "gui/PixelPainting.h"
#include "io/AnimationOptions.h"
#include "orbitplot/FrameTrail.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "sim/RunFacts.h"
#include "tools/PicturePlot.h"
#include "tools/TraceRun.h"
#include "video/VideoFile.h"

#include <algorithm>
#include <deque>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace {

// Says how far the frames have come, on one line that each report overwrites.
class FrameProgress {
public:
    // Looks at descriptor 2, the process's standard error, and not at the stream err itself, so
    // redirecting standard error to a file silences the reports.
    FrameProgress(std::ostream& err, std::int64_t frames)
        : m_err(err),
          m_frames(frames),
          m_shown(isatty(2) == 1)
    {
    }
    void at(std::int64_t frame)
    {
        // Reports at each tenth frame and at the last one: 25 frames give 10, 20 and 25, and the
        // last report ends the line.
        if (m_shown && (frame % 10 == 0 || frame == m_frames))
            m_err << "\rquillon-trace: frame " << frame << " of " << m_frames
                  << (frame == m_frames ? "\n" : "") << std::flush;
    }

private:
    std::ostream& m_err;
    std::int64_t m_frames;
    bool m_shown;
};

} // namespace

int runTraceWithAnimation(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    const ImageOptions& image = options.image;
    const AnimationOptions& animation = options.animation;
    const double halfRange = OrbitPlot::halfRangeFor(options.start.r0);
    return runWithPlot(
        image, animation.path, [halfRange](Graph& graph) { OrbitPlot::configure(graph, halfRange); },
        [&](PicturePlot& plot) {
            std::deque<Point> points;
            std::vector<Point> nudgedAt;
            RunFacts facts;
            Math sim;
            // Runs to its end before the video is opened, so a video that fails does not cut the
            // trace short.
            const int status = runTrace(
                sim, options, out, err, [&points](const Point& p) { points.push_back(p); }, &facts,
                [&nudgedAt](const Point& p) { nudgedAt.push_back(p); });

            Result<std::unique_ptr<VideoFile>> opened =
                VideoFile::open(animation.path, image.width, image.height, animation.fps);
            if (!opened.ok()) {
                err << "quillon-trace: the animation could not be written to " << animation.path << ": "
                    << opened.message() << '\n';
                return TraceExit::WriteFailed;
            }
            VideoFile& video = *opened.value();
            const Animation::FramePlan plan{1, std::int64_t(points.size()),
                                            Animation::stepsEachFrame(animation.stepsPerFrame),
                                            animation.fps};
            const std::int64_t frames = plan.frames();
            FrameProgress progress(err, frames);
            const std::vector<std::size_t> runStarts{0};
            const std::string note = OrbitNote(facts);
            MovingArrow arrow;
            OrbitPlot::FrameTrail trail(animation.tail);
            // Carries over between frames, so a point enters the trail once: if pointsAt gives 5
            // and then 10, the second frame adds points[5] to points[9]. A frame that holds the
            // same count adds none.
            std::size_t next = 0;
            for (std::int64_t frame = 1; frame <= frames; ++frame) {
                const std::size_t upTo = std::size_t(plan.pointsAt(frame));
                for (; next < upTo; ++next)
                    trail.add(points[next]);
                const std::vector<std::size_t> starts = trail.runStarts(runStarts);
                // The note is passed once upTo covers all the points, and is an empty string while
                // the orbit is still growing.
                const OrbitScene scene{trail.whole(),
                                       starts,
                                       {image.horizon, image.specialOrbits, image.connect},
                                       {modelOf(sim.gr, sim.a), sim.a},
                                       upTo == points.size() ? note : std::string(),
                                       [&trail](Graph& g) { trail.drawFaded(g); },
                                       {},
                                       {},
                                       nudgedAt,
                                       {&trail.faded()}};
                Picture picture(image.width, image.height, 1, PaintPixels);
                // Each frame is painted on a new picture, so what the arrow remembers of the
                // previous one must not carry over.
                arrow.forget();
                plot.drawInto(*picture.graphics(),
                              [&](Graph& g) { OrbitPlot::drawScene(g, scene, arrow, trail.wholeDots()); });
                if (Result<void> added = video.add(picture.pixels()); !added.ok()) {
                    err << "quillon-trace: the animation could not be written to " << animation.path << ": "
                        << added.message() << '\n';
                    return TraceExit::WriteFailed;
                }
                progress.at(frame);
            }
            // Adding the last frame is not enough: finish can still fail, and that too counts as a
            // failed write.
            if (Result<void> finished = video.finish(); !finished.ok()) {
                err << "quillon-trace: the animation could not be written to " << animation.path << ": "
                    << finished.message() << '\n';
                return TraceExit::WriteFailed;
            }
            return status;
        },
        err);
}
