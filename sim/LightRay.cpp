#include "sim/LightRay.h"

#include "sim/OrbitPhysics.h"

#include "sim/Model.h"
#include "sim/Quadrature.h"
#include "sim/SpecialRadii.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace LightRay {

namespace {

// W(u) = 1 − (b² − a²)·u² + 2x²·u³ with x = b − a, in the form u³ − p·u² + q = W/(2x²).
struct Radial {
    double a;
    double b;

    double x() const { return b - a; }
    double p() const { return (b * b - a * a) / (2 * x() * x()); }
    double q() const { return 1 / (2 * x() * x()); }
    double W(double u) const { return 1 + u * u * (a * a - b * b + 2 * x() * x() * u); }
    // Where W has its minimum for u > 0; below 0 there for a ray that turns back.
    double minimum() const { return (b + a) / (3 * x()); }
};

// The smallest positive root of W, by halving [0, minimum] down to neighbouring doubles: W is
// positive at 0 and falls monotonically to its minimum, so the sign alone locates the root, as
// precisely as W can be evaluated there.
double turningRoot(const Radial& ray)
{
    double low = 0;
    double high = ray.minimum();
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            return low;
        (ray.W(middle) > 0 ? low : high) = middle;
    }
}

// Δφ between infinity and the turning point u_t (see the header): W's other roots from
// Vieta's relations, u₂ + u₃ = p − u_t and u₂·u₃ = −q/u_t, then the integral in w.
double sweptToTurningPoint(const Radial& ray, double ut)
{
    const double sum = ray.p() - ut;
    const double product = -ray.q() / ut;
    const double u2 = (sum + std::sqrt(sum * sum - 4 * product)) / 2;
    const double u3 = product / u2;
    const double epsilon = u2 - ut;
    if (!(epsilon > 0))
        return std::numeric_limits<double>::infinity(); // on the threshold: it winds for ever
    const double x = ray.x();
    const auto integrand = [&](double w) {
        const double sinh = std::sinh(w);
        const double u = ut - epsilon * sinh * sinh;
        return std::numbers::sqrt2 * (ray.b - 2 * x * u)
               / (std::abs(x) * OrbitPhysics::horizonFunction(ray.a, u) * std::sqrt(u - u3));
    };
    return tanhSinhIntegral(integrand, std::asinh(std::sqrt(ut / epsilon)));
}

} // namespace

CriticalImpact criticalImpact(double a)
{
    const double prograde = SpecialRadii::photonOrbit(a, Direction::Prograde);
    const double retrograde = SpecialRadii::photonOrbit(a, Direction::Retrograde);
    return {a + prograde * std::sqrt(prograde), a - retrograde * std::sqrt(retrograde)};
}

bool captured(double a, double b)
{
    const CriticalImpact critical = criticalImpact(a);
    return b >= critical.retrograde && b <= critical.prograde;
}

std::optional<double> closestApproach(double a, double b)
{
    if (captured(a, b))
        return std::nullopt;
    return 1 / turningRoot({a, b});
}

std::optional<double> exactDeflection(double a, double b)
{
    if (captured(a, b))
        return std::nullopt;
    const Radial ray{a, b};
    return 2 * std::abs(sweptToTurningPoint(ray, turningRoot(ray))) - std::numbers::pi;
}

} // namespace LightRay
