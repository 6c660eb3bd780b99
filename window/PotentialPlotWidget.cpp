/*
 * Creates the graph widget that the base plot draws into, makes it reachable by keyboard and gives
 * it a description for screen readers. The text is put together from the current scene each time
 * the graph asks for it, and the destructor undoes the links between plot and graph.
 */
#include "window/PotentialPlotWidget.h"

#include "graphics/NumberFormat.h"
#include "gui/QtTypes.h"
#include "window/AccessibleReadouts.h"

#include <QCoreApplication>

PotentialPlotWidget::PotentialPlotWidget(QWidget* parent, int width, int height)
    : m_graph(new GraphWidget(parent, this))
{
    m_graph->setObjectName(QStringLiteral("PotentialGraph"));
    m_graph->setFixedSize(width, height);
    // Tab reaches it, and + - 0 zoom it, as on the orbit plot.
    m_graph->setFocusPolicy(Qt::StrongFocus);
    m_graph->setAccessibleName(
        QCoreApplication::translate("PotentialPlotWidget", "Effective potential plot"));
    m_graph->describe = [this] { return description(); };
    attach(m_graph);
}

QString PotentialPlotWidget::description() const
{
    const QString view = viewDescription(*m_graph);
    if (!scene())
        return QCoreApplication::translate("PotentialPlotWidget", "No orbit; %1").arg(view);
    // All the texts go into one arg call, so a percent sign and digit inside one of them is not
    // taken for a placeholder.
    const OrbitPhysics::Orbit& orbit = scene()->orbit;
    return QCoreApplication::translate(
               "PotentialPlotWidget", "Effective potential for L = %1, energy %2, the particle at r = %3; %4")
        .arg(toQt(Printed(orbit.L, 'g', 5)), toQt(Printed(OrbitPhysics::orbitEnergy(orbit), 'g', 7)),
             toQt(Printed(scene()->r, 'g', 5)), view);
}

PotentialPlotWidget::~PotentialPlotWidget()
{
    // The graph belongs to its parent widget and can outlive this object. The base lets go of it
    // first, an open graph is closed while it still has its host, and the host is cleared last.
    attach(nullptr);
    if (m_graph->GPict)
        m_graph->Event_Close();
    m_graph->setHost(nullptr);
}
