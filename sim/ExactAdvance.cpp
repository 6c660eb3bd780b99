// The exact periapsis advance: the quadrature that OrbitPhysics.h describes.

#include "sim/OrbitPhysics.h"
#include "sim/RadialMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrbitPhysics {

namespace {

using RadialMotion::Band;
using RadialMotion::OrbitClass;

constexpr double pi = std::numbers::pi;

// The integrand's pieces at one u of the band.
class AdvanceIntegrand {
public:
    AdvanceIntegrand(const Orbit& orbit, const Band& band)
        : o(orbit),
          band(band),
          K(static_cast<double>(potentialCoefficients(orbit).K)),
          spinTerm(o.model == Model::Kerr ? o.a * o.a * (1 - o.E) * (1 + o.E) : 0),
          sign(o.L < 0 ? -1 : 1)
    {
    }

    // The sign of L: the way the azimuth turns in a weak field.
    double direction() const { return sign; }

    // (g − sign)·dpsi/ds at s, where psi = atan(e^s) and u = ua + (ub − ua)·sin²psi.
    double operator()(double s) const
    {
        const double sin2 = 1 / (1 + std::exp(-2 * s));
        const double cos2 = 1 / (1 + std::exp(2 * s));
        const double u = double(band.ua + (band.ub - band.ua) * sin2);
        const Split w = width(u, sin2, cos2);
        const double deltaF = angularExcess(u);
        const double rootW = std::sqrt(w.W);
        const double excess = (deltaF - sign * w.d / (std::abs(o.L) + rootW)) / rootW;
        return excess / (2 * std::cosh(s));
    }

private:
    // W = 2K·(u3 − u), the factor of 2P beside (u − ua)(ub − u), and d = W − L², each in the
    // form that keeps its digits: from the sum of the roots, u3 = B/(2K) − ua − ub, where W is
    // near L² (the weak field), from the gaps between the roots where it is not (near a
    // separatrix W nearly vanishes).
    struct Split {
        double W;
        double d;
    };
    Split width(double u, double sin2, double cos2) const
    {
        const double L2 = o.L * o.L;
        if (K == 0)
            return {L2 + spinTerm, spinTerm};
        const double fromSum = spinTerm - 2 * K * double(band.ua + band.ub + u);
        if (std::abs(fromSum) <= L2 / 2)
            return {L2 + fromSum, fromSum};
        const double W = 2 * K * double((band.gap + (band.ub - band.ua)) * cos2 + band.gap * sin2);
        return {W, W - L2};
    }

    // omega(u)/u² − L: what a spinning centre adds to the azimuth's rate, a·u·(2E − a·L·u)/Δ(u)
    // with Δ(u) = 1 − 2u + a²u².
    double angularExcess(double u) const
    {
        if (o.model != Model::Kerr)
            return 0;
        return o.a * u * (2 * o.E - o.a * o.L * u) / horizonFunction(o.a, u);
    }

    const Orbit& o;
    const Band& band;
    double K;
    double spinTerm; // B − L²
    double sign;
};

// The integral over s of the bell-shaped integrand by the trapezoid rule, halving the spacing
// until two sums agree: on the whole line the rule's error falls like exp(−c/h), so halving h
// squares it, and sums that agree to 1e-7 leave the finer one about 1e-14 off.
double integral(const AdvanceIntegrand& g, const Band& band)
{
    // Where the integrand has decayed by e^−40; near a separatrix it has a plateau up to
    // s = ln(1/m')/2, m' = gap/(u3 − ua).
    const double plateau =
        band.gap > 0 ? std::max(0.0, double(std::log((band.gap + band.ub - band.ua) / band.gap)) / 2) : 0;
    const double low = -40;
    const double high = 40 + plateau;
    double h = 0.5;
    double sum = 0;
    for (double s = low; s <= high; s += h)
        sum += g(s);
    double estimate = sum * h;
    for (int halving = 0; halving < 10; ++halving) {
        for (double s = low + h / 2; s < high; s += h)
            sum += g(s);
        h /= 2;
        const double previous = estimate;
        estimate = sum * h;
        if (std::abs(estimate - previous) <= 1e-7 * std::abs(estimate))
            break;
    }
    return estimate;
}

} // namespace

std::optional<double> exactAdvance(const Orbit& orbit)
{
    const RadialMotion::Motion motion = RadialMotion::classify(orbit);
    if (motion.kind != OrbitClass::Bound && motion.kind != OrbitClass::StableCircular)
        return std::nullopt;
    if (orbit.model == Model::Newton)
        return 0.0;
    const AdvanceIntegrand g(orbit, *motion.band);
    const double excess = 4 * integral(g, *motion.band);
    const double sign = g.direction();
    const double swept = excess + 2 * pi * sign;
    // Swept the way L points: the advance is the excess itself, with no 2pi to cancel.
    if (swept * sign > 0)
        return excess * sign;
    return std::abs(swept) - 2 * pi;
}

} // namespace OrbitPhysics
