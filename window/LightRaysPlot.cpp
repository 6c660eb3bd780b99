#include "window/LightRaysPlot.h"

#include "gui/GraphWidget.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <algorithm>

LightRaysPlot::LightRaysPlot(QWidget* parent, double a)
    : m_graph(new GraphWidget(parent, this)),
      m_a(std::clamp(a, 0.0, 1.0)),
      m_fan(LightPlot::traceFan(m_a, m_count))
{
    m_graph->setObjectName(QStringLiteral("LightRaysGraph"));
}

LightRaysPlot::~LightRaysPlot()
{
    if (m_graph->GPict)
        m_graph->Event_Close();
    m_graph->setHost(nullptr);
}

void LightRaysPlot::open() { m_graph->Event_Open(); }

void LightRaysPlot::setSpin(double a)
{
    m_a = std::clamp(a, 0.0, 1.0);
    m_fan = LightPlot::traceFan(m_a, m_count);
    if (m_launched)
        m_launched->ray = LightRay::traceRay(m_a, m_launched->b, LightRay::farSource);
    redraw();
    if (m_launched && launchedChanged)
        launchedChanged();
}

void LightRaysPlot::setRayCount(int count)
{
    m_count = std::clamp(count, LightPlot::minRayCount, LightPlot::maxRayCount);
    m_fan = LightPlot::traceFan(m_a, m_count);
    redraw();
}

void LightRaysPlot::launch(double b)
{
    m_launched = Launched{b, LightRay::traceRay(m_a, b, LightRay::farSource)};
    redraw();
    if (launchedChanged)
        launchedChanged();
}

void LightRaysPlot::redraw()
{
    if (m_graph->GPict)
        m_graph->ReDrawAll();
}

void LightRaysPlot::Open(Graph& graph)
{
    LightPlot::configure(graph);
    graph.DefineGraph();
}

void LightRaysPlot::DrawContent(Graph& graph)
{
    LightPlot::drawScene(graph, {m_a, m_fan, m_launched ? &m_launched->ray : nullptr});
}

// A click inside the frame sends a ray in at that height: y = −b. Elsewhere the plot handles
// it, selecting a title.
void LightRaysPlot::Click(Graph& graph, Integer what, Integer axis, Integer, Integer y)
{
    if (what == HitKind::PlotArea)
        launch(-graph.YC->CToVal(y));
    else
        graph.HandleClick(what, axis);
}

// The second click of a quick pair is a click like the first.
void LightRaysPlot::DoublClick(Graph& graph, Integer what, Integer axis, Integer x, Integer y)
{
    Click(graph, what, axis, x, y);
}

void LightRaysPlot::DragSelect(Graph& graph, Integer x1, Integer y1, Integer x2, Integer y2)
{
    graph.DoZoomToSel(x1, y1, x2, y2);
}
