#include "window/AccessibleReadouts.h"

#include "graphics/NumberFormat.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "window/MainWndo.h"

#include "session/ControlScales.h"

#include <QAccessibleWidget>
#include <QSlider>
#include <cmath>

namespace {

// The orbit plot's description is made when a screen reader asks, not on every step; so is that
// of a plot whose owner gave it a describe(). Any other plot keeps the description its owner set.
class PlotView : public QAccessibleWidget {
public:
    explicit PlotView(GraphWidget* plot) : QAccessibleWidget(plot, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto* plot = static_cast<const GraphWidget*>(widget());
        if (kind == QAccessible::Description && plot->describe)
            return plot->describe();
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

// The main window's ω and spin sliders as the numbers they stand for: a screen reader hears the
// value the label beside the slider shows (−1 … +1, 0 … 1), not the slider's 0 … 200 steps, and
// setting a value through it moves the slider to that number. The interface is made while the
// window builds its sliders (at their first value), before it holds them: which slider it is, and
// so its scale, is looked up when asked.
class ScaledSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScaledSlider(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(valueAt(slider()->value()), 'f', 2);
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return valueAt(slider()->value()); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(positionOf(value.toDouble())); }
    QVariant maximumValue() const override { return valueAt(slider()->maximum()); }
    QVariant minimumValue() const override { return valueAt(slider()->minimum()); }
    QVariant minimumStepSize() const override { return isScaled() ? 1 / ControlScales::stepsPerUnit : 1; }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
    const MainWndo* mainWindow() const { return qobject_cast<const MainWndo*>(widget()->window()); }
    bool isOmega() const { return mainWindow() && mainWindow()->SLOmVal() == slider(); }
    bool isSpin() const { return mainWindow() && mainWindow()->SLAVal() == slider(); }
    bool isScaled() const { return isOmega() || isSpin(); }
    double valueAt(int position) const
    {
        return isOmega()  ? ControlScales::omFracAt(position)
               : isSpin() ? ControlScales::spinAt(position)
                          : position;
    }
    int positionOf(double value) const
    {
        return isOmega()  ? ControlScales::omFracPosition(value)
               : isSpin() ? ControlScales::spinPosition(value)
                          : static_cast<int>(std::lround(value));
    }
};

QAccessibleInterface* plotFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("GraphWidget"))
        return new PlotView(static_cast<GraphWidget*>(object));
    if (className == QLatin1String("QSlider")) {
        auto* slider = static_cast<QSlider*>(object);
        if (qobject_cast<const MainWndo*>(slider->window()))
            return new ScaledSlider(slider);
    }
    return nullptr;
}

} // namespace

QString viewDescription(const Graph& graph)
{
    const Axis* x = graph.XC;
    const Axis* y = graph.YC;
    if (!x || !y)
        return {};
    const QString view =
        MainWndo::tr("x from %1 to %2, y from %3 to %4")
            .arg(toQt(Str(x->VMin)), toQt(Str(x->VMax)), toQt(Str(y->VMin)), toQt(Str(y->VMax)));
    return view + QStringLiteral(", ")
           + (graph.canReturn() ? MainWndo::tr("zoomed in") : MainWndo::tr("not zoomed"));
}

void installAccessibleReadouts()
{
    static const bool installed = [] {
        QAccessible::installFactory(plotFactory);
        return true;
    }();
    (void)installed;
}
