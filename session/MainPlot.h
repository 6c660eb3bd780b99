#pragma once

#include "orbitplot/Dots.h"
#include "orbitplot/FrameTrail.h"
#include "orbitplot/LiveReadout.h"
#include "orbitplot/MovingArrow.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OrbitScene.h"
#include "orbitplot/TranslucentGround.h"
#include "session/KeptOrbits.h"
#include "session/Session.h"

#include <optional>
#include <string>
#include <vector>

class Graph;

// The main plot as the desktop window and the browser page draw it, beyond each step's dot: the
// orbits kept for comparison under the run, the overlays, the arrow on the latest point, and in
// the frame's corner the legend and the notes (why the run ended, the start's own words). The
// window owns the graph and the session and calls these from its events; it words the run's note
// itself (a memory limit's note is the desktop's), so the note is an argument here.
class MainPlot {
public:
    explicit MainPlot(Session& session) : m_session(session) {}
    MainPlot(const MainPlot&) = delete;
    MainPlot& operator=(const MainPlot&) = delete;

    // Trajectories kept for comparison, drawn under the current one in every full redraw and
    // after every restart.
    const KeptOrbits& keptOrbits() const { return m_keptOrbits; }
    // Moves the trajectory so far into the kept orbits and redraws; false, and nothing kept,
    // when it is empty.
    bool keepForComparison(Graph& graph);
    void clearKeptOrbits(Graph& graph);
    // Keeps, beside the trajectory, one turn of the latest start's Newtonian twin
    // (sim/NewtonianTwin.h), run apart so that the current run goes on untouched, and redraws;
    // false when the latest start made no orbit or the trajectory's limit leaves no room.
    bool keepNewtonianTwin(Graph& graph);
    // Forgets the trajectory and its runs, for a start on a clean plot; the plot keeps its dots
    // until the next restart clears it.
    void clearTrajectory();
    // Reset's: the start point stays on the plot but leaves the trajectory, so later full
    // redraws omit it.
    void dropPointsKeepingStart();

    // The overlays drawn under the dots; a new choice redraws the plot. False when the choice is
    // the one shown already.
    const OverlayChoice& overlays() const { return m_overlays; }
    bool setOverlays(Graph& graph, const OverlayChoice& choice);
    // The central object of the current parameters, as the overlays show it; its special radii
    // are worked out when it changes, not on every redraw.
    const CentralBody& centralBody() const;

    // The current start's own words (a lesson's), shown in the corner until the next start.
    const std::string& startNote() const { return m_startNote; }
    void setStartNote(std::string note) { m_startNote = std::move(note); }

    // What a full redraw draws inside the frame, with note as the run's note: all points, or an
    // animation frame's first ones and the runs among them.
    OrbitScene scene(const std::string& note) const;
    OrbitScene sceneOf(const Session::Trajectory& points, const std::vector<std::size_t>& runStarts,
                       const std::string& note) const;
    // The graph's DrawContent: the whole scene, remembering the dots it drew.
    void drawContent(Graph& graph, const std::string& note);

    // What one frame of an animation shows of a trajectory as it grows: the trail's points (whole,
    // and faded under them), the runs among them given where each begins among all the points
    // added, and the note, which belongs to the last frames.
    struct Frame {
        OrbitPlot::FrameTrail& trail;
        const std::vector<std::size_t>& runStarts;
        std::string note;
    };
    // A frame's scene inside graph's frame, kept orbits, overlays, the legend and the start's note
    // as now; the screen's legend keeps its corner.
    void drawFrame(Graph& graph, Frame& frame) const;
    // Called right after the session stored the point: its dot, and with the dots connected the
    // line from the previous one.
    void drawPoint(Graph& graph, double x, double y);
    void drawLatestArrow(Graph& graph, const std::string& note);
    // Wipes the plot for a new run: frame, axes and what lies under the dots, the legend naming
    // the start about to run.
    void clearPlot(Graph& graph);
    // After steps: the run's note, the nudges' rings, the arrow and the corner brought up to
    // date, or the plot drawn whole where the corner changed. True when there was a note, a
    // start's note or a legend to draw.
    bool drawOrbitNote(Graph& graph, const std::string& note);

private:
    // The corner over the dots: the legend, naming now as the current run, and the notes.
    bool drawCorner(Graph& graph, const std::string& note, const std::string& now);
    // The start's note's box alone, as a restart lays it before any failure note comes.
    std::optional<IRect> startNoteBox(Graph& graph) const;
    // The live readout, when it is shown: placed anew in the emptiest corner clear of the notes
    // and the legend where taken is given (a full redraw, a restart), or else drawn again in the
    // corner it has, its box as wide as before at least.
    void drawReadout(Graph& graph, const std::optional<IRect>& notes, const OrbitPlot::DotArea* taken) const;

    Session& m_session;
    KeptOrbits m_keptOrbits;
    OverlayChoice m_overlays;
    MovingArrow m_arrow;
    mutable CentralBody m_body; // centralBody()'s, kept from one start to the next
    // Which points the last full redraw dotted, so that the next one with the same axes maps
    // only the points added since; forgotten whenever the trajectory starts again.
    OrbitPlot::DotMemory m_dotMemory;
    std::string m_drawnNote;           // the note the plot's picture shows now
    mutable std::string m_drawnLegend; // and the legend's current-run entry (the scene sets it)
    // The corner the legend was drawn in at the last full redraw or restart: the steps between
    // draw it there again.
    mutable KeptOrbits::Corner m_legendCorner = KeptOrbits::Corner::TopLeft;
    std::string m_startNote;
    mutable std::optional<LiveReadout::Corner> m_readoutCorner; // none: no corner was free
    mutable Integer m_readoutWidth = 0;
    mutable bool m_framing = false; // an animation's frame: its values are not the run's now
    // What lies under the legend and the readout, which steps draw again over themselves.
    mutable TranslucentGround m_legendGround;
    mutable TranslucentGround m_readoutGround;
};
