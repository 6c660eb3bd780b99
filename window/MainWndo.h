#pragma once

#include "gui/QtTypes.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OrbitScene.h"
#include "plot/GraphHost.h"
#include "session/KeptOrbits.h"
#include "session/Lessons.h"
#include "session/MainPlot.h"
#include "session/Session.h"
#include "sim/Math.h"
#include "sim/Nudge.h"
#include "sim/OrbitStart.h"
#include "sim/Point.h"
#include "window/Anchoring.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <array>
#include <deque>
#include <memory>
#include <optional>

class ControlColumn;
class Graph;
class Graphics;
class GraphWidget;
class ScrollBar;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

// The application's one window: the simulation controls on the left, the orbit plot on the
// right. It hosts the plot (answering the plot's events) and the integrator (receiving its points,
// messages and beeps), and its handlers turn the controls into integrator runs.
//
// Constructed, then opened: open() lays the window out, creates the controls, opens the plot
// (which configures and defines itself through MainGraph_Open) and then runs Event_Open, which
// starts the default orbit. These are virtual, and a constructor would reach none of a
// subclass's overrides, so they run only once the object is whole.
class MainWndo : public QMainWindow, public GraphHost, public SessionView, public LessonHost {
    Q_OBJECT

    // What the handlers act on; first, so that thePoints and the other names of its parts below
    // refer to a session that is already whole.
    Session m_session{*this};

public:
    MainWndo();
    ~MainWndo() override;

    // Opens the window once, before it is shown; menuBar, if given, becomes its menu bar.
    void open(std::unique_ptr<QMenuBar> menuBar = nullptr);

    // --- Layout and controls ---------------------------------------------------------------------
    virtual void Layout(std::unique_ptr<QMenuBar> menuBar);
    virtual void CreateControls();
    virtual void _CreateControls0();
    virtual void _CreateControls1();

    GraphWidget* MainGraph() const { return m_MainGraph; }
    QLabel* STOmVal() const { return m_STOmVal; }
    QCheckBox* CBGR() const { return m_CBGR; }
    QPushButton* PB1() const { return m_PB1; }
    QPushButton* PB5() const { return m_PB5; }
    QPushButton* PB20() const { return m_PB20; }
    QPushButton* PB100() const { return m_PB100; }
    QPushButton* PBReset() const { return m_PBReset; }
    QPushButton* PB500() const { return m_PB500; }
    QGroupBox* GBRCoord() const { return m_GBRCoord; }
    // The thirteen static labels that share one name; null outside 0 .. 12.
    QLabel* STLabel(int index) const;
    QComboBox* PMInitR() const { return m_PMInitR; }
    QGroupBox* GBAngSpeed() const { return m_GBAngSpeed; }
    QSlider* SLOmVal() const { return m_SLOmVal; }
    QGroupBox* GBDTau() const { return m_GBDTau; }
    QLabel* StaticText1() const { return m_StaticText1; }
    QComboBox* PMTDiv() const { return m_PMTDiv; }
    QFrame* Line2() const { return m_Line2; }
    QGroupBox* GBSpin() const { return m_GBSpin; }
    QSlider* SLAVal() const { return m_SLAVal; }
    QLabel* STAVal() const { return m_STAVal; }
    QPushButton* PBOrbit() const { return m_PBOrbit; }
    QPushButton* PBGo() const { return m_PBGo; }
    QGroupBox* GBProper() const { return m_GBProper; }
    QLabel* STTVal() const { return m_STTVal; }
    QTimer* TMCont() const { return m_TMCont; }
    // The controls left of the plot, which scroll when the window is lower than its layout.
    ControlColumn* controlColumn() const { return m_column; }
    static constexpr int columnWidth = 189; // pixels: the plot begins here

    // PBGo's two captions: Go while the run is stopped, Stop while it runs.
    static QString goCaption();
    static QString stopCaption();

    // --- Handlers ------------------------------------------------------------------------------
    virtual ScrollBar* MainGraph_ScBarVQuery();
    virtual ScrollBar* MainGraph_ScBarHQuery();
    virtual void MainGraph_DrawContent();
    virtual void MainGraph_Click(Integer what, Integer axis, Integer x, Integer y);
    virtual void MainGraph_DoublClick(Integer what, Integer axis, Integer x, Integer y);
    virtual void MainGraph_DragSelect(Integer x1, Integer y1, Integer x2, Integer y2);
    virtual void MainGraph_Open();
    virtual void CBGR_Action();
    virtual void PB1_Action();
    virtual void PB5_Action();
    virtual void PB20_Action();
    virtual void PB100_Action();
    virtual void PBReset_Action();
    virtual void PB500_Action();
    virtual void PMInitR_Change();
    virtual void SLOmVal_MouseExit();
    virtual void SLOmVal_ValueChanged();
    virtual void PMTDiv_Change();
    virtual void SLAVal_MouseExit();
    virtual void SLAVal_ValueChanged();
    virtual void PBOrbit_Action();
    virtual void PBGo_Action();
    virtual void TMCont_Action();
    virtual bool Event_KeyDown(const QString& key);
    virtual void Event_Open();
    virtual void Event_Resized();

    // The trajectory in computed order (Session.h): the session's, under the window's name.
    using Trajectory = Session::Trajectory;
    Trajectory& thePoints = m_session.points();

    // Steps per tick of the continuous run (Orbit > Run Speed).
    RunSpeed& runSpeed() { return m_session.speed(); }
    const RunSpeed& runSpeed() const { return m_session.speed(); }
    // Chooses one of RunSpeed::Choices and tells whoever shows it (runSpeedChanged); false and
    // nothing changes for another number.
    bool setRunSpeed(int stepsPerTick) override;
    // Trajectories kept for comparison, drawn under the current one in every full redraw and
    // after every restart.
    const KeptOrbits& keptOrbits() const { return m_plot.keptOrbits(); }
    // The start the controls describe, and the one way to set them all to another and restart:
    // the controls show its values (pop-ups gain a row for a value they do not list, sliders
    // take the nearest position, their labels the exact value), the plot range holds the orbit,
    // and the orbit restarts as after a change of the radius pop-up.
    // note, the start's own words (a lesson's), stays in the plot's corner until the next start.
    OrbitStart currentStart() const;
    void applyStart(const OrbitStart& start, const std::string& note = {}) override;
    QString startNote() const { return QString::fromStdString(m_plot.startNote()); }
    // The start given on the command line: applyStart on a trajectory that forgets the default
    // start the window opened with, so that no point of it is drawn or exported.
    void launchAt(const OrbitStart& start);
    // Pushes the particle radially by the nudge size times the circular speed at its radius
    // (sim/Nudge.h), outward for a positive direction, inward for a negative one; the run goes
    // on from there and its record keeps the push. A beep when the run has ended, a message
    // when there is no circle at the particle's radius to measure the push against. Answers
    // whether the particle was pushed.
    bool nudge(int direction);
    // The size of a nudge as a fraction of the circular speed, 0 < size ≤ 1 (default 0.01); a
    // size outside that is refused and the old one stays.
    double nudgeSize() const { return m_nudgeSize; }
    bool setNudgeSize(double size) override;
    // Moves the trajectory so far into the kept orbits (a beep if it is empty), or forgets them.
    void keepForComparison() override;
    void clearKeptOrbits() override;
    // Keeps for comparison, beside the trajectory, one turn of the latest start's Newtonian twin
    // (sim/NewtonianTwin.h: the same r0, L and radial speed under Newton), run apart so that the
    // current run goes on untouched; a beep, and false, when the latest start made no orbit or
    // the trajectory's limit leaves no room.
    bool keepNewtonianTwin() override;
    // A lesson's start off the equatorial plane: asked of the View menu's 3-D Orbit window
    // (inclinedStartAsked), the main window left as it is; a message when nothing answers.
    void applyInclinedStart(const Orbit3DRun::Start& start, const std::string& note) override;
    // Forgets the trajectory and its runs, for a start on a clean plot; the plot keeps its dots
    // until the next restart clears it.
    void clearTrajectory() override;

    // How many points thePoints may hold (TrajectoryLimit.h), read from the settings when the
    // window opens. A step that fills it stops the run (its ended = TrajectoryFull).
    std::size_t pointLimit() const { return m_session.pointLimit(); }

    // The runs behind thePoints: where each begins, the latest orbit and its history.
    const OrbitRecord& record() const { return m_session.record(); }
    // The simulation the window runs: the handlers write its parameters and step it.
    Math& sim() override { return m_session.sim(); }
    const Math& sim() const { return m_session.sim(); }

    // The overlays drawn under the dots (View menu); a change redraws the plot and is told
    // (overlaysChanged), so that the menu shows a choice a lesson made.
    const OverlayChoice& overlays() const override { return m_plot.overlays(); }
    void setOverlays(const OverlayChoice& choice) override;
    // The central object of the current parameters, as the overlays show it; its special radii
    // are worked out when it changes, not on every redraw.
    const CentralBody& centralBody() const { return m_plot.centralBody(); }

    // What one frame of File > Export Animation shows of a trajectory as it grows.
    using AnimationFrame = MainPlot::Frame;
    // The plot with a frame's points, drawn whole into g in the plot's pixels, kept orbits,
    // overlays, the legend and the start's note as now. The screen's picture stays as it is.
    void DrawFrame(Graphics& g, AnimationFrame& frame);
    // The same inside the frame of graph, an open plot laid out at another size.
    void DrawFrameContent(Graph& graph, AnimationFrame& frame) const { m_plot.drawFrame(graph, frame); }
    // The note the plot shows for the run as it stands (why it ended, or nothing).
    std::string runNote() const { return toUtf8(currentNote()); }

    // What the plot shows, in words, for a screen reader: the model and start, the number of
    // points and the ranges in view.
    QString plotDescription() const;

signals:
    // The plot and the proper-time readout have just been brought up to date: after every button,
    // tick and restart. Whatever shows the orbit's state follows this.
    void screenUpdated();
    void overlaysChanged();
    void runSpeedChanged();
    // An orbit was kept for comparison, or the kept ones cleared.
    void keptOrbitsChanged();
    // A lesson's start that runs in the 3-D Orbit window.
    void inclinedStartAsked(const Orbit3DRun::Start& start, const std::string& note);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The plot's events, passed on to the MainGraph_ handlers.
    void Open(Graph&) override;
    void DrawContent(Graph&) override;
    void Click(Graph&, Integer what, Integer axis, Integer x, Integer y) override;
    void DoublClick(Graph&, Integer what, Integer axis, Integer x, Integer y) override;
    void DragSelect(Graph&, Integer x1, Integer y1, Integer x2, Integer y2) override;
    ScrollBar* ScBarHQuery(Graph&) override;
    ScrollBar* ScBarVQuery(Graph&) override;

    // The session's view: the integrator's outside operations but keeping the point.
    void DrawPoint(double x, double y) override;
    void UpdateScreen() override;
    void MsgBox(const std::string& text) override;
    void Beep() override;

    // Sets control's geometry from its content-area rectangle and anchors it.
    template <typename Control>
    Control* place(Control* control, const QRect& rect, Locks locks);

    void steps(int count);
    // After a command: the note, the screen and the proper time brought up to date.
    void showSteps();
    // A restart from the controls; startNote, the start's own words, is shown until the next.
    void restart(const QString& tauFormat, const std::string& startNote = {});
    // What a full redraw draws inside the frame, of these points and runs.
    OrbitScene sceneOf(const Trajectory& points, const std::vector<std::size_t>& runStarts) const;
    void showTau(const QString& format);
    void setRunLocked(bool locked);
    void stopRun();
    void sliderMouseExit();
    void applyPendingRestart();
    bool drawOrbitNote(); // true when there was a note, a start's note or a legend to draw
    QString currentNote() const;
    bool isSlider(const QObject* watched) const;
    void resized();
    void connectEvents();
    // Tab order, tool tips, accessible names and descriptions (MainWndoAccess.cpp).
    void describeControls();
    void announceTau(const QString& shown);

    // The controls belong to the content area (or their group box), the timer to the window.
    GraphWidget* m_MainGraph = nullptr;
    QLabel* m_STOmVal = nullptr;
    QCheckBox* m_CBGR = nullptr;
    QPushButton* m_PB1 = nullptr;
    QPushButton* m_PB5 = nullptr;
    QPushButton* m_PB20 = nullptr;
    QPushButton* m_PB100 = nullptr;
    QPushButton* m_PBReset = nullptr;
    QPushButton* m_PB500 = nullptr;
    QGroupBox* m_GBRCoord = nullptr;
    std::array<QLabel*, 13> m_STLabel{};
    QComboBox* m_PMInitR = nullptr;
    QGroupBox* m_GBAngSpeed = nullptr;
    QSlider* m_SLOmVal = nullptr;
    QGroupBox* m_GBDTau = nullptr;
    QLabel* m_StaticText1 = nullptr;
    QComboBox* m_PMTDiv = nullptr;
    QFrame* m_Line2 = nullptr;
    QGroupBox* m_GBSpin = nullptr;
    QSlider* m_SLAVal = nullptr;
    QLabel* m_STAVal = nullptr;
    QPushButton* m_PBOrbit = nullptr;
    QPushButton* m_PBGo = nullptr;
    QGroupBox* m_GBProper = nullptr;
    QLabel* m_STTVal = nullptr;
    QTimer* m_TMCont = nullptr;

    Anchoring m_anchoring;
    ControlColumn* m_column = nullptr;                // the content area's
    Math& m_sim = m_session.sim();                    // the session's, as the handlers name it
    const OrbitRecord& m_record = m_session.record(); // the session's
    MainPlot m_plot{m_session};                       // kept orbits, overlays, arrow, legend and notes
    bool m_layoutFailing = false;                     // the last resize raised a message: the layout failed
    AnimationFrame* m_frame = nullptr;                // while DrawFrame draws: what its frame shows
    double m_nudgeSize = Nudging::defaultFraction;
};
