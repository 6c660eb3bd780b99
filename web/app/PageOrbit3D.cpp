// The page's 3-D Orbit window as the module's functions, for web/page/orbit3d.js: the session's
// inclined run, seen by the session's three views (plots 4, 5 and 6: the 3-D view, the top and
// the side), each on its canvas, with the window's camera, tail and readouts. The pointer and
// the pixels go through the plot-numbered functions of PageApi.cpp; a drag on the 3-D view turns
// it instead (q_3d_turn).

#include "graphics/Text.h"
#include "orbitplot/OrbitView3D.h"
#include "plot/Graph.h"
#include "session/Orbit3DRun.h"
#include "session/Orbit3DView.h"
#include "web/app/CanvasView.h"
#include "web/app/PageState.h"

#include <emscripten/emscripten.h>

#include <array>
#include <memory>
#include <string>

namespace {

using OrbitView3D::Kind;

struct Orbit3DWindow {
    Orbit3DRun run;
    OrbitView3D::Camera camera = OrbitView3D::defaultView;
    std::array<CanvasPlot<Orbit3DView>, 3> views{CanvasPlot<Orbit3DView>(run, camera, Kind::ThreeD),
                                                 CanvasPlot<Orbit3DView>(run, camera, Kind::Top),
                                                 CanvasPlot<Orbit3DView>(run, camera, Kind::Side)};

    void redraw()
    {
        for (CanvasPlot<Orbit3DView>& view : views)
            if (view.graph.isOpen())
                view.graph.ReDrawAll();
    }
};

std::unique_ptr<Orbit3DWindow> orbit3D;

} // namespace

std::optional<PagePlot> orbit3DPlot(int view)
{
    if (!orbit3D || view < 0 || view > 2)
        return std::nullopt;
    CanvasPlot<Orbit3DView>& plot = orbit3D->views[std::size_t(view)];
    return PagePlot{plot.graph, plot.view};
}

extern "C" {

// Opens the window's three views at their canvases' sizes (the 3-D view's, then the top and side
// views' each) and the screen's density; a second call shows the one already open.
EMSCRIPTEN_KEEPALIVE void q_3d_open(int side3D, int sideViews, double ratio)
{
    if (orbit3D)
        return;
    orbit3D = std::make_unique<Orbit3DWindow>();
    for (std::size_t i = 0; i < orbit3D->views.size(); ++i) {
        const int side = i == 0 ? side3D : sideViews;
        orbit3D->views[i].open(side, side, ratio);
    }
}

// Begins the orbit the form describes, by its shape (p, e, x) or by a tilted start (r0, the
// angular-speed fraction, the tilt in degrees), round a hole of spin a: "" when it began, else
// why not, and the orbit before stays.
EMSCRIPTEN_KEEPALIVE const char* q_3d_begin(int byShape, double a, double p, double e, double x, double r0,
                                            double omFrac, double inclination)
{
    if (!orbit3D)
        return handOut({});
    const Result<void> begun = orbit3D->run.begin({byShape != 0, a, p, e, x, r0, omFrac, inclination});
    if (!begun.ok())
        return handOut(begun.message());
    for (CanvasPlot<Orbit3DView>& view : orbit3D->views) {
        OrbitView3D::setHalfRange(view.graph, halfRangeOf(orbit3D->run));
        view.graph.CantReturn();
    }
    orbit3D->redraw();
    return handOut({});
}

// Steps on; a full trajectory says so, as the desktop window does.
EMSCRIPTEN_KEEPALIVE const char* q_3d_steps(int steps)
{
    if (!orbit3D || !orbit3D->run.running())
        return handOut({});
    orbit3D->run.step(steps);
    orbit3D->redraw();
    if (orbit3D->run.full())
        return handOut(
            fillIn(translate("Orbit3DWindow", "The trajectory is full (%1 points): start again to go on."),
                   {std::to_string(Orbit3DRun::maxPoints)}));
    return handOut({});
}

// The camera turned by the degrees given (a drag, the arrow keys); the 3-D view follows.
EMSCRIPTEN_KEEPALIVE void q_3d_turn(double dAzimuth, double dElevation)
{
    if (!orbit3D)
        return;
    const OrbitView3D::Camera turned = OrbitView3D::turned(orbit3D->camera, dAzimuth, dElevation);
    if (turned == orbit3D->camera)
        return;
    orbit3D->camera = turned;
    orbit3D->views[0].graph.ReDrawAll();
}

// The wheel's zoom of the 3-D view about its centre.
EMSCRIPTEN_KEEPALIVE void q_3d_zoom(double factor)
{
    if (orbit3D)
        orbit3D->views[0].graph.ZoomAboutCentre(factor);
}

// Reset View: the camera and the zoom the window opened with.
EMSCRIPTEN_KEEPALIVE void q_3d_reset_view()
{
    if (!orbit3D)
        return;
    orbit3D->camera = OrbitView3D::defaultView;
    Graph& graph = orbit3D->views[0].graph;
    if (graph.canReturn())
        graph.RetFromZoom();
    else
        graph.ReDrawAll();
}

EMSCRIPTEN_KEEPALIVE void q_3d_tail(int shown)
{
    if (!orbit3D)
        return;
    for (CanvasPlot<Orbit3DView>& view : orbit3D->views)
        view.host.setTail(shown != 0);
    orbit3D->redraw();
}

// 0 running, 1 full, 2 the steps made, 3 the camera's azimuth, 4 its elevation, 5 points.
EMSCRIPTEN_KEEPALIVE double q_3d_state(int which)
{
    if (!orbit3D)
        return 0;
    switch (which) {
    case 0: return orbit3D->run.running();
    case 1: return orbit3D->run.full();
    case 2: return double(orbit3D->run.steps());
    case 3: return orbit3D->camera.azimuth;
    case 4: return orbit3D->camera.elevation;
    default: return double(orbit3D->run.points().size());
    }
}

// The readouts, a line each.
EMSCRIPTEN_KEEPALIVE const char* q_3d_readouts()
{
    std::string lines;
    if (orbit3D)
        for (const std::string& line : orbit3DReadouts(orbit3D->run))
            lines += (lines.empty() ? "" : "\n") + line;
    return handOut(lines);
}

} // extern "C"
