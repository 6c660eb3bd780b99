#include <vector>
#include "sim/Point.h"
#include <QString>
