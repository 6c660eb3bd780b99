/*
 * Reduces a plunge from rest to a single quadrature in w = √(r0 − r), once the checks have ruled
 * out starts the formula does not cover.
 */
#include "sim/FallTime.h"

#include "sim/Quadrature.h"
#include "sim/RadialMotion.h"
#include "sim/SpecialRadii.h"

#include <cmath>

namespace FallTime {

std::optional<double> toHorizon(const OrbitPhysics::Orbit& orbit)
{
    if (orbit.model == Model::Newton || orbit.v0 != 0)
        return std::nullopt;
    // The negated comparison also refuses a NaN r0, and a start exactly on the horizon gives none.
    const std::optional<double> horizon = SpecialRadii::horizon(orbit.model, orbit.a);
    if (!horizon || !(orbit.r0 > *horizon)
        || RadialMotion::classify(orbit).kind != RadialMotion::OrbitClass::Plunging)
        return std::nullopt;
    const OrbitPhysics::PotentialCoefficients c = OrbitPhysics::potentialCoefficients(orbit);
    const double B = double(c.B);
    const double K = double(c.K);
    const double r0 = orbit.r0;
    const double u0 = 1 / r0;
    const auto integrand = [&](double w) {
        const double r = r0 - w * w;
        const double u = 1 / r;
        const double g = 1 - B * (u0 + u) / 2 + K * (u0 * u0 + u0 * u + u * u);
        return std::sqrt(2 * r * r0 / g);
    };
    // The upper limit lands on the horizon: r0 = 6 with a horizon at 2 gives w = 2, so r = 6 − 4 =
    // 2.
    const double tau = tanhSinhIntegral(integrand, std::sqrt(r0 - *horizon));
    return std::isfinite(tau) ? std::optional(tau) : std::nullopt;
}

} // namespace FallTime
