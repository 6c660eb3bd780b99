#include "gui/WidgetPainting.h"

#include "gui/PainterGraphics.h"

#include <QWidget>

namespace {
// A widget's painter whose units are scale of the widget's logical pixels.
class ScaledWidgetGraphics : public PainterGraphics {
public:
    ScaledWidgetGraphics(QWidget& widget, double scale) : PainterGraphics(&widget)
    {
        painter().scale(scale, scale);
    }
};
} // namespace

void PaintWidget(QWidget& widget, double scale, const std::function<void(Graphics&)>& paint)
{
    ScaledWidgetGraphics g(widget, scale);
    paint(g);
}
