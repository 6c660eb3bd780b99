// The page's window as the module's functions, for web/page/quillon.js: one window per page.
// The controls call the handlers and then read back what the controls show; the canvas takes
// the view's pixels when a repaint is pending.

#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "plot/Graph.h"
#include "session/ControlScales.h"
#include "session/KeptOrbits.h"
#include "session/Lessons.h"
#include "sim/ConservedStart.h"
#include "web/app/PageAddress.h"
#include "web/app/PageState.h"
#include "web/app/WebServices.h"
#include "web/app/WebWindow.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

WebServices* pageServices = nullptr;
std::unique_ptr<WebWindow> window;
std::string text;                 // the last text handed out
std::vector<std::uint32_t> image; // the last plot image handed out

} // namespace

WebWindow& pageWindow() { return *window; }

std::optional<PagePlot> pagePlot(int which)
{
    if (which == 0 && window)
        return PagePlot{window->MainGraph(), window->view()};
    switch (which) {
    case 1: return lightRaysPlot();
    case 2: return potentialPlot();
    case 3: return clocksPlot();
    case 4:
    case 5:
    case 6: return orbit3DPlot(which - 4);
    default: return std::nullopt;
    }
}

const char* handOut(std::string value)
{
    text = std::move(value);
    return text.c_str();
}

extern "C" {

// Opens the window at the canvas's size and device ratio, then applies what the address (its
// query without '?') asks for, as the desktop applies its command line; a bad address shows the
// command line's message and leaves the window's own start. The steps asked for are taken as
// one press of a steps button would take them, then the run starts if asked.
EMSCRIPTEN_KEEPALIVE void q_open(int width, int height, double ratio, const char* query)
{
    auto installed = std::make_unique<WebServices>();
    pageServices = installed.get();
    InstallServices(std::move(installed));
    window = std::make_unique<WebWindow>();
    window->open(width, height, ratio);
    const Result<PageStart> asked = parseAddress(query, int(builtInExamples().starts.size()));
    if (!asked.ok()) {
        services().MsgBox(asked.message());
        return;
    }
    const PageStart& page = asked.value();
    if (page.example)
        runExample(*page.example - 1);
    if (page.start)
        window->launchAt(*page.start);
    if (page.overlays)
        window->setOverlays(*page.overlays);
    if (page.run.speed)
        window->setRunSpeed(*page.run.speed);
    if (page.steps > 0)
        window->steps(int(page.steps));
    if (page.run.run)
        window->PBGo_Action();
}

EMSCRIPTEN_KEEPALIVE void q_resized(int width, int height, double ratio)
{
    window->resized(width, height, ratio);
}

// --- The controls' handlers ---------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE void q_gr(int checked) { window->CBGR_Action(checked != 0); }
EMSCRIPTEN_KEEPALIVE void q_steps(int count) { window->steps(count); }
EMSCRIPTEN_KEEPALIVE void q_orbit() { window->PBOrbit_Action(); }
EMSCRIPTEN_KEEPALIVE void q_go() { window->PBGo_Action(); }
EMSCRIPTEN_KEEPALIVE void q_tick() { window->TMCont_Action(); }
EMSCRIPTEN_KEEPALIVE void q_reset() { window->PBReset_Action(); }
EMSCRIPTEN_KEEPALIVE void q_radius(double r0) { window->PMInitR_Change(r0); }
EMSCRIPTEN_KEEPALIVE void q_tdiv(double tdiv) { window->PMTDiv_Change(Integer(tdiv)); }
EMSCRIPTEN_KEEPALIVE void q_omega(int position) { window->SLOmVal_ValueChanged(position); }
EMSCRIPTEN_KEEPALIVE void q_spin(int position) { window->SLAVal_ValueChanged(position); }
EMSCRIPTEN_KEEPALIVE void q_slider_released() { window->sliderMouseExit(); }
EMSCRIPTEN_KEEPALIVE int q_speed(int stepsPerTick) { return window->setRunSpeed(stepsPerTick); }

// --- The plot's pointer and keys, in CSS pixels of the canvas -------------------------------------

EMSCRIPTEN_KEEPALIVE void q_modifiers(int shift, int alt)
{
    pageServices->setModifiers(shift != 0, alt != 0);
}

// The plots are numbered as pagePlot numbers them; a plot that is not open takes nothing.
EMSCRIPTEN_KEEPALIVE int q_mouse_down(int plot, double x, double y)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    if (!at || !at->graph.isOpen())
        return 0;
    const double scale = at->graph.plotScale();
    return at->graph.Event_MouseDown(Integer(x / scale), Integer(y / scale));
}

EMSCRIPTEN_KEEPALIVE void q_mouse_drag(int plot, double x, double y)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    if (at && at->graph.isOpen() && at->graph.selection())
        at->graph.Event_MouseDrag(Integer(x / at->graph.plotScale()), Integer(y / at->graph.plotScale()));
}

EMSCRIPTEN_KEEPALIVE void q_mouse_up(int plot, double x, double y)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    if (at && at->graph.isOpen() && at->graph.selection())
        at->graph.Event_MouseUp(Integer(x / at->graph.plotScale()), Integer(y / at->graph.plotScale()));
}

// A key with the plot focused: + = - 0; true when the plot took it.
EMSCRIPTEN_KEEPALIVE int q_plot_key(int plot, int key)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at && at->graph.isOpen() && at->graph.Event_KeyDown(char(key));
}

// A key anywhere in the page, as its text (the arrows as ArrowKey codes); true when the plot took it.
EMSCRIPTEN_KEEPALIVE int q_window_key(const char* key) { return window->Event_KeyDown(key); }

// --- What the page shows ------------------------------------------------------------------------

// 0 the elapsed proper time, 1 the angular speed's value, 2 the spin's value, 3 Str(r0), 4 tdiv,
// 5 the latest run in words, as a printed plot's caption names it.
EMSCRIPTEN_KEEPALIVE const char* q_text(int which)
{
    switch (which) {
    case 0: return window->tauText().c_str();
    case 1: return window->omegaText().c_str();
    case 2: return window->spinText().c_str();
    case 3: return handOut(Str(window->sim().r0));
    case 5: return handOut(describeRun(window->session().record().runStart(), window->sim().tau));
    default: return handOut(std::to_string(window->sim().tdiv));
    }
}

// 0 running, 1 GR on, 2 the start's r0, 3 its tdiv, 4 the ω slider's position, 5 the spin
// slider's, 6 the rows stored, 7 zoomed (a click returns), 8 steps a tick, 9 the spin, 10 the
// angular-speed fraction, 11 and 12 a start's L and E (NaN where it gave none).
EMSCRIPTEN_KEEPALIVE double q_state(int which)
{
    const Math& sim = window->sim();
    switch (which) {
    case 0: return window->running();
    case 1: return sim.gr != 0;
    case 2: return sim.r0;
    case 3: return double(sim.tdiv);
    case 4: return ControlScales::omFracPosition(ConservedStart::shownFraction(sim.CurrentStart()));
    case 5: return ControlScales::spinPosition(sim.a);
    case 6: return double(window->session().points().size());
    case 7: return window->MainGraph().canReturn();
    case 9: return sim.a;
    case 10: return sim.OmFrac;
    case 11: return sim.CurrentStart().L.value_or(std::nan(""));
    case 12: return sim.CurrentStart().E.value_or(std::nan(""));
    default: return window->session().speed().stepsPerTick();
    }
}

// The plot's frame in picture pixels: 0 left, 1 top, 2 right, 3 bottom.
EMSCRIPTEN_KEEPALIVE double q_frame(int which)
{
    const Graph& graph = window->MainGraph();
    const Integer edges[] = {graph.GLeft(), graph.GTop(), graph.GRight(), graph.GBot()};
    return double(edges[which & 3]);
}

EMSCRIPTEN_KEEPALIVE int q_paint_pending(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at && at->view.paintPending();
}
// The plot's pixels (q_device_width x q_device_height, RGBA) once q_paint_pending said so.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* q_paint(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at ? at->view.paint(at->graph).data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int q_device_width(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at ? int(at->view.deviceWidth()) : 0;
}
EMSCRIPTEN_KEEPALIVE int q_device_height(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at ? int(at->view.deviceHeight()) : 0;
}
// A full redraw of the main plot, as a resize that keeps the size makes one.
EMSCRIPTEN_KEEPALIVE void q_redraw() { window->MainGraph().ReDrawAll(); }

// The whole plot at its size (q_image_width x q_image_height, RGBA), as Save Plot Image draws it.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* q_image(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    image = at ? wholePicture(at->graph) : std::vector<std::uint32_t>{};
    return image.data();
}
EMSCRIPTEN_KEEPALIVE int q_image_width(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at ? int(at->graph.FWidth) : 0;
}
EMSCRIPTEN_KEEPALIVE int q_image_height(int plot)
{
    const std::optional<PagePlot> at = pagePlot(plot);
    return at ? int(at->graph.FHeight) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* q_csv() { return handOut(window->trajectoryCsv()); }

} // extern "C"
