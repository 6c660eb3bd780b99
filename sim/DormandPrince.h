#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

// One step of the Dormand–Prince 5(4) pair (Dormand & Prince 1980; Hairer, Nørsett & Wanner,
// Solving ODEs I, table II.5.2): the fifth-order solution and its difference from the embedded
// fourth-order one, which estimates the step's local error. dy/dt = derivative(y); the
// equations it serves do not depend on t.
template <std::size_t N>
struct DormandPrinceStep {
    using State = std::array<double, N>;
    State y;     // the fifth-order solution after the step
    State error; // its estimated local error, component by component
};

template <std::size_t N, typename Derivative>
DormandPrinceStep<N> dormandPrinceStep(const std::array<double, N>& y0, double h, Derivative derivative)
{
    using State = std::array<double, N>;
    using Terms = std::initializer_list<std::pair<const State*, double>>;
    // h·Σ c·k, kept apart from y0 so that the error estimate is not lost in y0's rounding.
    const auto increment = [h](Terms terms) {
        State sum{};
        for (const auto& [k, c] : terms)
            for (std::size_t i = 0; i < N; ++i)
                sum[i] += h * c * (*k)[i];
        return sum;
    };
    const auto at = [&](Terms terms) {
        State y = increment(terms);
        for (std::size_t i = 0; i < N; ++i)
            y[i] += y0[i];
        return y;
    };
    const State k1 = derivative(y0);
    const State k2 = derivative(at({{&k1, 1.0 / 5}}));
    const State k3 = derivative(at({{&k1, 3.0 / 40}, {&k2, 9.0 / 40}}));
    const State k4 = derivative(at({{&k1, 44.0 / 45}, {&k2, -56.0 / 15}, {&k3, 32.0 / 9}}));
    const State k5 = derivative(
        at({{&k1, 19372.0 / 6561}, {&k2, -25360.0 / 2187}, {&k3, 64448.0 / 6561}, {&k4, -212.0 / 729}}));
    const State k6 = derivative(at({{&k1, 9017.0 / 3168},
                                    {&k2, -355.0 / 33},
                                    {&k3, 46732.0 / 5247},
                                    {&k4, 49.0 / 176},
                                    {&k5, -5103.0 / 18656}}));
    const State y5 = at({{&k1, 35.0 / 384},
                         {&k3, 500.0 / 1113},
                         {&k4, 125.0 / 192},
                         {&k5, -2187.0 / 6784},
                         {&k6, 11.0 / 84}});
    const State k7 = derivative(y5);
    // The fifth-order weights less the fourth-order ones.
    const State error = increment({{&k1, 71.0 / 57600},
                                   {&k3, -71.0 / 16695},
                                   {&k4, 71.0 / 1920},
                                   {&k5, -17253.0 / 339200},
                                   {&k6, 22.0 / 525},
                                   {&k7, -1.0 / 40}});
    return {y5, error};
}
