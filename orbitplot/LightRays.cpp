#include "orbitplot/LightRays.h"

#include "plot/Axis.h"
#include "plot/Graph.h"

#include <algorithm>

LightRays::LightRays(double a) : m_a(std::clamp(a, 0.0, 1.0)), m_fan(LightPlot::traceFan(m_a, m_count)) {}

void LightRays::setSpin(double a)
{
    m_a = std::clamp(a, 0.0, 1.0);
    m_fan = LightPlot::traceFan(m_a, m_count);
    if (m_launched)
        m_launched->ray = LightRay::traceRay(m_a, m_launched->b, LightRay::farSource);
    redraw();
    if (m_launched && launchedChanged)
        launchedChanged();
}

void LightRays::setRayCount(int count)
{
    m_count = std::clamp(count, LightPlot::minRayCount, LightPlot::maxRayCount);
    m_fan = LightPlot::traceFan(m_a, m_count);
    redraw();
}

void LightRays::launch(double b)
{
    m_launched = Launched{b, LightRay::traceRay(m_a, b, LightRay::farSource)};
    redraw();
    if (launchedChanged)
        launchedChanged();
}

void LightRays::redraw()
{
    if (m_graph && m_graph->isOpen())
        m_graph->ReDrawAll();
}

void LightRays::Open(Graph& graph)
{
    LightPlot::configure(graph);
    graph.DefineGraph();
}

void LightRays::DrawContent(Graph& graph)
{
    LightPlot::drawScene(graph, {m_a, m_fan, m_launched ? &m_launched->ray : nullptr});
}

// A click inside the frame sends a ray in at that height: y = −b. Elsewhere the plot handles
// it, selecting a title.
void LightRays::Click(Graph& graph, Integer what, Integer axis, Integer, Integer y)
{
    if (what == HitKind::PlotArea)
        launch(-graph.YC->CToVal(y));
    else
        graph.HandleClick(what, axis);
}

// The second click of a quick pair is a click like the first.
void LightRays::DoublClick(Graph& graph, Integer what, Integer axis, Integer x, Integer y)
{
    Click(graph, what, axis, x, y);
}

void LightRays::DragSelect(Graph& graph, Integer x1, Integer y1, Integer x2, Integer y2)
{
    graph.DoZoomToSel(x1, y1, x2, y2);
}
