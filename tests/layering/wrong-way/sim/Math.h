#include <QString>
#include "compat/Chars.h"
#include "sim/Point.h"
