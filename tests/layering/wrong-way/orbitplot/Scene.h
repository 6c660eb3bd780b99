#include "graphics/Types.h"
#include "sim/Point.h"
#include "window/KeptOrbits.h"
#include <QRect>
