#pragma once

#include "sim/InclinedOrbit.h"

#include <cstdint>
#include <string>
#include <string_view>

// The CSV of an orbit off the equatorial plane (InclinedOrbit.h), as the trace tool and the 3-D
// Orbit window's Export Trajectory write it: one row a step of Mino time, the start first
// (step 0), with
//   step, lambda (Mino time), tau (proper time), t (the far observer's time),
//   r, theta, phi (Boyer–Lindquist), x, y, z (the picture's: r·sin θ·cos φ, r·sin θ·sin φ, r·cos θ),
// numbers in the shortest form that reads back to the same double (TrajectoryCsv.h).
namespace InclinedCsv {

inline constexpr std::string_view header = "step,lambda,tau,t,r,theta,phi,x,y,z\n";

void appendRow(std::string& out, std::int64_t step, const InclinedOrbit::State& state);

} // namespace InclinedCsv
