#pragma once

#include "sim/InclinedKerr.h"

#include <array>

// An inclined bound orbit followed in Mino time λ: the angles χ and ψ of MinoMotion.h, which
// never stop at a turning point, with t, φ and τ accumulated from their rates there, by the
// adaptive Dormand–Prince 5(4) pair (DormandPrince.h). Each step's estimated local error in the
// five is held below tolerance·(1 + |value|) per Mino radial period, so that a whole period's
// errors together stay about that small; steps land exactly on every λ asked for.
//
// It starts on the ascending node (ψ = 0: in the equatorial plane, moving towards +z) at the
// periapsis (χ = 0) or at another radial angle (χ = π: the apoapsis), with t = φ = τ = 0. A bound
// orbit stays outside the horizon for ever, so the run never ends.
class InclinedOrbit {
public:
    static constexpr double defaultTolerance = 1e-12;

    explicit InclinedOrbit(const InclinedKerr::Orbit& orbit, double tolerance = defaultTolerance,
                           double startAngle = 0);

    struct State {
        double lambda;
        double chi, psi; // the angles, never reduced modulo 2π
        double tau, t, r, theta, phi;
        double z; // cos θ, from ψ: exactly 0 on the equator, where θ = π/2 is rounded
    };
    // The orbit at lambda, no earlier than the last one asked for.
    State at(double lambda);

    // dx^μ/dτ of a state, from the equations of motion: what a far observer's metric turns back
    // into E, L and Q. dθ/dτ is not a number exactly on a pole, which a polar orbit may pass.
    struct FourVelocity {
        double t, r, theta, phi;
    };
    FourVelocity fourVelocity(const State& state) const;

    const InclinedKerr::Orbit& orbit() const { return m_orbit; }

private:
    using Vector = std::array<double, 5>; // χ, ψ, t, φ, τ
    Vector derivative(const Vector& y) const;
    State state() const;

    InclinedKerr::Orbit m_orbit;
    double m_tolerance;
    double m_period; // the Mino radial period, the span in which the tolerance holds
    double m_lambda = 0;
    Vector m_y{};
    double m_step;
};

// Cartesian coordinates of a state as a picture draws them, r as the distance from the centre
// and θ from the spin axis (+z): x = r·sin θ·cos φ, y = r·sin θ·sin φ, z = r·cos θ, with
// cos θ the state's z and sin θ = √(1 − z²). At θ = π/2 they are the main plot's equatorial x
// and y.
struct Cartesian {
    double x, y, z;
};
Cartesian cartesian(const InclinedOrbit::State& state);
