#include "io/Lesson.h"
#include "gui/Canvas.h"
#include <QWidget>
#include "sim/Point.h"
