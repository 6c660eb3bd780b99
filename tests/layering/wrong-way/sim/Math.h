#include <QString>
#include "sim/Point.h"
