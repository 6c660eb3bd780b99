#include "web/app/WebWindow.h"

#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OrbitScene.h"
#include "session/ControlScales.h"
#include "sim/ConservedStart.h"
#include "sim/RunFacts.h"
#include "web/app/CanvasText.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string_view>

namespace {

using ControlScales::tauPattern;
constexpr const char* scientificTau = "0.000e";
constexpr std::string_view tauUnit = " GM";
// The time readout's width and face, as the window lays it out.
constexpr double tauWidth = 74;
constexpr double tauTextSize = 12;

// The time in the handler's format where it fits the readout; a longer time in the scientific
// form, with the format's " GM" while that fits too, so no digit is ever cut off.
std::string tauThatFits(double tau, std::string_view format)
{
    const std::string scientific = Format(tau, scientificTau);
    const std::string unit(format.ends_with(tauUnit) ? tauUnit : std::string_view());
    for (const std::string& text : {Format(tau, format), scientific + unit}) {
        const std::optional<double> width =
            PageFontMetrics().StringWidth("System", tauTextSize, false, false, text);
        if (width && *width <= tauWidth)
            return text;
    }
    return scientific;
}

std::string axisWord(Integer axis)
{
    switch (axis) {
    case AxisType::XBottom: return "X Bottom ";
    case AxisType::YLeft: return "Y Left ";
    case AxisType::XTop: return "X Top ";
    case AxisType::YRight: return "Y Right ";
    case AxisType::None: return {};
    default: return "illegal ";
    }
}

std::string objectWord(Integer what)
{
    switch (what) {
    case HitKind::Elsewhere: return "elsewhere";
    case HitKind::AxisTitle: return "label";
    case HitKind::AxisLine: return "axis";
    case HitKind::PlotArea: return "graph";
    case HitKind::PlotTitle: return "title";
    default: return "illegal";
    }
}

} // namespace

WebWindow::WebWindow()
    : m_halfRange(OrbitPlot::halfRangeFor(Math::Defaults::r0)),
      m_spinText(ControlScales::noSpinLabel)
{
}

WebWindow::~WebWindow()
{
    if (m_MainGraph.isOpen())
        m_MainGraph.Event_Close(); // while this host is still whole
}

void WebWindow::open(Integer width, Integer height, double ratio)
{
    m_view.setSize(width, height, ratio);
    m_MainGraph.Event_Open();
    m_sim.SetDefaults();
    m_session.start();
}

void WebWindow::resized(Integer width, Integer height, double ratio)
{
    m_view.setSize(width, height, ratio);
    m_MainGraph.HandleResize();
}

// --- Plot hosting ------------------------------------------------------------------------------

void WebWindow::Open(Graph& graph)
{
    OrbitPlot::configure(graph, m_halfRange);
    graph.DefineGraph();
}

void WebWindow::DrawContent(Graph& graph) { m_plot.drawContent(graph, currentNote()); }

void WebWindow::Click(Graph& graph, Integer what, Integer axis, Integer, Integer)
{
    graph.HandleClick(what, axis);
}

void WebWindow::DoublClick(Graph&, Integer what, Integer axis, Integer, Integer)
{
    services().MsgBox("Double Click: " + axisWord(axis) + objectWord(what));
}

void WebWindow::DragSelect(Graph& graph, Integer x1, Integer y1, Integer x2, Integer y2)
{
    graph.DoZoomToSel(x1, y1, x2, y2);
}

std::string WebWindow::currentNote() const
{
    const OrbitRecord& record = m_session.record();
    return OrbitNote(runFacts(m_sim, record.hasOrbit() ? &record.observer() : nullptr));
}

// As the window: a failed orbit says why on the plot, and only a full redraw takes an earlier
// note off the picture.
bool WebWindow::drawOrbitNote() { return m_plot.drawOrbitNote(m_MainGraph, currentNote()); }

// --- The session's view --------------------------------------------------------------------------

void WebWindow::DrawPoint(double x, double y) { m_plot.drawPoint(m_MainGraph, x, y); }

void WebWindow::UpdateScreen() { m_MainGraph.UpdateScreen(); }
void WebWindow::MsgBox(const std::string& text) { services().MsgBox(text); }
void WebWindow::Beep() { services().Beep(); }

// --- Simulation controls -------------------------------------------------------------------------

void WebWindow::showTau(const char* format) { m_tauText = tauThatFits(m_sim.tau, format); }

void WebWindow::restart(const char* format, const std::string& startNote)
{
    m_plot.setStartNote(startNote);
    m_plot.clearPlot(m_MainGraph);
    m_session.start();
    if (drawOrbitNote())
        m_MainGraph.UpdateScreen();
    showTau(format);
}

void WebWindow::applyPendingRestart()
{
    if (m_sim.RSFlag)
        sliderMouseExit();
}

void WebWindow::showSteps()
{
    drawOrbitNote();
    m_MainGraph.UpdateScreen();
    showTau(tauPattern);
}

void WebWindow::steps(int count)
{
    applyPendingRestart();
    if (!m_session.step(count)) {
        services().Beep();
        return;
    }
    showSteps();
}

void WebWindow::PBOrbit_Action()
{
    applyPendingRestart();
    if (!m_session.stepOneOrbit()) {
        services().Beep();
        return;
    }
    showSteps();
}

void WebWindow::PBReset_Action()
{
    m_plot.clearPlot(m_MainGraph);
    m_session.start();
    m_plot.dropPointsKeepingStart();
    showSteps();
}

void WebWindow::PMInitR_Change(double r0)
{
    m_sim.r0 = r0;
    m_halfRange = OrbitPlot::halfRangeFor(r0);
    OrbitPlot::setHalfRange(m_MainGraph, m_halfRange);
    m_MainGraph.CantReturn();
    restart(tauPattern);
}

void WebWindow::PMTDiv_Change(Integer tdiv)
{
    m_sim.tdiv = tdiv;
    restart(tauPattern);
}

void WebWindow::SLOmVal_ValueChanged(int position)
{
    m_sim.OmFrac = ControlScales::omFracAt(position);
    m_omegaText = Str(m_sim.OmFrac);
    m_sim.startL.reset(); // the slider starts from the fraction
    m_sim.startE.reset();
    m_sim.RSFlag = true;
}

void WebWindow::SLAVal_ValueChanged(int position)
{
    m_sim.a = ControlScales::spinAt(position);
    m_spinText = Str(m_sim.a);
    m_sim.RSFlag = true;
}

// The flag is cleared before the restart, which may show a message.
void WebWindow::sliderMouseExit()
{
    if (!m_sim.RSFlag)
        return;
    m_sim.RSFlag = false;
    restart((std::string(tauPattern) + std::string(tauUnit)).c_str());
}

void WebWindow::CBGR_Action(bool checked)
{
    const OrbitStart before = m_sim.CurrentStart();
    if (checked) {
        m_sim.gr = 1;
        m_sim.startE = ConservedStart::sameMotion(before, m_sim.CurrentStart());
        restart(tauPattern);
        return;
    }
    // Newtonian gravity has no spin: a stays 0 until the slider moves again.
    m_sim.a = 0;
    m_sim.gr = 0;
    // A start by L and E keeps its motion at r0; E's meaning changes with the gravity.
    m_sim.startE = ConservedStart::sameMotion(before, m_sim.CurrentStart());
    m_spinText = "0";
    restart(scientificTau);
}

void WebWindow::stopRun() { m_session.stop(); }

void WebWindow::PBGo_Action()
{
    applyPendingRestart();
    if (m_sim.bad) {
        services().Beep();
        return;
    }
    if (m_session.running())
        stopRun();
    else
        m_session.go();
}

void WebWindow::TMCont_Action()
{
    if (!m_session.running())
        return; // a tick already on its way when the run stopped
    if (!m_session.tick()) {
        services().Beep();
        stopRun();
        return;
    }
    showSteps();
}

bool WebWindow::Event_KeyDown(const std::string& key)
{
    const bool nudging = key.size() == 1 && key.front() >= ArrowKey::Left && key.front() <= ArrowKey::Down
                         && m_MainGraph.HasSelectedTitle();
    m_MainGraph.HandleNudge(key);
    return nudging;
}

void WebWindow::launchAt(const OrbitStart& start)
{
    clearTrajectory();
    applyStart(start, {});
}

void WebWindow::applyStart(const OrbitStart& start, const std::string& note)
{
    OrbitStart applied = start;
    applied.spin = start.newton ? 0 : start.spin;
    m_omegaText = start.L ? "L " + Str(*start.L) : Str(start.omFrac);
    m_spinText = start.newton ? "0" : applied.spin == 0 ? ControlScales::noSpinLabel : Str(applied.spin);
    m_sim.SetStart(applied);
    m_sim.RSFlag = false; // a slider's pending restart is overtaken by this one
    m_MainGraph.CantReturn();
    m_halfRange = OrbitPlot::halfRangeFor(start.r0);
    OrbitPlot::setHalfRange(m_MainGraph, m_halfRange);
    restart(tauPattern, note);
}

bool WebWindow::setRunSpeed(int stepsPerTick) { return m_session.speed().setStepsPerTick(stepsPerTick); }

bool WebWindow::setNudgeSize(double size)
{
    if (!Nudging::validFraction(size) || size < 0)
        return false;
    m_nudgeSize = size;
    return true;
}

void WebWindow::keepForComparison()
{
    if (!m_plot.keepForComparison(m_MainGraph))
        services().Beep(); // nothing stored since the last Reset
}

// The page's side (orbit3d.js) opens its window, fills the form and begins the start there.
EM_JS(void, quillon_open_orbit3d,
      (int byShape, double a, double p, double e, double x, double r0, double omFrac, double inclination,
       const char* note),
      {
          Module.openOrbit3D({
              byShape : byShape != 0,
              a : a,
              p : p,
              e : e,
              x : x,
              r0 : r0,
              omFrac : omFrac,
              inclination : inclination,
              note : UTF8ToString(note)
          });
      });

void WebWindow::applyInclinedStart(const Orbit3DRun::Start& start, const std::string& note)
{
    quillon_open_orbit3d(start.byShape, start.a, start.p, start.e, start.x, start.r0, start.omFrac,
                         start.inclinationDeg, note.c_str());
}

bool WebWindow::keepNewtonianTwin()
{
    if (m_plot.keepNewtonianTwin(m_MainGraph))
        return true;
    services().Beep(); // no orbit to be the twin of, or no room for its points
    return false;
}

bool WebWindow::nudge(int direction)
{
    applyPendingRestart();
    if (m_sim.bad || !m_session.record().hasOrbit()) {
        services().Beep(); // no particle on its way to push
        return false;
    }
    const Nudging::Outcome outcome = m_session.nudge(direction < 0 ? -m_nudgeSize : m_nudgeSize);
    if (!outcome.ok()) {
        services().MsgBox(nudgeRefusalText(outcome.refusal, m_sim.rn));
        return false;
    }
    showSteps(); // the legend's "now" line names the nudge
    return true;
}

// --- Out ---------------------------------------------------------------------------------------------

std::string WebWindow::trajectoryCsv() const
{
    // The desktop's first choice: the latest run alone, which is every run when there is one.
    const std::vector<TrajectoryCsv::RunSpan>& spans = m_session.record().spans();
    const std::vector<TrajectoryCsv::RunSpan> latest(spans.empty() ? spans.end() : spans.end() - 1,
                                                     spans.end());
    std::string text;
    TrajectoryCsv::write(latest, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}
