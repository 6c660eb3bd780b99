#include "sim/OrbitPhysics.h"

#include "sim/Math.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace OrbitPhysics {

namespace {

constexpr double pi = std::numbers::pi;

// The coefficients of V(r) = −u + B·u²/2 − K·u³.
struct Potential {
    double B;
    double K;
};

Potential coefficients(const Orbit& o)
{
    switch (o.model) {
    case Model::Newton:
        return {o.L * o.L, 0};
    case Model::Schwarzschild:
        return {o.L * o.L, o.L * o.L};
    case Model::Kerr:
        break;
    }
    return {o.a * o.a * (1 - o.E * o.E) + o.L * o.L, (o.L - o.a * o.E) * (o.L - o.a * o.E)};
}

// The roots of P(u) besides u0, from P(u) = (u − u0)·(K·u² + p·u + q): the deflation keeps
// u0 exact, so a circular start finds its second root next to it.
struct OtherRoots {
    std::optional<double> low;
    std::optional<double> high;
};

OtherRoots otherRoots(const Potential& v, double u0)
{
    const double p = v.K * u0 - v.B / 2;
    const double q = p * u0 + 1;
    if (v.K == 0) {
        if (p == 0)
            return {};
        return {-q / p, std::nullopt};
    }
    const double discriminant = p * p - 4 * v.K * q;
    if (discriminant < 0)
        return {};
    // The form without cancellation: s and q/s·K are the roots times K.
    const double s = -(p + std::copysign(std::sqrt(discriminant), p)) / 2;
    double first = s / v.K;
    double second = s != 0 ? q / s : first;
    if (first > second)
        std::swap(first, second);
    return {first, second};
}

// The allowed band [ua, ub] that holds u0, and the third root u3 where K ≠ 0. Between the roots
// of a cubic with K > 0, P ≥ 0 below the lowest root and between the other two: u0 beside the
// lowest root of Q turns inward to it (or outward from it), u0 above both plunges.
struct Band {
    double ua;
    double ub;
    double u3;
};

std::optional<Band> bandOf(const Potential& v, double u0)
{
    const OtherRoots roots = otherRoots(v, u0);
    if (!roots.low)
        return std::nullopt;  // a fall without angular momentum, or a plunge with Q > 0 throughout
    const double other = *roots.low;
    if (v.K == 0)  // a downward parabola: the band lies between its roots
        return other > 0 ? std::optional(Band{std::min(u0, other), std::max(u0, other), 0}) : std::nullopt;
    if (u0 <= other)
        return Band{u0, other, *roots.high};
    if (u0 > *roots.high || other <= 0)
        return std::nullopt;  // plunges inward, or leaves outward with no turning point
    return Band{other, u0, *roots.high};
}

// The band, if the particle stays in it: for Kerr its inner edge must lie outside the horizon.
std::optional<Band> boundBand(const Orbit& o)
{
    if (!(o.r0 > 0) || !std::isfinite(o.E) || !std::isfinite(o.L))
        return std::nullopt;
    const std::optional<Band> band = bandOf(coefficients(o), 1 / o.r0);
    if (band && o.model != Model::Newton && 1 / band->ub <= SpecialRadii::horizon(o.a))
        return std::nullopt;
    return band;
}

// ∫₀^pi g(chi) dchi for a smooth g periodic in chi, by trapezoid sums that double their points
// until two agree: the rule converges faster than any power of the spacing.
template <typename Integrand>
double periodicIntegral(Integrand g)
{
    constexpr int maxPoints = 1 << 22;
    double sum = (g(0.0) + g(pi)) / 2;
    int points = 1;
    double previous = sum * pi;
    for (;;) {
        for (int k = 1; k < 2 * points; k += 2)
            sum += g(pi * k / (2 * points));
        points *= 2;
        const double estimate = sum * pi / points;
        if (std::abs(estimate - previous) <= 1e-15 * std::abs(estimate) || points >= maxPoints)
            return estimate;
        previous = estimate;
    }
}

double sweptPerRadialPeriod(const Orbit& o, const Band& band)
{
    // 2P = (h·sin chi)²·w(u), with w the factor that stays away from 0 in the band.
    const Potential v = coefficients(o);
    const auto w = [&](double u) { return v.K == 0 ? v.B : 2 * v.K * (band.u3 - u); };
    const double m = (band.ua + band.ub) / 2;
    const double h = (band.ub - band.ua) / 2;
    return 2 * periodicIntegral([&](double chi) {
               const double u = m + h * std::cos(chi);
               return angularSpeed(o, 1 / u) / (u * u * std::sqrt(w(u)));
           });
}

} // namespace

Orbit currentOrbit()
{
    return {modelOf(Math::gr, Math::a), Math::a, Math::E, Math::L, Math::r0};
}

double potential(const Orbit& orbit, double r)
{
    const Potential v = coefficients(orbit);
    const double u = 1 / r;
    return -u + v.B * u * u / 2 - v.K * u * u * u;
}

double angularSpeed(const Orbit& o, double r)
{
    const double u = 1 / r;
    if (o.model != Model::Kerr)
        return o.L * u * u;
    return u * u * (o.L * (1 - 2 * u) + 2 * o.E * o.a * u) / (1 - 2 * u + o.a * o.a * u * u);
}

double timeDilation(const Orbit& o, double r)
{
    switch (o.model) {
    case Model::Newton:
        return 1;
    case Model::Schwarzschild:
        return o.E / (1 - 2 / r);
    case Model::Kerr:
        break;
    }
    const double a2 = o.a * o.a;
    return ((r * r + a2 + 2 * a2 / r) * o.E - 2 * o.a * o.L / r) / (r * r - 2 * r + a2);
}

double energyAt(Model model, double a, double L, double r, double radialVelocity)
{
    const double u = 1 / r;
    const double v2 = radialVelocity * radialVelocity;
    if (model == Model::Newton)
        return v2 / 2 - u + L * L * u * u / 2;
    // v² = E² − 1 + 2u − (L² − a²(E² − 1))u² + 2(L − aE)²u³ as A·E² + B·E + C = 0.
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double A = 1 + a * a * u2 + 2 * a * a * u3;
    const double B = -4 * a * L * u3;
    const double C = -1 + 2 * u - (L * L + a * a) * u2 + 2 * L * L * u3 - v2;
    return (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
}

double effectivePotential(Model model, double a, double L, double r)
{
    return energyAt(model, a, L, r, 0);
}

double orbitEnergy(const Orbit& o)
{
    return o.model == Model::Newton ? energyAt(o.model, o.a, o.L, o.r0, 0) : o.E;
}

double energyDrift(const Orbit& o, double rn, double rp, double dtau)
{
    const double start = orbitEnergy(o);
    const double now = energyAt(o.model, o.a, o.L, (rn + rp) / 2, (rn - rp) / dtau);
    return (now - start) / std::abs(start);
}

std::optional<TurningPoints> turningPoints(const Orbit& orbit)
{
    const std::optional<Band> band = boundBand(orbit);
    if (!band)
        return std::nullopt;
    return TurningPoints{1 / band->ub, 1 / band->ua};
}

std::optional<double> exactAdvance(const Orbit& orbit)
{
    const std::optional<Band> band = boundBand(orbit);
    if (!band)
        return std::nullopt;
    if (orbit.model == Model::Newton)
        return 0.0;
    return std::abs(sweptPerRadialPeriod(orbit, *band)) - 2 * pi;
}

double ellipticK(double m)
{
    double x = 1;
    double y = std::sqrt(1 - m);
    // Quadratic convergence: a handful of rounds; the cap stops a last-digit oscillation.
    for (int round = 0; round < 64 && std::abs(x - y) > 4e-16 * x; ++round) {
        const double mean = (x + y) / 2;
        y = std::sqrt(x * y);
        x = mean;
    }
    return pi / (x + y);
}

double schwarzschildAdvance(double p, double e)
{
    const double d = p - 6 + 2 * e;
    return 4 * std::sqrt(p / d) * ellipticK(4 * e / d) - 2 * pi;
}

} // namespace OrbitPhysics
