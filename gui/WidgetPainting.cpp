#include "gui/WidgetPainting.h"

#include "gui/PainterGraphics.h"

#include <QWidget>

void PaintWidget(QWidget& widget, const std::function<void(Graphics&)>& paint)
{
    PainterGraphics g(&widget);
    paint(g);
}
