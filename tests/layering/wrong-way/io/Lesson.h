#include "sim/OrbitStart.h"
#include "gui/Canvas.h"
#include <QJsonDocument>
#include <string>
