#pragma once

#include "sim/OrbitPhysics.h"

#include <array>
#include <cstdint>
#include <optional>

// The start's orbit followed to a tolerance, beside the integrator's fixed steps: the same
// equations of motion, in proper time τ, from the same start (r0, dr/dτ = 0, φ = 0, t = 0),
//   d²r/dτ² = −dV/dr = −u² + B·u³ − 3K·u⁴   (u = 1/r; B and K of OrbitPhysics.h),
//   dφ/dτ = ω(r),   dt/dτ = the model's time dilation,
// by the adaptive Dormand–Prince 5(4) pair (DormandPrince.h), each step's estimated local error
// in r, dr/dτ and φ held below tolerance·(1 + |value|) per Kepler period of a circle at r0
// (2π·r0^(3/2)), so that the errors of a whole period together stay about that small. Its steps land on every τ asked for
// exactly, so that a run's rows have their exact counterparts at the same τ without an
// interpolation's error.
//
// The stepped run takes a full step of acceleration at its start (Math.h), so each of its rows
// is about half a step ahead of this orbit at the same τ: r(τ) and t(τ) converge to it at first
// order in dtau, the orbit's shape and its advance at second.
//
// It ends where the stepped run of the same model ends: at the centre, at a spinning centre's
// outer horizon (where the Boyer–Lindquist azimuth diverges), or where a value stops being finite;
// t is infinite from the horizon on, as OrbitObserver has it.
class ExactOrbit {
public:
    // The default tolerance: about the last digits a double of r carries.
    static constexpr double defaultTolerance = 1e-12;

    explicit ExactOrbit(const OrbitPhysics::Orbit& orbit, double tolerance = defaultTolerance);

    struct State {
        double tau;
        double r;
        double radialVelocity; // dr/dτ
        double phi;
        double t;
    };
    // The orbit at tau, no earlier than the last one asked for; none once it has ended before
    // tau.
    std::optional<State> at(double tau);
    bool ended() const { return m_ended; }

private:
    using Vector = std::array<double, 4>; // r, dr/dτ, φ, t
    Vector derivative(const Vector& y) const;
    bool outside(double r) const;

    OrbitPhysics::Orbit m_orbit;
    double m_B;
    double m_K;
    double m_tolerance;
    double m_period; // Kepler's period of a circle at r0: the time in which the tolerance holds
    std::optional<double> m_horizon;       // where the run ends, for Kerr
    std::optional<double> m_farClockStops; // where t becomes infinite
    double m_tau = 0;
    Vector m_y;
    double m_step; // the next step's size, as the error control last proposed it
    bool m_ended = false;
};
