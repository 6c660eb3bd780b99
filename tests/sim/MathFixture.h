#pragma once

#include "sim/Math.h"

#include <cmath>
#include <cstdint>

// Helpers shared by the integrator tests, each on the test's own simulation.
namespace MathFixture {

// The window's value of the constant, with which a circle closes after tdiv steps.
constexpr double windowTwoPi = Math::windowTwoPi;

// Stores the parameters as the window does and starts the orbit.
inline void start(Math& sim, double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv)
{
    sim.r0 = r0;
    sim.OmFrac = omFrac;
    sim.a = a;
    sim.gr = gr;
    sim.tdiv = tdiv;
    sim.twopi = windowTwoPi;
    sim.InitVals();
}

inline void steps(Math& sim, int count)
{
    for (int i = 0; i < count; ++i)
        sim.DoOne();
}

// What a failed step must leave alone.
struct StepState {
    double rn, rp, dr, phi, dphi, tau;

    static StepState of(const Math& sim) { return {sim.rn, sim.rp, sim.dr, sim.phi, sim.dphi, sim.tau}; }
    bool operator==(const StepState&) const = default;
};

// Everything a failed start must leave alone, besides rn.
struct DerivedState {
    double OmegaC, Omega, E, L, dtau, rp, rf, dr, phi, dphi, tau;

    static DerivedState of(const Math& sim)
    {
        return {sim.OmegaC, sim.Omega, sim.E,   sim.L,    sim.dtau, sim.rp,
                sim.rf,     sim.dr,    sim.phi, sim.dphi, sim.tau};
    }
    bool operator==(const DerivedState&) const = default;
};

inline bool relativelyClose(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

} // namespace MathFixture
