#pragma once

#include "sim/InclinedKerr.h"

// The three frequencies of an inclined bound orbit and what they make of it: the periapsis
// advance and the precession of the orbit's node. Units as in Math.h; the motion as in
// MinoMotion.h.
//
// In Mino time r and z are periodic each on its own: the radial period Λ_r = ∫₀^2π dχ/χ̇ and the
// polar one Λ_θ = ∫₀^2π dψ/ψ̇, with the Mino frequencies Υ_r = 2π/Λ_r, Υ_θ = 2π/Λ_θ. t and φ
// grow on average at
//   Γ   = ⟨T_r⟩_r + ⟨T_θ⟩_θ,     Υ_φ = ⟨Φ_r⟩_r + ⟨Φ_θ⟩_θ,
// ⟨⟩_r the mean over a radial period in λ (weight 1/χ̇ in χ), ⟨⟩_θ over a polar one (1/ψ̇ in ψ),
// and a far observer sees the frequencies in coordinate time (Schmidt 2002; Drasco & Hughes 2004)
//   Ω_r = Υ_r/Γ,   Ω_θ = Υ_θ/Γ,   Ω_φ = Υ_φ/Γ.
//
// The means are trapezoid sums in χ and ψ: their integrands are smooth and periodic, where the
// sums converge faster than any power of the spacing, halved until they agree to rounding (near
// the separatrix, where 1/χ̇ peaks at the periapsis, it takes more points). Φ_θ's peak at the
// poles on a nearly polar orbit is taken out exactly: with z₋ = 1 − x² and ψ̇ = ℓ at z² = 1,
//   ∫₀^2π Φ_θ/ψ̇ dψ = 2π·sgn(x) + L·∫₀^2π (1/ψ̇ − 1/ℓ)/(1 − z²) dψ,
//   (1/ψ̇ − 1/ℓ)/(1 − z²) = −β/(ψ̇·ℓ·(ℓ + ψ̇)),
// a smooth integrand that vanishes at a = 0, where Υ_φ = sgn(x)·Υ_θ.
//
// Conventions: Ω_r, Ω_θ > 0; Ω_φ has the sign of L (of x), and on a polar orbit it is the frame
// dragging alone (MinoMotion.h follows φ continuously over the poles). The advances are per
// period of their own motion and count in the direction of the orbit's motion; the node's
// precession counts in the +φ direction, the sense of the spin, for prograde and retrograde
// orbits alike:
//   periapsis advance   2π·(σ·Ω_φ/Ω_r − 1)    per radial period, σ = −1 for x < 0, else 1: the
//                       azimuth swept from periapsis to periapsis, less a turn
//   in-plane advance    2π·(Ω_θ/Ω_r − 1)      per radial period: the periapsis measured from the
//                       node along the orbit
//   nodal precession    2π·(Ω_φ/Ω_θ − sgn(x)) per polar period, from the exact form above
//                       without the 2π that cancels; 0 at a = 0, and in the weak field
//                       Lense–Thirring's 4π·a/p^(3/2)
namespace InclinedFrequencies {

struct Frequencies {
    double minoRadialPeriod; // Λ_r
    double minoPolarPeriod;  // Λ_θ
    double upsilonR, upsilonTheta, upsilonPhi, gamma;
    double omegaR, omegaTheta, omegaPhi;
    double periapsisAdvance;
    double inPlaneAdvance;
    double nodalPrecession;
};

Frequencies of(const InclinedKerr::Orbit& orbit);

} // namespace InclinedFrequencies
