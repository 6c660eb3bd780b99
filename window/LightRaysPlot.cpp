/*
 * Joins the light rays to a graph widget, which can outlive them and so loses its host last.
 */
#include "window/LightRaysPlot.h"

LightRaysPlot::LightRaysPlot(QWidget* parent, double a) : LightRays(a), m_graph(new GraphWidget(parent, this))
{
    m_graph->setObjectName(QStringLiteral("LightRaysGraph"));
    attach(m_graph);
}

LightRaysPlot::~LightRaysPlot()
{
    attach(nullptr);
    if (m_graph->GPict)
        m_graph->Event_Close();
    m_graph->setHost(nullptr);
}
