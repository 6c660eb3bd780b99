#include "plot/Axis.h"
#include "sim/Math.h"
