#pragma once

#include "sim/OrbitPhysics.h"

#include <optional>

// The exact proper time a plunge takes from its start to the outer horizon, beside the run's
// measured crossing (RunFacts::horizonTau), as the exact periapsis advance stands beside the
// measured one. Units as in Math.h (G = M = c = 1), u = 1/r.
//
// A start at rest (v0 = 0) at r0 = 1/u0 is a root of the radial function (OrbitPhysics.h),
//   (dr/dτ)² = 2·(C − V(u)),   V(u) = −u + B·u²/2 − K·u³,   C = V(u0),
// and C − V(u) = (u − u0)·G(u) with G(u) = 1 − B·(u0 + u)/2 + K·(u0² + u0·u + u²), so that
// nothing cancels near the start. With r = r0 − w² (u − u0 = w²/(r·r0)), dr = −2w·dw and
//   τ = ∫₀^√(r0 − r₊) √(2·r·r0 / G(u)) dw,
// whose integrand is smooth on the closed range: the start's square-root singularity is gone.
// A radial fall in Schwarzschild (B = K = 0, G = 1) gives the cycloid's closed form
//   τ(r) = √(r0³/8)·(η + sin η),   r = r0·(1 + cos η)/2,
// to the horizon r₊ = 2 at cos η = 4/r0 − 1, and to the centre (η = π) π/2 · r0^{3/2}/√2.
namespace FallTime {

// The proper time from r0 to the outer horizon of a start at rest that plunges (RadialMotion's
// Plunging class) in the Schwarzschild or Kerr model; none for any other start, which either
// never reaches the horizon or (nudged, v0 ≠ 0) is not at rest where its run began.
std::optional<double> toHorizon(const OrbitPhysics::Orbit& orbit);

} // namespace FallTime
