/*
 * Drives a Graph without a window by serving as both its host and its view, lending it the
 * caller's content for one drawing at a time.
 */
#include "gui/OffscreenPlot.h"

#include "gui/PixelPainting.h"

OffscreenPlot::OffscreenPlot(Integer width, Integer height, Draw configure)
    : m_width(width),
      m_height(height),
      m_configure(std::move(configure)),
      m_graph(this, this)
{
}

OffscreenPlot::~OffscreenPlot()
{
    if (m_graph.isOpen())
        m_graph.Event_Close();
}

PixelPainter OffscreenPlot::Painter() const { return PaintPixels; }

bool OffscreenPlot::open(double plotScale)
{
    m_graph.setPlotScale(plotScale);
    m_graph.Event_Open();
    return m_graph.isOpen() && !m_graph.UErr && m_graph.GWidth() > 0;
}

void OffscreenPlot::drawInto(Graphics& g, Draw content)
{
    m_content = std::move(content);
    m_graph.DrawWhole(g);
    // Dropped at once, so nothing the callback captured is used after this call.
    m_content = nullptr;
}

void OffscreenPlot::Open(Graph& graph)
{
    m_configure(graph);
    graph.DefineGraph();
}

void OffscreenPlot::DrawContent(Graph& graph)
{
    // Empty outside drawInto, when calling it would throw std::bad_function_call.
    if (m_content)
        m_content(graph);
}
