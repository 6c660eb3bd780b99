#include "window/MainWndo.h"
#include "gui/Canvas.h"
