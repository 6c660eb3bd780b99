#include "session/MainPlot.h"

#include "orbitplot/DotArea.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "plot/Graph.h"
#include "session/OrbitReadouts.h"
#include "sim/NewtonianTwin.h"

bool MainPlot::keepForComparison(Graph& graph)
{
    Session::Trajectory& points = m_session.points();
    if (points.empty())
        return false;
    const OrbitRecord& record = m_session.record();
    m_keptOrbits.keep(points, record.spans(), comparisonReadouts(m_session.sim(), record));
    m_dotMemory.forget();
    m_session.pointsTaken(m_keptOrbits.points());
    graph.ReDrawAll();
    return true;
}

namespace {

// The view of a run made apart from the window's: nothing of it is drawn until it is kept.
class UnseenRun : public SessionView {
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

} // namespace

bool MainPlot::keepNewtonianTwin(Graph& graph)
{
    const OrbitRecord& record = m_session.record();
    const std::optional<OrbitStart> twin =
        record.hasOrbit() ? NewtonianTwin::of(record.runStart()) : std::nullopt;
    const std::size_t held = m_session.points().size() + m_keptOrbits.points();
    if (!twin || held >= m_session.pointLimit())
        return false;
    UnseenRun view;
    Session run(view);
    run.setPointLimit(m_session.pointLimit() - held);
    run.sim().SetStart(*twin);
    run.start();
    run.stepOneOrbit();
    m_keptOrbits.keep(run.points(), run.record().spans(), comparisonReadouts(run.sim(), run.record()));
    m_session.pointsFreed(m_keptOrbits.points()); // keeping it may have let the oldest go
    graph.ReDrawAll();
    return true;
}

void MainPlot::clearKeptOrbits(Graph& graph)
{
    m_keptOrbits.clear();
    m_session.pointsFreed(0);
    graph.ReDrawAll();
}

void MainPlot::clearTrajectory()
{
    m_session.clearTrajectory();
    m_dotMemory.forget();
}

void MainPlot::dropPointsKeepingStart()
{
    m_session.dropPointsKeepingStart();
    m_dotMemory.forget();
}

bool MainPlot::setOverlays(Graph& graph, const OverlayChoice& choice)
{
    if (choice == m_overlays)
        return false;
    m_overlays = choice;
    m_arrow.forget();
    graph.ReDrawAll();
    return true;
}

const CentralBody& MainPlot::centralBody() const
{
    const Math& sim = m_session.sim();
    const Model model = modelOf(sim.gr, sim.a);
    if (model != m_body.model || sim.a != m_body.a)
        m_body = CentralBody(model, sim.a); // a new start: its radii, once
    return m_body;
}

OrbitScene MainPlot::scene(const std::string& note) const
{
    return sceneOf(m_session.points(), m_session.record().runStarts(), note);
}

OrbitScene MainPlot::sceneOf(const Session::Trajectory& points, const std::vector<std::size_t>& runStarts,
                             const std::string& note) const
{
    const OrbitRecord& record = m_session.record();
    return {points,
            runStarts,
            m_overlays,
            centralBody(),
            note,
            [this](Graph& graph) { m_keptOrbits.drawOrbits(graph); },
            [this, &record](Graph& graph, const std::optional<IRect>& notes,
                            const std::function<const OrbitPlot::DotArea&()>& taken) {
                m_drawnLegend = describeNow(record.runStart(), record.runNudges());
                m_legendGround.forget();
                if (!m_keptOrbits.orbits().empty())
                    m_legendCorner = m_keptOrbits.drawLegendWhereEmptiest(graph, m_drawnLegend, notes,
                                                                          taken(), &m_legendGround);
                if (m_overlays.readout)
                    drawReadout(graph, notes, &taken());
            },
            m_startNote,
            record.nudgedAt(),
            m_keptOrbits.pointSets()};
}

void MainPlot::drawContent(Graph& graph, const std::string& note)
{
    const OrbitScene drawn = scene(note);
    OrbitPlot::drawScene(graph, drawn, m_arrow, &m_dotMemory);
    m_drawnNote = drawn.note;
}

// Without the dot memory of the screen's redraws, which remembers the whole trajectory; the
// faded points go over the kept orbits, and the labels keep clear of them as of the whole ones.
void MainPlot::drawFrame(Graph& graph, Frame& frame) const
{
    const KeptOrbits::Corner screenCorner = m_legendCorner;
    const std::string screenLegend = m_drawnLegend;
    const std::vector<std::size_t> runStarts = frame.trail.runStarts(frame.runStarts);
    OrbitScene scene = sceneOf(frame.trail.whole(), runStarts, frame.note);
    scene.underRuns = [this, &frame](Graph& g) {
        m_keptOrbits.drawOrbits(g);
        frame.trail.drawFaded(g);
    };
    scene.kept.push_back(&frame.trail.faded());
    MovingArrow arrow;
    const std::optional<LiveReadout::Corner> readoutCorner = m_readoutCorner;
    const Integer readoutWidth = m_readoutWidth;
    const TranslucentGround screenGround = m_legendGround;
    m_framing = true;
    OrbitPlot::drawScene(graph, scene, arrow, frame.trail.wholeDots());
    m_framing = false;
    m_legendGround = screenGround;
    m_readoutCorner = readoutCorner;
    m_readoutWidth = readoutWidth;
    m_legendCorner = screenCorner;
    m_drawnLegend = screenLegend;
}

void MainPlot::drawPoint(Graph& graph, double x, double y)
{
    const Session::Trajectory& points = m_session.points();
    const std::size_t last = points.size() - 1;
    // The arrow or the particle's marker comes off before a dot can be drawn under it.
    if (m_overlays.connectDots || m_overlays.particle)
        m_arrow.erase(graph);
    if (m_overlays.connectDots) {
        if (last > 0 && !m_session.record().startsRun(last)) {
            const Point& previous = points[last - 1];
            OrbitOverlays::drawSegment(graph, previous, points[last]);
            // The line ends on the previous dot; the dots stay on top.
            graph.DrawPoint(previous.x(), previous.y());
        }
    }
    graph.DrawPoint(x, y);
}

void MainPlot::drawLatestArrow(Graph& graph, const std::string& note)
{
    OrbitPlot::drawLatestArrow(graph, scene(note), m_arrow);
}

void MainPlot::clearPlot(Graph& graph)
{
    graph.DefineGraph();
    m_drawnNote.clear();
    m_legendGround.forget();
    // The labels keep clear of the kept orbits and the start's note; the new run has no dots yet.
    const OrbitPlot::DotArea taken = OrbitPlot::takenArea(graph,
                                                          {m_session.points(),
                                                           m_session.record().runStarts(),
                                                           m_overlays,
                                                           centralBody(),
                                                           {},
                                                           {},
                                                           {},
                                                           m_startNote,
                                                           {},
                                                           m_keptOrbits.pointSets()},
                                                          startNoteBox(graph));
    OrbitPlot::DotArea clear = taken;
    for (const RectF& label : OrbitOverlays::drawBody(graph, m_overlays, centralBody(), &taken))
        clear.addBox(label);
    // Kept orbits stay on the plot through restarts; without any, this adds nothing.
    m_keptOrbits.drawOrbits(graph);
    // The legend names the start about to run: the one the integrator's values now hold. A note
    // on a failed start is not known yet; if one comes, the plot is drawn again around it.
    const std::string now = describeNow(m_session.sim().CurrentStart());
    m_legendCorner = m_keptOrbits.emptiestCorner(graph, now, startNoteBox(graph), clear);
    drawCorner(graph, {}, now);
    if (m_overlays.readout)
        drawReadout(graph, startNoteBox(graph), &clear);
}

void MainPlot::drawReadout(Graph& graph, const std::optional<IRect>& notes,
                           const OrbitPlot::DotArea* taken) const
{
    if (m_framing)
        return;
    const std::vector<std::string> lines = liveReadout(m_session.sim(), m_session.record());
    if (taken) {
        std::vector<IRect> clearOf;
        if (notes)
            clearOf.push_back(*notes);
        if (const auto legend = m_keptOrbits.legendLayout(graph, m_drawnLegend, notes, m_legendCorner))
            clearOf.push_back(legend->box);
        m_readoutCorner = LiveReadout::emptiestCorner(graph, lines, clearOf, *taken);
        m_readoutWidth = 0;
        m_readoutGround.forget();
    }
    if (!m_readoutCorner)
        return;
    const std::optional<IRect> box = LiveReadout::boxFor(graph, lines, *m_readoutCorner, m_readoutWidth);
    if (!box)
        return;
    LiveReadout::draw(graph, lines, *box, m_readoutGround);
    m_readoutWidth = box->width;
}

std::optional<IRect> MainPlot::startNoteBox(Graph& graph) const
{
    return LayCornerNotes(graph, {{}, m_startNote}).box();
}

bool MainPlot::drawCorner(Graph& graph, const std::string& note, const std::string& now)
{
    const CornerNotes notes{note, m_startNote};
    m_drawnLegend = now;
    m_keptOrbits.drawLegend(graph, now, LayCornerNotes(graph, notes).box(), m_legendCorner, &m_legendGround);
    DrawCornerNotes(graph, notes);
    return !note.empty() || !m_startNote.empty() || !m_keptOrbits.orbits().empty();
}

bool MainPlot::drawOrbitNote(Graph& graph, const std::string& note)
{
    const OrbitRecord& record = m_session.record();
    // Only a full redraw takes an earlier note off the picture ("Inside the horizon since ..."
    // becomes "Fell to the centre ..."), or moves the start's note and the legend down out of a
    // new note's way; a note that stays the same is drawn over itself.
    const bool belowIt = !m_keptOrbits.orbits().empty() || !m_startNote.empty();
    // A legend whose entry changed (a nudge named, three of them counted) may have shrunk: drawn
    // over the old one it would leave its text and edge beside it.
    const std::string now = describeNow(record.runStart(), record.runNudges());
    const bool legendChanged = !m_keptOrbits.orbits().empty() && now != m_drawnLegend;
    if ((note != m_drawnNote && (!m_drawnNote.empty() || belowIt)) || legendChanged) {
        graph.ReDrawAll();
        return true;
    }
    // The steps since the last time may have run under the nudges' rings and the corner: they go
    // back on top, the corner over the latest point's arrow too, as a full redraw draws them.
    OrbitOverlays::drawNudgeMarks(graph, record.runNudgedAt());
    m_arrow.keepDrawnOver(graph);
    drawLatestArrow(graph, note);
    const bool drawn = drawCorner(graph, note, now);
    if (m_overlays.readout)
        drawReadout(graph, {}, nullptr);
    m_arrow.keepDrawnOver(graph);
    m_drawnNote = note;
    return drawn;
}
