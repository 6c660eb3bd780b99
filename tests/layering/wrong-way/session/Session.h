#include "sim/Math.h"
#include "io/Lesson.h"
#include "window/MainWndo.h"
#include <QTimer>
