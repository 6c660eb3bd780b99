#include "orbitplot/Scene.h"
