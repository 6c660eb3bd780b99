#pragma once

#include "sim/OrbitModel.h"

// The models the integrator knows, one file each; orbitModel() names them.
namespace Models {

const OrbitModel& newton();
const OrbitModel& schwarzschild();
const OrbitModel& kerr();

// The acceleration of the models without spin, −1/r² + L²/r³ − 3·g·L²/r⁴: g = 1 adds
// Schwarzschild's term, g = 0 leaves Newton's. Newton keeps the term as an exact zero, so that
// both round alike, as they always have, even where r⁴ underflows and the zero becomes 0/0.
double sphericalAcceleration(double L, double g, double r);

} // namespace Models
