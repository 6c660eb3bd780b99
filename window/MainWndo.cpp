#include "window/MainWndo.h"

#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "orbitplot/DotArea.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/SString.h"
#include "sim/ConservedStart.h"
#include "sim/Math.h"
#include "sim/RunFacts.h"
#include "window/AccessibleReadouts.h"
#include "window/ControlColumn.h"
#include "window/ControlScales.h"
#include "window/TrajectoryLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWindow>

namespace {

using ControlScales::tauFormat;
constexpr const char* scientificTau = "0.000e";
const QString tauUnit = QStringLiteral(" GM");

// The time in the handler's format where it fits the label; a longer time in the scientific
// form, with the format's " GM" while that fits too, so no digit is ever cut off.
QString tauThatFits(const QLabel& label, double tau, const QString& format)
{
    QString scientific = toQt(Format(tau, scientificTau));
    const QString unit = format.endsWith(tauUnit) ? tauUnit : QString();
    const QFontMetrics metrics(label.font());
    for (const QString& text : {toQt(Format(tau, toUtf8(format))), scientific + unit}) {
        if (metrics.horizontalAdvance(text) <= label.contentsRect().width())
            return text;
    }
    return scientific;
}

QString axisWord(Integer axis)
{
    switch (axis) {
    case AxisType::XBottom: return MainWndo::tr("X Bottom ");
    case AxisType::YLeft: return MainWndo::tr("Y Left ");
    case AxisType::XTop: return MainWndo::tr("X Top ");
    case AxisType::YRight: return MainWndo::tr("Y Right ");
    case AxisType::None: return {};
    default: return MainWndo::tr("illegal ");
    }
}

QString objectWord(Integer what)
{
    switch (what) {
    case HitKind::Elsewhere: return MainWndo::tr("elsewhere");
    case HitKind::AxisTitle: return MainWndo::tr("label");
    case HitKind::AxisLine: return MainWndo::tr("axis");
    case HitKind::PlotArea: return MainWndo::tr("graph");
    case HitKind::PlotTitle: return MainWndo::tr("title");
    default: return MainWndo::tr("illegal");
    }
}

bool isArrow(const QString& key)
{
    return key.size() == 1 && key.at(0).unicode() >= ArrowKey::Left && key.at(0).unicode() <= ArrowKey::Down;
}

// The key as the plot's nudging expects it: the arrows as their ArrowKey characters, any other
// key as its text (empty for keys without one).
QString keyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left: return QString(QChar(ArrowKey::Left));
    case Qt::Key_Right: return QString(QChar(ArrowKey::Right));
    case Qt::Key_Up: return QString(QChar(ArrowKey::Up));
    case Qt::Key_Down: return QString(QChar(ArrowKey::Down));
    default: return event.text();
    }
}

} // namespace

MainWndo::MainWndo() = default;

QString MainWndo::goCaption() { return tr("Go Continuously"); }
QString MainWndo::stopCaption() { return tr("Stop"); }

void MainWndo::open(std::unique_ptr<QMenuBar> menuBar)
{
    installAccessibleReadouts();
    m_session.setPointLimit(TrajectoryLimit::fromSettings());
    Layout(std::move(menuBar));
    CreateControls();
    // Created after the layout's controls, so that it knows which of them form the column.
    m_column = new ControlColumn(*centralWidget(), m_anchoring, columnWidth, centralWidget()->height());
    describeControls();
    // Connected only now, so that setting the initial values raised no events.
    connectEvents();
    m_MainGraph->Event_Open();
    Event_Open();
}

MainWndo::~MainWndo()
{
    if (!m_MainGraph)
        return; // never opened: nothing was started or installed
    m_TMCont->stop();
    // The plot raises Close to its host, so it closes while the host is still whole.
    m_MainGraph->Event_Close();
    m_MainGraph->setHost(nullptr);
}

void MainWndo::connectEvents()
{
    connect(m_CBGR, &QCheckBox::clicked, this, &MainWndo::CBGR_Action);
    connect(m_PB1, &QPushButton::clicked, this, &MainWndo::PB1_Action);
    connect(m_PB5, &QPushButton::clicked, this, &MainWndo::PB5_Action);
    connect(m_PB20, &QPushButton::clicked, this, &MainWndo::PB20_Action);
    connect(m_PB100, &QPushButton::clicked, this, &MainWndo::PB100_Action);
    connect(m_PBReset, &QPushButton::clicked, this, &MainWndo::PBReset_Action);
    connect(m_PB500, &QPushButton::clicked, this, &MainWndo::PB500_Action);
    connect(m_PMInitR, &QComboBox::currentIndexChanged, this, &MainWndo::PMInitR_Change);
    connect(m_SLOmVal, &QSlider::valueChanged, this, &MainWndo::SLOmVal_ValueChanged);
    connect(m_PMTDiv, &QComboBox::currentIndexChanged, this, &MainWndo::PMTDiv_Change);
    connect(m_SLAVal, &QSlider::valueChanged, this, &MainWndo::SLAVal_ValueChanged);
    connect(m_PBOrbit, &QPushButton::clicked, this, &MainWndo::PBOrbit_Action);
    connect(m_PBGo, &QPushButton::clicked, this, &MainWndo::PBGo_Action);
    connect(m_TMCont, &QTimer::timeout, this, &MainWndo::TMCont_Action);
    // A slider's pointer leaving is a Leave event, not a signal.
    m_SLOmVal->installEventFilter(this);
    m_SLAVal->installEventFilter(this);
}

// --- Plot hosting ------------------------------------------------------------------------------

ScrollBar* MainWndo::MainGraph_ScBarVQuery()
{
    return nullptr; // no scroll bars: the picture follows the control's size
}

ScrollBar* MainWndo::MainGraph_ScBarHQuery() { return MainGraph_ScBarVQuery(); }

// Kept orbits lie under the runs, their legend over them.
OrbitScene MainWndo::sceneOf(const Trajectory& points, const std::vector<std::size_t>& runStarts) const
{
    return m_plot.sceneOf(points, runStarts, toUtf8(currentNote()));
}

void MainWndo::MainGraph_DrawContent()
{
    if (m_frame) {
        m_plot.drawFrame(*m_MainGraph, *m_frame);
        return;
    }
    m_plot.drawContent(*m_MainGraph, toUtf8(currentNote()));
}

void MainWndo::DrawFrame(Graphics& g, AnimationFrame& frame)
{
    m_frame = &frame;
    m_MainGraph->DrawWhole(g);
    m_frame = nullptr;
}

void MainWndo::setOverlays(const OverlayChoice& choice)
{
    if (m_plot.setOverlays(*m_MainGraph, choice))
        emit overlaysChanged();
}

bool MainWndo::setRunSpeed(int stepsPerTick)
{
    if (!m_session.speed().setStepsPerTick(stepsPerTick))
        return false;
    emit runSpeedChanged();
    return true;
}

// Why the orbit failed or stopped, or that it runs inside the horizon, for the plot's note.
QString MainWndo::currentNote() const
{
    if (m_sim.bad && m_sim.ended == Math::OrbitEnd::TrajectoryFull)
        return TrajectoryLimit::note(m_session.pointLimit(), m_session.pointsHeldBeside());
    return toQt(OrbitNote(runFacts(m_sim, m_record.hasOrbit() ? &m_record.observer() : nullptr)));
}

// A failed orbit says why on the plot, not only with a beep a classroom may not hear; the note
// stays until a restart clears the plot, and full redraws draw it again.
bool MainWndo::drawOrbitNote() { return m_plot.drawOrbitNote(*m_MainGraph, toUtf8(currentNote())); }

void MainWndo::MainGraph_Click(Integer what, Integer axis, Integer, Integer)
{
    m_MainGraph->HandleClick(what, axis);
}

void MainWndo::MainGraph_DoublClick(Integer what, Integer axis, Integer, Integer)
{
    services().MsgBox(toUtf8(tr("Double Click: %1%2").arg(axisWord(axis), objectWord(what))));
}

void MainWndo::MainGraph_DragSelect(Integer x1, Integer y1, Integer x2, Integer y2)
{
    m_MainGraph->DoZoomToSel(x1, y1, x2, y2);
}

void MainWndo::MainGraph_Open()
{
    OrbitPlot::configure(*m_MainGraph, m_PMInitR->currentData().toDouble());
    m_MainGraph->DefineGraph();
}

void MainWndo::Open(Graph&) { MainGraph_Open(); }
void MainWndo::DrawContent(Graph&) { MainGraph_DrawContent(); }
ScrollBar* MainWndo::ScBarHQuery(Graph&) { return MainGraph_ScBarHQuery(); }
ScrollBar* MainWndo::ScBarVQuery(Graph&) { return MainGraph_ScBarVQuery(); }

void MainWndo::Click(Graph&, Integer what, Integer axis, Integer x, Integer y)
{
    MainGraph_Click(what, axis, x, y);
}

void MainWndo::DoublClick(Graph&, Integer what, Integer axis, Integer x, Integer y)
{
    MainGraph_DoublClick(what, axis, x, y);
}

void MainWndo::DragSelect(Graph&, Integer x1, Integer y1, Integer x2, Integer y2)
{
    MainGraph_DragSelect(x1, y1, x2, y2);
}

// --- The session's view ---------------------------------------------------

// Called right after the session stored the point.
void MainWndo::DrawPoint(double x, double y) { m_plot.drawPoint(*m_MainGraph, x, y); }
void MainWndo::UpdateScreen() { m_MainGraph->UpdateScreen(); }
void MainWndo::MsgBox(const std::string& text) { services().MsgBox(text); }
void MainWndo::Beep() { services().Beep(); }

// --- Simulation controls -------------------------------------------------------------------------

void MainWndo::showTau(const QString& format)
{
    const QString tau = tauThatFits(*m_STTVal, m_sim.tau, format);
    m_STTVal->setText(tau);
    announceTau(tau);
    emit screenUpdated();
}

void MainWndo::restart(const QString& format, const std::string& startNote)
{
    m_plot.setStartNote(startNote);
    m_plot.clearPlot(*m_MainGraph);
    m_session.start();
    if (drawOrbitNote()) // InitVals has updated the screen already, but without the corner
        m_MainGraph->UpdateScreen();
    showTau(format);
}

// A parameter change still waiting for its restart is applied before any step: the integrator
// must never run with a spin other than the one its E and L were computed for.
void MainWndo::applyPendingRestart()
{
    if (m_sim.RSFlag)
        sliderMouseExit();
}

void MainWndo::showSteps()
{
    drawOrbitNote();
    m_MainGraph->UpdateScreen();
    showTau(tauFormat);
}

void MainWndo::steps(int count)
{
    applyPendingRestart();
    if (!m_session.step(count)) {
        services().Beep();
        return;
    }
    showSteps();
}

void MainWndo::PB1_Action() { steps(1); }
void MainWndo::PB5_Action() { steps(5); }
void MainWndo::PB20_Action() { steps(20); }
void MainWndo::PB100_Action() { steps(100); }
void MainWndo::PB500_Action() { steps(500); }

void MainWndo::PBOrbit_Action()
{
    applyPendingRestart();
    if (!m_session.stepOneOrbit()) {
        services().Beep();
        return;
    }
    showSteps();
}

void MainWndo::PBReset_Action()
{
    m_plot.clearPlot(*m_MainGraph);
    m_session.start();
    m_plot.dropPointsKeepingStart();
    showSteps();
}

void MainWndo::PMInitR_Change()
{
    m_sim.r0 = m_PMInitR->currentData(ControlScales::popupValueRole).toDouble();
    OrbitPlot::setHalfRange(*m_MainGraph, m_PMInitR->currentData().toDouble());
    // A return from an earlier zoom would go back to the old radius's range.
    m_MainGraph->CantReturn();
    restart(tauFormat);
}

void MainWndo::PMTDiv_Change()
{
    // Row values are whole numbers well inside the Integer range.
    m_sim.tdiv = static_cast<Integer>(m_PMTDiv->currentData(ControlScales::popupValueRole).toDouble());
    restart(tauFormat);
}

void MainWndo::SLOmVal_ValueChanged()
{
    m_sim.OmFrac = ControlScales::omFracAt(m_SLOmVal->value());
    m_STOmVal->setText(toQt(Str(m_sim.OmFrac)));
    m_sim.startL.reset(); // the slider starts from the fraction, as it always did
    m_sim.startE.reset();
    m_sim.RSFlag = true;
}

void MainWndo::SLAVal_ValueChanged()
{
    m_sim.a = ControlScales::spinAt(m_SLAVal->value());
    m_STAVal->setText(toQt(Str(m_sim.a)));
    m_sim.RSFlag = true;
}

void MainWndo::SLOmVal_MouseExit() { sliderMouseExit(); }
void MainWndo::SLAVal_MouseExit() { sliderMouseExit(); }

// Dragging a slider only changes its parameter; the orbit restarts once the pointer leaves, or,
// for a change made with the keys, once the key is released or the slider loses the focus.
// The flag is cleared before the restart: a box that the restart opens sends the slider another
// pointer-leave, which must find nothing pending.
void MainWndo::sliderMouseExit()
{
    if (!m_sim.RSFlag)
        return;
    m_sim.RSFlag = false;
    restart(tauFormat + tauUnit);
}

bool MainWndo::isSlider(const QObject* watched) const { return watched == m_SLOmVal || watched == m_SLAVal; }

void MainWndo::CBGR_Action()
{
    const OrbitStart before = m_sim.CurrentStart();
    if (m_CBGR->isChecked()) {
        m_sim.gr = 1;
        m_sim.startE = ConservedStart::sameMotion(before, m_sim.CurrentStart());
        m_SLAVal->setEnabled(true);
        restart(tauFormat);
        return;
    }
    // Newtonian gravity has no spin: a stays 0 until the slider moves again.
    m_sim.a = 0;
    m_sim.gr = 0;
    // A start by L and E keeps its motion at r0; E's meaning changes with the gravity.
    m_sim.startE = ConservedStart::sameMotion(before, m_sim.CurrentStart());
    m_SLAVal->setEnabled(false);
    m_STAVal->setText(QStringLiteral("0"));
    restart(scientificTau);
}

// The parameter and stepping controls, in the order the continuous run locks and frees them.
void MainWndo::setRunLocked(bool locked)
{
    const std::initializer_list<QWidget*> controls = {
        m_CBGR, m_PB1, m_PB5, m_PB20, m_PB100, m_PB500, m_PBOrbit, m_PMInitR, m_PMTDiv, m_SLAVal, m_SLOmVal};
    for (QWidget* control : controls) {
        const bool spinWithoutGR = control == m_SLAVal && !m_CBGR->isChecked();
        control->setEnabled(!locked && !spinWithoutGR);
    }
}

void MainWndo::stopRun()
{
    m_session.stop();
    m_TMCont->stop();
    setRunLocked(false);
    m_PBGo->setText(goCaption());
    announceTau(m_STTVal->text()); // the time the run stopped at, told once
}

void MainWndo::PBGo_Action()
{
    applyPendingRestart();
    if (m_sim.bad) {
        services().Beep();
        return;
    }
    if (m_session.running()) {
        stopRun();
    } else {
        m_session.go();
        m_PBGo->setText(stopCaption());
        setRunLocked(true);
        m_TMCont->start();
    }
}

void MainWndo::TMCont_Action()
{
    if (!m_session.tick()) {
        services().Beep();
        stopRun();
        return;
    }
    showSteps();
}

// --- Window events -----------------------------------------------------------------------------

// While a title is selected the arrows move it and belong to the plot alone: the focused control
// would otherwise take them too (a pop-up its row, a slider its value). Other keys go on.
bool MainWndo::Event_KeyDown(const QString& key)
{
    const bool nudging = isArrow(key) && m_MainGraph->HasSelectedTitle();
    m_MainGraph->HandleNudge(toUtf8(key));
    return nudging;
}

void MainWndo::Event_Open()
{
    m_sim.SetDefaults();
    m_session.start();
}

void MainWndo::Event_Resized() { m_MainGraph->HandleResize(); }

// A box opened inside the resize would run its event loop there, and the window system's next
// sizes would re-enter the layout that is still running; so the plot's messages wait until the
// event has returned. A failure is told once for a stretch of sizes that all fail, not once per
// size: a user who drags the window's edge produces dozens of them.
void MainWndo::resized()
{
    const MessageHold hold(m_layoutFailing ? MessageHold::Drop : MessageHold::Defer);
    if (m_column)
        m_column->fit();
    else
        m_anchoring.apply();
    Event_Resized();
    m_layoutFailing = hold.Raised();
}

void MainWndo::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Keys are watched where they enter the window, before the focused control takes them:
    // otherwise a focused button or check box would keep the arrows from the plot's nudging.
    windowHandle()->installEventFilter(this);
    // Moved to a screen of another pixel density, the plot redraws at that screen's resolution.
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWndo::resized, Qt::UniqueConnection);
}

bool MainWndo::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == centralWidget())
            resized();
        break;
    case QEvent::Leave:
        if (watched == m_SLOmVal)
            SLOmVal_MouseExit();
        else if (watched == m_SLAVal)
            SLAVal_MouseExit();
        break;
    case QEvent::KeyRelease:
        if (isSlider(watched) && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            sliderMouseExit();
        break;
    case QEvent::FocusOut:
        if (isSlider(watched))
            sliderMouseExit();
        break;
    case QEvent::KeyPress:
        if (watched == windowHandle()) {
            const QString key = keyText(*static_cast<QKeyEvent*>(event));
            if (!key.isEmpty())
                return Event_KeyDown(key);
        }
        break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}
