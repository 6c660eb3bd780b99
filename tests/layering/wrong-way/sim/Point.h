#include "window/MainWndo.h"
#include "io/Lesson.h"
