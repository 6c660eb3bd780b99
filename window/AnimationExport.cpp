#include "window/AnimationExport.h"

#include "graphics/Picture.h"
#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/OffscreenPlot.h"
#include "gui/PixelPainting.h"
#include "gui/QtTypes.h"
#include "orbitplot/FrameTrail.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/RunFacts.h"
#include "video/VideoFile.h"
#include "window/MainWndo.h"

#include <QDir>
#include <memory>

namespace {

// The window's run going on in a simulation of its own: a copy of the window's, its points kept
// here, its observer a copy of the window's latest start's, so that the note at the end is the
// one the window would show. The window's store of points does not bound it (a run stopped by it
// goes on here); the dialog bounds its steps.
class Replay : public OrbitHost {
public:
    explicit Replay(const MainWndo& window) : m_sim(window.sim())
    {
        m_sim.SetHost(this);
        if (m_sim.ended == Math::OrbitEnd::TrajectoryFull) {
            m_sim.bad = false;
            m_sim.ended = Math::OrbitEnd::None;
        }
        if (window.record().hasOrbit())
            m_observer = window.record().observer();
    }

    void steps(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count && !m_sim.bad; ++i)
            m_sim.DoOne();
    }
    void oneOrbit()
    {
        if (!m_sim.bad)
            m_sim.StepOneOrbit();
    }
    const std::deque<Point>& points() const { return m_points; }
    std::string note() const { return OrbitNote(runFacts(m_sim, m_observer ? &*m_observer : nullptr)); }

private:
    void AppendPoint(const Point& point) override
    {
        m_points.push_back(point);
        if (m_observer)
            m_observer->addPoint(m_sim.rn, m_sim.phi, m_sim.dr);
    }
    // The export draws its own frames, and a step that fails says so in the last one's note.
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    Math m_sim;
    std::optional<OrbitObserver> m_observer;
    std::deque<Point> m_points;
};

Animation::FrameSize evenPlotSize(const Graph& graph)
{
    return {int(DeviceEdge(graph.FWidth, graph.plotScale())) / 2 * 2,
            int(DeviceEdge(graph.FHeight, graph.plotScale())) / 2 * 2};
}

// The window's plot again at another size: its ranges as zoomed now, its text size, a picture of
// at least size pixels (a fractional text size may leave a view a pixel short: it grows by one).
std::unique_ptr<OffscreenPlot> plotAt(const Graph& window, Animation::FrameSize size)
{
    const double scale = window.plotScale();
    const auto configure = [&window](Graph& graph) {
        OrbitPlot::configure(graph, 1);
        graph.XB->SetRange(window.XB->LastMin, window.XB->LastMax);
        graph.YL->SetRange(window.YL->LastMin, window.YL->LastMax);
    };
    for (int more = 0; more < 4; ++more) {
        auto plot = std::make_unique<OffscreenPlot>(size.width + more, size.height + more, configure);
        if (!plot->open(scale))
            return nullptr;
        const Graph& graph = plot->graph();
        if (DeviceEdge(graph.FWidth, scale) >= size.width && DeviceEdge(graph.FHeight, scale) >= size.height)
            return plot;
    }
    return nullptr;
}

QString failedAs(const std::string& path, const QString& why)
{
    return MainWndo::tr("The animation could not be saved as %1: %2")
        .arg(QDir::toNativeSeparators(toQt(path)), why);
}

} // namespace

namespace AnimationExport {

AnimationFacts factsOf(const MainWndo& window)
{
    const Graph& graph = *window.MainGraph();
    AnimationFacts facts;
    facts.points = std::int64_t(window.thePoints.size());
    facts.plot = evenPlotSize(graph);
    facts.plotMargins = {int(graph.FWidth - graph.GWidth()), int(graph.FHeight - graph.GHeight())};
    facts.plotScale = graph.plotScale();
    facts.canStep = !window.sim().bad || window.sim().ended == Math::OrbitEnd::TrajectoryFull;
    facts.stepsPerTick = window.runSpeed().stepsPerTick();
    facts.orbitSteps = [&window] {
        Replay replay(window);
        replay.oneOrbit();
        return std::int64_t(replay.points().size());
    };
    return facts;
}

bool record(MainWndo& window, const AnimationChoice& choice, const std::string& path)
{
    // The run from here on, replayed beside the window's before the frames begin; the
    // trajectory's points and runs as they stand now, a continuous run going on meanwhile.
    Replay replay(window);
    if (choice.record == AnimationChoice::Record::NextSteps)
        replay.steps(choice.nextSteps);
    else if (choice.record == AnimationChoice::Record::OneOrbit)
        replay.oneOrbit();
    const MainWndo::Trajectory& points = window.thePoints;
    const std::size_t before = points.size();
    const std::vector<std::size_t> runStarts = window.record().runStarts();
    const std::deque<Point>& added = replay.points();
    const std::int64_t newSteps =
        choice.record == AnimationChoice::Record::Run ? 0 : std::int64_t(added.size());
    const Animation::FramePlan plan =
        framePlanOf(choice, std::int64_t(before), newSteps, window.runSpeed().stepsPerTick());
    const std::string note = choice.record == AnimationChoice::Record::Run ? window.runNote() : replay.note();
    const auto pointAt = [&](std::int64_t i) -> const Point& {
        return std::size_t(i) < before ? points[std::size_t(i)] : added[std::size_t(i) - before];
    };

    const Graph& graph = *window.MainGraph();
    const Animation::FrameSize size = choice.plotSize ? evenPlotSize(graph) : choice.size;
    std::unique_ptr<OffscreenPlot> resized;
    if (!choice.plotSize) {
        resized = plotAt(graph, size);
        if (!resized) {
            services().MsgBox(toUtf8(
                failedAs(path, MainWndo::tr("at this size the plot's frame finds no room beside its axes"))));
            return false;
        }
    }
    Result<std::unique_ptr<VideoFile>> opened = VideoFile::open(path, size.width, size.height, plan.fps);
    if (!opened.ok()) {
        services().MsgBox(toUtf8(failedAs(path, toQt(opened.message()))));
        return false;
    }

    OrbitPlot::FrameTrail trail(choice.tail);
    std::int64_t shown = 0;
    const std::int64_t frames = plan.frames();
    std::int64_t frame = 0;
    std::optional<std::string> failure;
    services().RunInSteps(
        toUtf8(MainWndo::tr("Exporting the animation...")), frames,
        [&]() -> std::optional<std::int64_t> {
            if (frame == frames || failure)
                return std::nullopt;
            ++frame;
            for (const std::int64_t upTo = plan.pointsAt(frame); shown < upTo; ++shown)
                trail.add(pointAt(shown));
            MainWndo::AnimationFrame content{trail, runStarts, shown == plan.last ? note : std::string()};
            const Graph& drawn = resized ? resized->graph() : graph;
            Picture picture(drawn.FWidth, drawn.FHeight, drawn.plotScale(), PaintPixels);
            if (resized)
                resized->drawInto(*picture.graphics(),
                                  [&](Graph& into) { window.DrawFrameContent(into, content); });
            else
                window.DrawFrame(*picture.graphics(), content);
            if (Result<void> addedFrame = opened.value()->add(picture.pixels()); !addedFrame.ok())
                failure = addedFrame.message();
            return frame;
        },
        [&](bool completed) {
            if (completed && !failure)
                if (Result<void> finished = opened.value()->finish(); !finished.ok())
                    failure = finished.message();
        });
    if (failure) {
        services().MsgBox(toUtf8(failedAs(path, toQt(*failure))));
        return false;
    }
    return frame == frames;
}

} // namespace AnimationExport
