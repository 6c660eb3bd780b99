#include "sim/RayTrace.h"

#include "sim/DormandPrince.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace LightRay {

namespace {

constexpr double tolerance = 1e-10;
constexpr double maxStepPerRadius = 0.05;

// The state (r, ṙ, ψ) and its rate of change in λ (see the header).
using State = std::array<double, 3>;

struct RayEquations {
    double a;
    double b;

    double x() const { return b - a; }

    double phiRate(double r, double rDot) const
    {
        const double p = r * r + a * a - a * b;
        const double radial = r * r * rDot;
        const double ingoing = p * rDot < 0 ? (x() + a * x() * x() / (p - radial)) / (r * r)
                                            : (x() + a * (p + radial) / (r * r - 2 * r + a * a)) / (r * r);
        return ingoing - a * rDot / (r * r + a * a);
    }

    State operator()(const State& s) const
    {
        const double r = s[0];
        const double r3 = r * r * r;
        return {s[1], (b * b - a * a) / r3 - 3 * x() * x() / (r3 * r), phiRate(r, s[1])};
    }

    // dr/dλ where the ray comes in: −√(R/r⁴).
    double incomingSpeed(double r) const
    {
        const double u = 1 / r;
        const double w = 1 + u * u * (a * a - b * b + 2 * x() * x() * u);
        return -std::sqrt(std::max(w, 0.0));
    }

    // The direction of travel in the plot, continuous with ψ.
    double direction(const State& s) const { return s[2] + std::atan2(s[0] * phiRate(s[0], s[1]), s[1]); }
};

// The step's error against the tolerance: at most 1 for a step to keep. A step whose state or
// error is no finite number (at a = 1 the ray may wind onto r = 1, where Δ and the azimuth's
// denominators vanish together) is never kept: its ratio is infinite, and the step shrinks.
double errorRatio(const State& state, const State& error)
{
    const auto finite = [](const State& s) {
        return std::all_of(s.begin(), s.end(), [](double v) { return std::isfinite(v); });
    };
    if (!finite(state) || !finite(error))
        return std::numeric_limits<double>::infinity();
    return std::max({std::abs(error[0]) / (tolerance * std::max(state[0], 1.0)),
                     std::abs(error[1]) / tolerance, std::abs(error[2]) / tolerance});
}

// The usual controller: the error scales as h⁵, aim at 0.9 of the tolerance, and change the
// step by at most a factor 5 up or down.
double nextStep(double h, double ratio)
{
    const double factor = ratio > 0 ? 0.9 * std::pow(ratio, -0.2) : 5.0;
    return h * std::clamp(factor, 0.2, 5.0);
}

// The point where the last step crossed the horizon, interpolated from its two ends.
RayPoint onHorizon(const RayPoint& before, const RayPoint& after, double horizon)
{
    const double f = (before.r - horizon) / (before.r - after.r);
    return {before.lambda + f * (after.lambda - before.lambda), horizon,
            before.phi + f * (after.phi - before.phi)};
}

} // namespace

TracedRay traceRay(double a, double b, double from)
{
    const RayEquations equations{a, b};
    const double horizon = SpecialRadii::horizon(a);
    const double r0 = std::hypot(from, b);
    State state{r0, equations.incomingSpeed(r0), std::atan2(-b, -from)};
    const double startDirection = equations.direction(state);

    TracedRay ray;
    ray.points.push_back({0, state[0], state[2]});
    double lambda = 0;
    double h = maxStepPerRadius * r0;
    for (int attempt = 0; attempt < maxRaySteps; ++attempt) {
        h = std::min(h, maxStepPerRadius * state[0]);
        const DormandPrinceStep<3> step = dormandPrinceStep(state, h, equations);
        const double ratio = errorRatio(step.y, step.error);
        if (!(ratio <= 1)) {
            h = nextStep(h, ratio);
            continue;
        }
        lambda += h;
        state = step.y;
        h = nextStep(h, ratio);
        const RayPoint point{lambda, state[0], state[2]};
        if (state[0] <= horizon) {
            ray.points.push_back(onHorizon(ray.points.back(), point, horizon));
            ray.ended = RayEnd::CrossedHorizon;
            return ray;
        }
        ray.points.push_back(point);
        if (state[1] > 0 && state[0] >= r0) {
            ray.ended = RayEnd::Escaped;
            const double turn = equations.direction(state) - startDirection;
            ray.deflection = b > 0 ? turn : -turn; // the turn is towards the hole either way
            return ray;
        }
    }
    return ray;
}

} // namespace LightRay
