// The page's Light Rays window as the module's functions, for web/page/lightrays.js: the core's
// LightRays hosting a graph on the window's canvas, its spin and number of rays, and the line
// about the ray a click launched. Its pointer, keys and pixels go through the plot-numbered
// functions of PageApi.cpp (plot 1).

#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "orbitplot/LightRays.h"
#include "orbitplot/LightReadout.h"
#include "plot/Graph.h"
#include "web/app/CanvasView.h"
#include "web/app/PageState.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace {

std::unique_ptr<CanvasPlot<LightRays>> light;

} // namespace

std::optional<PagePlot> lightRaysPlot()
{
    return light ? std::optional<PagePlot>(PagePlot{light->graph, light->view}) : std::nullopt;
}

extern "C" {

// Opens the window's plot at the canvas's size and density, its spin a (the main window's, as
// the desktop's opens); a second call shows the one already open.
EMSCRIPTEN_KEEPALIVE void q_light_open(int width, int height, double ratio, double a)
{
    if (light)
        return;
    light = std::make_unique<CanvasPlot<LightRays>>(a);
    light->open(width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE void q_light_resized(int width, int height, double ratio)
{
    if (light)
        light->resized(width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE void q_light_spin(double a)
{
    if (light)
        light->host.setSpin(a);
}

EMSCRIPTEN_KEEPALIVE void q_light_rays(int count)
{
    if (light)
        light->host.setRayCount(count);
}

// Undo Zoom: back from the last zoom; false when the plot shows its whole range already.
EMSCRIPTEN_KEEPALIVE int q_light_undo_zoom()
{
    if (!light || !light->graph.canReturn())
        return 0;
    light->graph.RetFromZoom();
    return 1;
}

// 0 the spin, 1 the number of rays, 2 zoomed, 3 a ray launched, 4 its impact parameter.
EMSCRIPTEN_KEEPALIVE double q_light_state(int which)
{
    if (!light)
        return 0;
    switch (which) {
    case 0: return light->host.spin();
    case 1: return light->host.rayCount();
    case 2: return light->graph.canReturn();
    case 3: return light->host.launched().has_value();
    default: return light->host.launched() ? light->host.launched()->b : 0;
    }
}

// The launched ray's line, "" before a click launched one; 1 the printed picture's caption.
EMSCRIPTEN_KEEPALIVE const char* q_light_text(int which)
{
    if (!light)
        return handOut({});
    if (which == 1)
        return handOut(fillIn(translate("LightRaysWindow", "Light rays past a hole of spin a = %1"),
                              {Str(light->host.spin())}));
    const auto& launched = light->host.launched();
    return handOut(launched ? lightReadout(light->host.spin(), launched->b, launched->ray) : std::string());
}

} // extern "C"
