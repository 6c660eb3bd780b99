#include "plot/Axis.h"
#include "sim/Math.h"
#include "gui/Painting.h"
#include <QPainter>
