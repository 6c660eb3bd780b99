#pragma once

#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The frequencies of an inclined orbit as its run shows them, to set beside the exact ones
// (InclinedFrequencies.h): measured from the run's own states, at equal steps of Mino time, by
// the far observer's clock t, as one would measure them from the pictures. Units as in Math.h.
//
// The events. A periapsis is a least r, an ascending node a crossing of z = cos θ from below 0
// to 0 or above. Each is placed between the steps by the polynomial of degree four through the
// five states around it (in λ: the zero of r's derivative, or of z), and its t and φ read from
// the same polynomials of t and φ. Such a polynomial errs by the fifth derivative times h⁵ for a
// step h, its slope by h⁴: a node is placed to O(h⁵), a periapsis to O(h⁴) at worst (halving the
// step divides both errors by 16 or more). The run's start, on the
// ascending node at a turning point, has no state before it and counts as no event. An orbit of
// e below 10⁻⁶ has no periapses worth the name (r keeps still to rounding), an equatorial one
// (x = ±1) no nodes.
//
// The means. The far observer sees the radial motion hurry and slow the polar one and the other
// way round, so that the intervals between one motion's events wander about their mean with the
// other's phase. A plain mean over K intervals keeps an error of order 1/K; the mean weighted by
//   w(s) = exp(−1/(s·(1 − s))),  s = (k + ½)/K,
// which counts the middle of the run more than its ends, converges faster than any power of 1/K
// for such a quasi-periodic sequence (the weighted Birkhoff average of Das and Yorke): about
// 10⁻⁸ of the frequencies after some 40 radial periods, slower near a resonance of the two
// motions. In Mino time each motion is periodic on its own, so that the λ between one motion's
// events does not wander at all: the Mino periods Λ_r and Λ_θ are plain means. And at the
// periapses only the polar motion moves t, little, at the nodes the radial one moves φ, little.
// So, with Γ = ⟨Δt⟩/Λ_r over the periapses (over the nodes on a circular orbit), t's mean rate
// in λ:
//   Ω_r = 2π/⟨Δt⟩ over the periapses,   Ω_θ = 2π/(Γ·Λ_θ),
//   Ω_φ = ⟨Δφ⟩/(Γ·Λ_θ) with ⟨Δφ⟩ over the nodes (⟨Δφ⟩/⟨Δt⟩ over the periapses on an equatorial
//         orbit, φ/t over the whole run on an equatorial circle),
//   nodal precession = ⟨Δφ⟩ − 2π·sgn(x) over the nodes, per polar period, in the sense of the
//         spin (InclinedFrequencies.h's conventions).
// Each is none until the run has two of the events it needs: Ω_θ, Ω_φ and the nodal precession
// two nodes and, on an eccentric orbit, two periapses. The radial motion moves the nodes' φ by
// up to a few hundredths of a radian, which takes some ten radial periods to average out of the
// nodal precession to a part in a thousand.
class MeasuredFrequencies {
public:
    explicit MeasuredFrequencies(const InclinedKerr::Orbit& orbit);

    // The run's next state, one step of λ after the one before (the first: the start).
    void add(const InclinedOrbit::State& state);

    struct Measured {
        std::optional<double> omegaR, omegaTheta, omegaPhi;
        std::optional<double> nodalPrecession; // radians per polar period
        // The Mino periods Λ_r and Λ_θ: the mean λ between the events, which in Mino time come
        // exactly a period apart, so that only the placing between the steps errs.
        std::optional<double> minoRadialPeriod, minoPolarPeriod;
        std::size_t periapses = 0; // the events found so far
        std::size_t nodes = 0;
    };
    Measured measured() const;

    // The least eccentricity whose periapses are looked for.
    static constexpr double minEccentricity = 1e-6;

private:
    struct Sample {
        double lambda, t, phi, r, z;
    };
    struct Event {
        double lambda, t, phi;
    };
    void findEvents();

    bool m_radial; // the run has periapses to find
    bool m_polar;  // and ascending nodes
    double m_sign; // sgn(x)
    std::array<Sample, 5> m_last{};
    Sample m_first{};
    std::size_t m_count = 0; // states added
    std::vector<Event> m_periapses;
    std::vector<Event> m_nodes;
};
