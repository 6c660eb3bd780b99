#pragma once

#include <cmath>
#include <numbers>

// ∫₀^length f(w) dw for an f that is smooth on the closed range, by the tanh–sinh rule
// (Takahasi & Mori 1974): w = length/2·(1 + tanh(π/2·sinh t)) crowds the points towards both
// ends so fast that the trapezoid sums in t converge faster than any power of their spacing.
// The spacing halves, reusing the points already summed, until two sums agree to 1e-12, by when the newer one is good to rounding.
template <typename Integrand>
double tanhSinhIntegral(Integrand f, double length)
{
    constexpr double halfPi = std::numbers::pi / 2;
    constexpr double tEnd = 4; // the weights beyond are below 1e-30 of the middle's
    constexpr int maxLevel = 12;
    const auto weighted = [&](double t) {
        const double inner = halfPi * std::sinh(t);
        const double cosh = std::cosh(inner);
        const double w = length / 2 * (1 + std::tanh(inner));
        return f(w) * length / 2 * halfPi * std::cosh(t) / (cosh * cosh);
    };
    double step = 1;
    double sum = weighted(0);
    for (double t = step; t <= tEnd; t += step)
        sum += weighted(t) + weighted(-t);
    double estimate = sum * step;
    for (int level = 1; level <= maxLevel; ++level) {
        step /= 2;
        for (double t = step; t <= tEnd; t += 2 * step)
            sum += weighted(t) + weighted(-t);
        const double previous = estimate;
        estimate = sum * step;
        // The sums' error falls faster than geometrically, so the last difference bounds the
        // previous sum's error and the new one's is about its square.
        if (level >= 3 && std::abs(estimate - previous) <= 1e-12 * std::abs(estimate))
            break;
    }
    return estimate;
}
