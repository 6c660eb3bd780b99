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
OrbitScene MainWndo::scene() const { return sceneOf(thePoints, m_record.runStarts()); }

OrbitScene MainWndo::sceneOf(const Trajectory& points, const std::vector<std::size_t>& runStarts) const
{
    return {points,
            runStarts,
            m_overlays,
            centralBody(),
            toUtf8(currentNote()),
            [this](Graph& graph) { m_keptOrbits.drawOrbits(graph); },
            [this](Graph& graph, const std::optional<IRect>& notes,
                   const std::function<const OrbitPlot::DotArea&()>& taken) {
                m_drawnLegend = describeNow(m_record.runStart(), m_record.runNudges());
                if (m_keptOrbits.orbits().empty())
                    return;
                m_legendCorner = m_keptOrbits.emptiestCorner(graph, m_drawnLegend, notes, taken());
                m_keptOrbits.drawLegend(graph, m_drawnLegend, notes, m_legendCorner);
            },
            toUtf8(m_startNote),
            m_record.nudgedAt(),
            m_keptOrbits.pointSets()};
}

void MainWndo::MainGraph_DrawContent()
{
    if (m_frameUpTo) {
        drawFrameContent(*m_frameUpTo);
        return;
    }
    const OrbitScene drawn = scene();
    OrbitPlot::drawScene(*m_MainGraph, drawn, m_arrow, &m_dotMemory);
    m_drawnNote = toQt(drawn.note);
}

void MainWndo::DrawFrame(Graphics& g, std::size_t count)
{
    m_frameUpTo = std::min(count, thePoints.size());
    m_MainGraph->DrawWhole(g);
    m_frameUpTo.reset();
}

// A frame's scene: the trajectory's first count points and the runs among them, without the dot
// memory of the screen's redraws, which remembers all of them.
void MainWndo::drawFrameContent(std::size_t count)
{
    const Trajectory shown(thePoints.begin(), thePoints.begin() + std::ptrdiff_t(count));
    std::vector<std::size_t> runStarts;
    for (const std::size_t start : m_record.runStarts())
        if (start < std::max<std::size_t>(count, 1))
            runStarts.push_back(start);
    OrbitScene scene = sceneOf(shown, runStarts);
    if (count < thePoints.size())
        scene.note.clear(); // how the run ended belongs to its end
    MovingArrow arrow;
    OrbitPlot::drawScene(*m_MainGraph, scene, arrow);
}

void MainWndo::drawLatestArrow() { OrbitPlot::drawLatestArrow(*m_MainGraph, scene(), m_arrow); }

void MainWndo::setOverlays(const OverlayChoice& choice)
{
    if (choice == m_overlays)
        return;
    m_overlays = choice;
    m_arrow.forget();
    m_MainGraph->ReDrawAll();
    emit overlaysChanged();
}

bool MainWndo::setRunSpeed(int stepsPerTick)
{
    if (!m_session.speed().setStepsPerTick(stepsPerTick))
        return false;
    emit runSpeedChanged();
    return true;
}

const CentralBody& MainWndo::centralBody() const
{
    const Model model = modelOf(m_sim.gr, m_sim.a);
    if (model != m_body.model || m_sim.a != m_body.a)
        m_body = CentralBody(model, m_sim.a); // a new start: its radii, once
    return m_body;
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
bool MainWndo::drawOrbitNote()
{
    const QString note = currentNote();
    // Only a full redraw takes an earlier note off the picture ("Inside the horizon since ..."
    // becomes "Fell to the centre ..."), or moves the start's note and the legend down out of a
    // new note's way; a note that stays the same is drawn over itself.
    const bool belowIt = !m_keptOrbits.orbits().empty() || !m_startNote.isEmpty();
    // A legend whose entry changed (a nudge named, three of them counted) may have shrunk: drawn
    // over the old one it would leave its text and edge beside it.
    const QString now = describeNow(m_record.runStart(), m_record.runNudges());
    const bool legendChanged = !m_keptOrbits.orbits().empty() && now != m_drawnLegend;
    if ((note != m_drawnNote && (!m_drawnNote.isEmpty() || belowIt)) || legendChanged) {
        m_MainGraph->ReDrawAll();
        return true;
    }
    // The steps since the last time may have run under the nudges' rings and the corner: they go
    // back on top, the corner over the latest point's arrow too, as a full redraw draws them.
    OrbitOverlays::drawNudgeMarks(*m_MainGraph, m_record.runNudgedAt());
    m_arrow.keepDrawnOver(*m_MainGraph);
    drawLatestArrow();
    const bool drawn = drawCorner(note, now);
    m_arrow.keepDrawnOver(*m_MainGraph);
    m_drawnNote = note;
    return drawn;
}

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
void MainWndo::DrawPoint(double x, double y)
{
    const std::size_t last = thePoints.size() - 1;
    if (m_overlays.connectDots) {
        m_arrow.erase(*m_MainGraph);
        if (last > 0 && !m_record.startsRun(last)) {
            const Point& previous = thePoints[last - 1];
            OrbitOverlays::drawSegment(*m_MainGraph, previous, thePoints[last]);
            // The line ends on the previous dot; the dots stay on top.
            m_MainGraph->DrawPoint(previous.x(), previous.y());
        }
    }
    m_MainGraph->DrawPoint(x, y);
}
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

void MainWndo::clearPlot()
{
    m_MainGraph->DefineGraph();
    m_drawnNote.clear();
    // The labels keep clear of the kept orbits and the start's note; the new run has no dots yet.
    const OrbitPlot::DotArea taken = OrbitPlot::takenArea(*m_MainGraph,
                                                          {thePoints,
                                                           m_record.runStarts(),
                                                           m_overlays,
                                                           centralBody(),
                                                           {},
                                                           {},
                                                           {},
                                                           toUtf8(m_startNote),
                                                           {},
                                                           m_keptOrbits.pointSets()},
                                                          startNoteBox());
    OrbitPlot::DotArea clear = taken;
    for (const RectF& label : OrbitOverlays::drawBody(*m_MainGraph, m_overlays, centralBody(), &taken))
        clear.addBox(label);
    // Kept orbits stay on the plot through restarts; without any, this adds nothing.
    m_keptOrbits.drawOrbits(*m_MainGraph);
    // The legend names the start about to run: the one the integrator's values now hold. A note
    // on a failed start is not known yet; if one comes, the plot is drawn again around it.
    const QString now = describeNow(currentStart());
    m_legendCorner = m_keptOrbits.emptiestCorner(*m_MainGraph, now, startNoteBox(), clear);
    drawCorner({}, now);
}

std::optional<IRect> MainWndo::startNoteBox() const
{
    return LayCornerNotes(*m_MainGraph, {{}, toUtf8(m_startNote)}).box();
}

bool MainWndo::drawCorner(const QString& note, const QString& now)
{
    const CornerNotes notes{toUtf8(note), toUtf8(m_startNote)};
    m_drawnLegend = now;
    m_keptOrbits.drawLegend(*m_MainGraph, now, LayCornerNotes(*m_MainGraph, notes).box(), m_legendCorner);
    DrawCornerNotes(*m_MainGraph, notes);
    return !note.isEmpty() || !m_startNote.isEmpty() || !m_keptOrbits.orbits().empty();
}

void MainWndo::restart(const QString& format, const QString& startNote)
{
    m_startNote = startNote;
    clearPlot();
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
    clearPlot();
    m_session.start();
    // The start point stays on the plot but leaves the list, so later full redraws omit it.
    m_session.dropPointsKeepingStart();
    m_dotMemory.forget();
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
    const OrbitStart before = m_sim.GetStart();
    if (m_CBGR->isChecked()) {
        m_sim.gr = 1;
        m_sim.startE = ConservedStart::sameMotion(before, m_sim.GetStart());
        m_SLAVal->setEnabled(true);
        restart(tauFormat);
        return;
    }
    // Newtonian gravity has no spin: a stays 0 until the slider moves again.
    m_sim.a = 0;
    m_sim.gr = 0;
    // A start by L and E keeps its motion at r0; E's meaning changes with the gravity.
    m_sim.startE = ConservedStart::sameMotion(before, m_sim.GetStart());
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
