#pragma once

#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "session/Lessons.h"
#include "session/MainPlot.h"
#include "session/Session.h"
#include "web/app/CanvasView.h"

#include <cstdint>
#include <string>
#include <vector>

// The main window in a browser page: the session's view and the host and view of the main plot,
// with the desktop window's handlers (same names, same behaviour), each a short forward to the
// session. The page's controls call the handlers and then show what the window would show: the
// readouts' texts and the run state are read from here, never kept in the page.
//
// The plot is the project's Graph on the page's canvas (CanvasView).
class WebWindow : private SessionView, private GraphHost, public LessonHost {
public:
    WebWindow();
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    // Opens at the canvas's size (CSS pixels) and device ratio on the window's own start, as the
    // desktop window opens.
    void open(Integer width, Integer height, double ratio);
    // The canvas changed its size or moved to a screen of another density: the plot is laid out
    // and drawn again.
    void resized(Integer width, Integer height, double ratio);

    // --- The handlers --------------------------------------------------------------------------
    void CBGR_Action(bool checked);
    void steps(int count); // One Step .. 500 Steps
    void PBOrbit_Action();
    void PBGo_Action();
    void TMCont_Action();
    void PBReset_Action();
    void PMInitR_Change(double r0);
    void PMTDiv_Change(Integer tdiv);
    void SLOmVal_ValueChanged(int position);
    void SLAVal_ValueChanged(int position);
    // A slider released (the page's change event, as the window's pointer leaving it): a changed
    // parameter restarts the orbit.
    void sliderMouseExit();
    // A key anywhere in the page: the arrows nudge a selected title (true: the key is the plot's).
    bool Event_KeyDown(const std::string& key);

    // The whole start at once, as the window's command line applies one: on a trajectory that
    // forgets the start the page opened with.
    void launchAt(const OrbitStart& start);

    // --- The menus' commands, as the desktop window has them ------------------------------------
    Math& sim() override { return m_sim; }
    void clearTrajectory() override { m_plot.clearTrajectory(); }
    void clearKeptOrbits() override { m_plot.clearKeptOrbits(m_MainGraph); }
    void keepForComparison() override; // a beep when nothing is stored
    bool keepNewtonianTwin() override; // a beep when there is none
    // Opens the page's 3-D Orbit window on the start, its note in the 3-D view.
    void applyInclinedStart(const Orbit3DRun::Start& start, const std::string& note) override;
    void applyStart(const OrbitStart& start, const std::string& note) override;
    bool setRunSpeed(int stepsPerTick) override;
    bool setNudgeSize(double size) override;
    const OverlayChoice& overlays() const override { return m_plot.overlays(); }
    void setOverlays(const OverlayChoice& choice) override { m_plot.setOverlays(m_MainGraph, choice); }
    // Pushes the particle outward (direction > 0) or inward by the nudge size; a beep when the
    // run has ended, a message when there is no circle to measure the push against.
    bool nudge(int direction);
    const MainPlot& plot() const { return m_plot; }

    Graph& MainGraph() { return m_MainGraph; }
    const Session& session() const { return m_session; }
    const Math& sim() const { return m_session.sim(); }

    // What the controls show.
    const std::string& tauText() const { return m_tauText; }
    const std::string& omegaText() const { return m_omegaText; }
    const std::string& spinText() const { return m_spinText; }
    bool running() const { return m_session.running(); }

    CanvasView& view() { return m_view; }
    // The trajectory's CSV as Export Trajectory writes it for the latest run, byte for byte.
    std::string trajectoryCsv() const;

private:
    // SessionView
    void DrawPoint(double x, double y) override;
    void UpdateScreen() override;
    void MsgBox(const std::string& text) override;
    void Beep() override;
    // GraphHost
    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;
    void Click(Graph& graph, Integer what, Integer axis, Integer x, Integer y) override;
    void DoublClick(Graph& graph, Integer what, Integer axis, Integer x, Integer y) override;
    void DragSelect(Graph& graph, Integer x1, Integer y1, Integer x2, Integer y2) override;

    std::string currentNote() const;
    bool drawOrbitNote();
    void clearPlot();
    void restart(const char* format, const std::string& startNote = {});
    void applyPendingRestart();
    void showSteps();
    void showTau(const char* format);
    void stopRun();

    Session m_session{*this};
    Math& m_sim = m_session.sim();
    CanvasView m_view;
    Graph m_MainGraph{&m_view, this};
    MainPlot m_plot{m_session};
    double m_halfRange;
    double m_nudgeSize = Nudging::defaultFraction;
    std::string m_tauText = "0.000";
    std::string m_omegaText = "0";
    std::string m_spinText;
};
