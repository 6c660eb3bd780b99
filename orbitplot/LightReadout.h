#pragma once

#include "sim/RayTrace.h"

#include <string>

// The Light Rays window's line about the ray a click launched, in the user's language (UTF-8):
// its impact parameter and sense, and either where it turned and how far it was bent (exact, and
// as traced) or that the hole took it.
std::string lightReadout(double a, double b, const LightRay::TracedRay& ray);
