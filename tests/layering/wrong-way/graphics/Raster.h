#include "graphics/Types.h"
#include <QImage>
#include "plot/Axis.h"
