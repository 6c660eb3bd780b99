#include "orbitplot/Scene.h"
#include <QWidget>
