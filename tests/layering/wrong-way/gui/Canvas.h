#include "plot/Axis.h"
#include "window/MainWndo.h"
