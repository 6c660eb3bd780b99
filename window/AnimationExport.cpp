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

// The window's run going on in a simulation of its own: a copy of the window's, its points kept
// here, its observer a copy of the window's latest start's, so that the note at the end is the
// one the window would show. The window's store of points does not bound it (a run stopped by it
// goes on here); the dialog bounds its steps.
class AnimationReplay : public OrbitHost {
public:
    explicit AnimationReplay(const MainWndo& window) : m_sim(window.sim())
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

namespace {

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
        AnimationReplay replay(window);
        replay.oneOrbit();
        return std::int64_t(replay.points().size());
    };
    return facts;
}

Frames::Frames(MainWndo& window, const AnimationChoice& choice)
    : m_window(window),
      m_replay(std::make_unique<AnimationReplay>(window)),
      m_before(window.thePoints.size()),
      m_runStarts(window.record().runStarts()),
      m_trail(choice.tail)
{
    // The run from here on, replayed before the frames begin; the trajectory's points and runs
    // as they stand now, a continuous run going on meanwhile.
    if (choice.record == AnimationChoice::Record::NextSteps)
        m_replay->steps(choice.nextSteps);
    else if (choice.record == AnimationChoice::Record::OneOrbit)
        m_replay->oneOrbit();
    const bool run = choice.record == AnimationChoice::Record::Run;
    m_plan = framePlanOf(choice, std::int64_t(m_before), run ? 0 : std::int64_t(m_replay->points().size()),
                         window.runSpeed().stepsPerTick());
    m_note = run ? window.runNote() : m_replay->note();
    const Graph& graph = *window.MainGraph();
    m_size = choice.plotSize ? evenPlotSize(graph) : choice.size;
    if (!choice.plotSize) {
        m_resized = plotAt(graph, m_size);
        if (!m_resized)
            m_problem = MainWndo::tr("at this size the plot's frame finds no room beside its axes");
    }
}

Frames::~Frames() = default;

const Point& Frames::pointAt(std::int64_t index) const
{
    const auto i = std::size_t(index);
    return i < m_before ? m_window.thePoints[i] : m_replay->points()[i - m_before];
}

const PixelBuffer& Frames::next()
{
    m_frame = std::min(m_frame + 1, m_plan.frames());
    for (const std::int64_t upTo = m_plan.pointsAt(m_frame); m_shown < upTo; ++m_shown)
        m_trail.add(pointAt(m_shown));
    if (m_picture && m_drawn == m_shown)
        return m_picture->pixels();
    MainWndo::AnimationFrame content{m_trail, m_runStarts, m_shown == m_plan.last ? m_note : std::string()};
    const Graph& drawn = m_resized ? m_resized->graph() : *m_window.MainGraph();
    m_picture = std::make_unique<Picture>(drawn.FWidth, drawn.FHeight, drawn.plotScale(), PaintPixels);
    if (m_resized)
        m_resized->drawInto(*m_picture->graphics(),
                            [&](Graph& into) { m_window.DrawFrameContent(into, content); });
    else
        m_window.DrawFrame(*m_picture->graphics(), content);
    m_drawn = m_shown;
    return m_picture->pixels();
}

bool record(MainWndo& window, const AnimationChoice& choice, const std::string& path)
{
    Frames made(window, choice);
    if (made.problem()) {
        services().MsgBox(toUtf8(failedAs(path, *made.problem())));
        return false;
    }
    const Animation::FramePlan& plan = made.plan();
    Result<std::unique_ptr<VideoFile>> opened =
        VideoFile::open(path, made.size().width, made.size().height, plan.fps);
    if (!opened.ok()) {
        services().MsgBox(toUtf8(failedAs(path, toQt(opened.message()))));
        return false;
    }
    const std::int64_t frames = plan.frames();
    std::int64_t frame = 0;
    std::optional<std::string> failure;
    services().RunInSteps(
        toUtf8(MainWndo::tr("Exporting the animation...")), frames,
        [&]() -> std::optional<std::int64_t> {
            if (frame == frames || failure)
                return std::nullopt;
            ++frame;
            if (Result<void> added = opened.value()->add(made.next()); !added.ok())
                failure = added.message();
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
