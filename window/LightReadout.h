#pragma once

#include "sim/RayTrace.h"

#include <QString>

// The Light Rays window's line about the ray a click launched: its impact parameter and sense,
// and either where it turned and how far it was bent (exact, and as traced) or that the hole
// took it.
QString lightReadout(double a, double b, const LightRay::TracedRay& ray);
