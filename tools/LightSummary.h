#pragma once

#include "sim/RayTrace.h"

#include <iosfwd>

// Writes one JSON object about the ray of impact parameter b past a hole of spin a, traced as
// ray, its keys in this order:
//   captured                 true when b lies between the two thresholds
//   r_min                    the exact closest approach, null when captured
//   deflection_exact_deg     the exact bending, null when captured
//   deflection_measured_deg  the traced ray's turn from start to end, null unless it escaped
//   critical_b               {"prograde": b_c > 0, "retrograde": b_c < 0}
//   ended                    "escaped", "crossed the horizon" or "step limit"
// Numbers are the shortest text that reads back to the same double; one that is not finite is
// written null.
void writeLightSummary(std::ostream& out, double a, double b, const LightRay::TracedRay& ray);
