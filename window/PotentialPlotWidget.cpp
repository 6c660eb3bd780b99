#include "window/PotentialPlotWidget.h"

PotentialPlotWidget::PotentialPlotWidget(QWidget* parent, int width, int height)
    : m_graph(new GraphWidget(parent, this))
{
    m_graph->setObjectName(QStringLiteral("PotentialGraph"));
    m_graph->setFixedSize(width, height);
    m_graph->setFocusPolicy(Qt::NoFocus);
    attach(m_graph);
}

PotentialPlotWidget::~PotentialPlotWidget()
{
    attach(nullptr);
    if (m_graph->GPict)
        m_graph->Event_Close();
    m_graph->setHost(nullptr);
}
