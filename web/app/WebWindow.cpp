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

// A picture's 0xffRRGGBB words as the canvas's R, G, B, A bytes in memory (little-endian words).
void toCanvasOrder(const PixelBuffer& from, std::vector<std::uint32_t>& to)
{
    to.resize(std::size_t(from.width()) * std::size_t(from.height()));
    auto out = to.begin();
    for (int y = 0; y < from.height(); ++y)
        out = std::transform(from.row(y), from.row(y) + from.width(), out, [](Pixel p) {
            return (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
        });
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
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    m_MainGraph.Event_Open();
    m_sim.SetDefaults();
    m_session.start();
}

void WebWindow::resized(Integer width, Integer height, double ratio)
{
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    m_MainGraph.HandleResize();
}

// --- Plot hosting ------------------------------------------------------------------------------

void WebWindow::Open(Graph& graph)
{
    OrbitPlot::configure(graph, m_halfRange);
    graph.DefineGraph();
}

OrbitScene WebWindow::scene() const
{
    const OrbitRecord& record = m_session.record();
    return {m_session.points(), record.runStarts(), m_overlays, centralBody(), currentNote(), {}, {}, {},
            record.nudgedAt()};
}

void WebWindow::DrawContent(Graph& graph)
{
    const OrbitScene drawn = scene();
    OrbitPlot::drawScene(graph, drawn, m_arrow, &m_dotMemory);
    m_drawnNote = drawn.note;
}

void WebWindow::drawLatestArrow() { OrbitPlot::drawLatestArrow(m_MainGraph, scene(), m_arrow); }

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

// The desktop style's dark shade round framed controls.
Color WebWindow::FrameColor() const { return RGB(160, 160, 160); }

PixelPainter WebWindow::Painter() const { return PaintCanvasText; }

const CentralBody& WebWindow::centralBody() const
{
    const Model model = modelOf(m_sim.gr, m_sim.a);
    if (model != m_body.model || m_sim.a != m_body.a)
        m_body = CentralBody(model, m_sim.a); // a new start: its radii, once
    return m_body;
}

std::string WebWindow::currentNote() const
{
    const OrbitRecord& record = m_session.record();
    return OrbitNote(runFacts(m_sim, record.hasOrbit() ? &record.observer() : nullptr));
}

// As the window: a failed orbit says why on the plot, and only a full redraw takes an earlier
// note off the picture.
bool WebWindow::drawOrbitNote()
{
    const std::string note = currentNote();
    if (note != m_drawnNote && !m_drawnNote.empty()) {
        m_MainGraph.ReDrawAll();
        return true;
    }
    OrbitOverlays::drawNudgeMarks(m_MainGraph, m_session.record().runNudgedAt());
    m_arrow.keepDrawnOver(m_MainGraph);
    drawLatestArrow();
    const bool drawn = drawCorner(note);
    m_arrow.keepDrawnOver(m_MainGraph);
    m_drawnNote = note;
    return drawn;
}

bool WebWindow::drawCorner(const std::string& note)
{
    DrawOrbitNote(m_MainGraph, note);
    return !note.empty();
}

// --- The session's view --------------------------------------------------------------------------

void WebWindow::DrawPoint(double x, double y)
{
    const Session::Trajectory& points = m_session.points();
    const std::size_t last = points.size() - 1;
    if (m_overlays.connectDots) {
        m_arrow.erase(m_MainGraph);
        if (last > 0 && !m_session.record().startsRun(last)) {
            const Point& previous = points[last - 1];
            OrbitOverlays::drawSegment(m_MainGraph, previous, points[last]);
            m_MainGraph.DrawPoint(previous.x(), previous.y());
        }
    }
    m_MainGraph.DrawPoint(x, y);
}

void WebWindow::UpdateScreen() { m_MainGraph.UpdateScreen(); }
void WebWindow::MsgBox(const std::string& text) { services().MsgBox(text); }
void WebWindow::Beep() { services().Beep(); }

// --- Simulation controls -------------------------------------------------------------------------

void WebWindow::showTau(const char* format) { m_tauText = tauThatFits(m_sim.tau, format); }

void WebWindow::clearPlot()
{
    m_MainGraph.DefineGraph();
    m_drawnNote.clear();
    OrbitOverlays::drawBody(m_MainGraph, m_overlays, centralBody());
}

void WebWindow::restart(const char* format)
{
    clearPlot();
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
    clearPlot();
    m_session.start();
    m_session.dropPointsKeepingStart();
    m_dotMemory.forget();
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
    const OrbitStart before = m_sim.GetStart();
    if (checked) {
        m_sim.gr = 1;
        m_sim.startE = ConservedStart::sameMotion(before, m_sim.GetStart());
        restart(tauPattern);
        return;
    }
    // Newtonian gravity has no spin: a stays 0 until the slider moves again.
    m_sim.a = 0;
    m_sim.gr = 0;
    // A start by L and E keeps its motion at r0; E's meaning changes with the gravity.
    m_sim.startE = ConservedStart::sameMotion(before, m_sim.GetStart());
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
    m_session.clearTrajectory();
    m_dotMemory.forget();
    OrbitStart applied = start;
    applied.spin = start.newton ? 0 : start.spin;
    m_omegaText = start.L ? "L " + Str(*start.L) : Str(start.omFrac);
    m_spinText = start.newton ? "0" : applied.spin == 0 ? ControlScales::noSpinLabel : Str(applied.spin);
    m_sim.SetStart(applied);
    m_sim.RSFlag = false;
    m_MainGraph.CantReturn();
    m_halfRange = OrbitPlot::halfRangeFor(start.r0);
    OrbitPlot::setHalfRange(m_MainGraph, m_halfRange);
    restart(tauPattern);
}

bool WebWindow::setRunSpeed(int stepsPerTick) { return m_session.speed().setStepsPerTick(stepsPerTick); }

// --- Pixels for the page ---------------------------------------------------------------------------

Integer WebWindow::deviceWidth() const { return DeviceEdge(m_width, m_ratio); }
Integer WebWindow::deviceHeight() const { return DeviceEdge(m_height, m_ratio); }

const std::vector<std::uint32_t>& WebWindow::paint()
{
    m_paintPending = false;
    Picture screen(m_width, m_height, m_ratio, PaintCanvasText);
    if (Graphics* g = screen.graphics())
        m_MainGraph.Event_Paint(*g);
    toCanvasOrder(screen.pixels(), m_screen);
    return m_screen;
}

std::vector<std::uint32_t> WebWindow::plotImage()
{
    Picture whole(m_MainGraph.FWidth, m_MainGraph.FHeight, 1, PaintCanvasText);
    std::vector<std::uint32_t> bytes;
    if (Graphics* g = whole.graphics()) {
        m_MainGraph.DrawWhole(*g);
        toCanvasOrder(whole.pixels(), bytes);
    }
    return bytes;
}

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
