#include "plot/Axis.h"
