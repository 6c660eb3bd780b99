#pragma once

#include "graphics/Graphics.h"

#include <functional>

class QWidget;

// Paints a widget, during its paint event, through a Graphics: the way for code above gui/ to
// draw on the screen without seeing Qt's painter. Coordinates are the widget's logical pixels
// multiplied by scale.
void PaintWidget(QWidget& widget, double scale, const std::function<void(Graphics&)>& paint);
