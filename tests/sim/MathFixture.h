#pragma once

#include "sim/Math.h"

#include <cmath>
#include <cstdint>

// Helpers shared by the integrator tests: the module holds one global simulation, so every
// test starts it from scratch.
namespace MathFixture {

// The window's value of the constant, with which a circle closes after tdiv steps.
using Math::windowTwoPi;

inline void resetModule() { Math::Reset(); }

// Stores the parameters as the window does and starts the orbit.
inline void start(double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv)
{
    Math::r0 = r0;
    Math::OmFrac = omFrac;
    Math::a = a;
    Math::gr = gr;
    Math::tdiv = tdiv;
    Math::twopi = windowTwoPi;
    Math::InitVals();
}

inline void steps(int count)
{
    for (int i = 0; i < count; ++i)
        Math::DoOne();
}

// What a failed step must leave alone.
struct StepState {
    double rn, rp, dr, phi, dphi, tau;

    static StepState now() { return {Math::rn, Math::rp, Math::dr, Math::phi, Math::dphi, Math::tau}; }
    bool operator==(const StepState&) const = default;
};

// Everything a failed start must leave alone, besides rn.
struct DerivedState {
    double OmegaC, Omega, E, L, dtau, rp, rf, dr, phi, dphi, tau;

    static DerivedState now()
    {
        return {Math::OmegaC, Math::Omega, Math::E,   Math::L,    Math::dtau, Math::rp,
                Math::rf,     Math::dr,    Math::phi, Math::dphi, Math::tau};
    }
    bool operator==(const DerivedState&) const = default;
};

inline bool relativelyClose(double value, double expected, double tolerance)
{
    return std::abs(value - expected) <= tolerance * std::abs(expected);
}

} // namespace MathFixture
