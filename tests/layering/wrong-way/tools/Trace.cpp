#include "plot/Axis.h"
#include "sim/Math.h"
#include "orbitplot/Scene.h"
