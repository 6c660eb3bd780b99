#include "window/AccessibleReadouts.h"

#include "gui/GraphWidget.h"
#include "plot/Graph.h"
#include "window/MainWndo.h"

#include <QAccessibleWidget>

namespace {

// The orbit plot's description is made when a screen reader asks, not on every step. Any other
// plot keeps the description its owner set.
class PlotView : public QAccessibleWidget {
public:
    explicit PlotView(GraphWidget* plot) : QAccessibleWidget(plot, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* window = qobject_cast<const MainWndo*>(widget()->window());
        if (!window || window->MainGraph() != widget())
            return QAccessibleWidget::text(kind);
        switch (kind) {
        case QAccessible::Name: return MainWndo::tr("Orbit plot");
        case QAccessible::Description: return window->plotDescription();
        default: return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* plotFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GraphWidget"))
        return new PlotView(static_cast<GraphWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibleReadouts()
{
    static const bool installed = [] {
        QAccessible::installFactory(plotFactory);
        return true;
    }();
    (void)installed;
}
