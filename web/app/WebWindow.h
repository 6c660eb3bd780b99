#pragma once

#include "orbitplot/Dots.h"
#include "orbitplot/MovingArrow.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OrbitScene.h"
#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "plot/GraphView.h"
#include "session/Session.h"

#include <cstdint>
#include <string>
#include <vector>

// The main window in a browser page: the session's view and the host and view of the main plot,
// with the desktop window's handlers (same names, same behaviour), each a short forward to the
// session. The page's controls call the handlers and then show what the window would show: the
// readouts' texts and the run state are read from here, never kept in the page.
//
// The plot is the project's Graph drawn by the project's rasteriser; the page copies the view's
// pixels (paint) onto its canvas when the graph has asked for a repaint.
class WebWindow : private SessionView, private GraphHost, private GraphView {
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

    // The whole start at once, as the window's command line applies one.
    void launchAt(const OrbitStart& start);
    bool setRunSpeed(int stepsPerTick);

    Graph& MainGraph() { return m_MainGraph; }
    const Session& session() const { return m_session; }
    const Math& sim() const { return m_session.sim(); }

    // What the controls show.
    const std::string& tauText() const { return m_tauText; }
    const std::string& omegaText() const { return m_omegaText; }
    const std::string& spinText() const { return m_spinText; }
    bool running() const { return m_session.running(); }

    // Whether the graph asked for a repaint since the last paint.
    bool paintPending() const { return m_paintPending; }
    // The view's device pixels as the canvas's image data takes them: R, G, B, A bytes (the
    // pictures' pixels are 0xffRRGGBB words, swapped here).
    const std::vector<std::uint32_t>& paint();
    Integer deviceWidth() const;
    Integer deviceHeight() const;

    // The whole plot at its size, as Save Plot Image writes it, in the same byte order.
    std::vector<std::uint32_t> plotImage();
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
    // GraphView
    Integer ViewWidth() const override { return m_width; }
    Integer ViewHeight() const override { return m_height; }
    double DeviceRatio() const override { return m_ratio; }
    void RequestPaint() override { m_paintPending = true; }
    Color FrameColor() const override;
    PixelPainter Painter() const override;

    OrbitScene scene() const;
    const CentralBody& centralBody() const;
    std::string currentNote() const;
    bool drawOrbitNote();
    bool drawCorner(const std::string& note);
    void drawLatestArrow();
    void clearPlot();
    void restart(const char* format);
    void applyPendingRestart();
    void showSteps();
    void showTau(const char* format);
    void stopRun();

    Session m_session{*this};
    Math& m_sim = m_session.sim();
    Graph m_MainGraph{this, this};
    OrbitPlot::DotMemory m_dotMemory;
    MovingArrow m_arrow;
    OverlayChoice m_overlays;
    mutable CentralBody m_body;
    double m_halfRange;
    std::string m_drawnNote;
    std::string m_tauText = "0.000";
    std::string m_omegaText = "0";
    std::string m_spinText;
    Integer m_width = 0;
    Integer m_height = 0;
    double m_ratio = 1;
    bool m_paintPending = false;
    std::vector<std::uint32_t> m_screen;
};
