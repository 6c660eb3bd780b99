#include "sim/InclinedKerr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace InclinedKerr {

namespace {

using Real = long double;

// A polynomial of degree four in r, c[n] the coefficient of rⁿ.
struct Quartic {
    std::array<Real, 5> c{};

    Real at(Real r) const { return (((c[4] * r + c[3]) * r + c[2]) * r + c[1]) * r + c[0]; }
    // (P(r2) − P(r1))/(r2 − r1) term by term, rⁿ giving Σ r1^k·r2^(n−1−k): exact at r1 = r2, where
    // it is P'(r1).
    Real dividedDifference(Real r1, Real r2) const
    {
        Real sum = 0;
        for (int n = 1; n <= 4; ++n) {
            Real term = 0;
            Real power1 = 1;
            for (int k = 0; k < n; ++k) {
                term += power1 * std::pow(r2, n - 1 - k);
                power1 *= r1;
            }
            sum += c[n] * term;
        }
        return sum;
    }
};

// f, g, h and d of the header at one point: their values at r_p, or their divided differences.
struct Coefficients {
    Real f, g, h, d;
};

bool inRange(const Shape& s)
{
    return s.a >= 0 && s.a <= 1 && s.p > 0 && std::isfinite(s.p) && s.e >= 0 && s.e < 1 && s.x >= -1
           && s.x <= 1;
}

} // namespace

Solved solve(const Shape& shape)
{
    if (!inRange(shape))
        return {std::nullopt, ShapeProblem::OutOfRange};
    const Real a = shape.a;
    const Real a2 = a * a;
    const Real x = shape.x;
    const Real z = (1 - x) * (1 + x);
    const Real p = shape.p;
    const Real e = shape.e;
    const Real rp = p / (1 + e);
    const Real ra = p / (1 - e);

    const Quartic f{{z * a2 * a2, 2 * a2 * (1 - z), a2 * (1 + z), 0, 1}};
    const Quartic g{{0, 2 * a, 0, 0, 0}};
    const Quartic h{{z * a2, -2, 1, 0, 0}};
    const Quartic d{{z * a2 * a2, -2 * z * a2, a2 * (1 + z), -2, 1}};
    const Coefficients at{f.at(rp), g.at(rp), h.at(rp), d.at(rp)};
    const Coefficients across{f.dividedDifference(rp, ra), g.dividedDifference(rp, ra),
                              h.dividedDifference(rp, ra), d.dividedDifference(rp, ra)};

    // c2·s² + c1·s + c0 = 0 from E²·(f − 2x·g·s − h·s²) = d at both.
    const Real c0 = across.d * at.f - at.d * across.f;
    const Real c1 = -2 * x * (across.d * at.g - at.d * across.g);
    const Real c2 = at.d * across.h - across.d * at.h;
    const Real discriminant = c1 * c1 - 4 * c2 * c0;
    if (!(discriminant >= 0) || c2 == 0)
        return {std::nullopt, ShapeProblem::NoBoundOrbit};
    const Real q = -(c1 + std::copysign(std::sqrt(discriminant), c1)) / 2;
    // E² of a root, or none where it is no bound orbit's.
    const auto energySquared = [&](Real root) -> std::optional<Real> {
        const Real E2 = at.d / (at.f - 2 * x * at.g * root - at.h * root * root);
        if (!(root > 0) || !(E2 > 0) || !(E2 < 1))
            return std::nullopt;
        return E2;
    };
    std::optional<Real> E2;
    Real s = 0;
    for (const Real root : {q / c2, c0 / q}) {
        if (q == 0)
            break;
        const std::optional<Real> candidate = energySquared(root);
        if (candidate && (!E2 || root < s)) {
            E2 = candidate;
            s = root;
        }
    }
    if (!E2)
        return {std::nullopt, ShapeProblem::NoBoundOrbit};

    const Real E = std::sqrt(*E2);
    const Real binding = 1 - *E2;
    const Real ell = s * E;
    const Real beta = a2 * binding;
    const Real Q = z * (beta + ell * ell);
    const Real sum = 2 / binding - 2 * p / ((1 - e) * (1 + e));
    const Real product = a2 * Q / (binding * rp * ra);
    const Real rootDiscriminant = sum * sum - 4 * product;
    if (!(rootDiscriminant >= 0))
        return {std::nullopt, ShapeProblem::BeyondSeparatrix};
    const Real r3 = (sum + std::sqrt(rootDiscriminant)) / 2;
    const Real r4 = r3 > 0 ? product / r3 : 0;
    if (!(r3 < rp))
        return {std::nullopt, ShapeProblem::BeyondSeparatrix};

    Orbit orbit;
    orbit.shape = shape;
    orbit.E = double(E);
    orbit.L = double(x * ell);
    orbit.Q = double(Q);
    orbit.ell = double(ell);
    orbit.beta = double(beta);
    orbit.periapsis = double(rp);
    orbit.apoapsis = double(ra);
    orbit.r3 = double(r3);
    orbit.r4 = double(r4);
    orbit.gap = double(rp - r3);
    orbit.zMinus = double(z);
    return {orbit, ShapeProblem::None};
}

double separatrix(double a, double e, double x)
{
    const auto bound = [&](double p) { return solve({a, p, e, x}).orbit.has_value(); };
    // Every separatrix lies below 12 (the retrograde one of an extremal spin, 1 + e·... at most
    // 11 at e → 1); doubling covers what the bound would miss.
    double outside = 12;
    while (!bound(outside) && outside < 1e6)
        outside *= 2;
    double inside = 0;
    while (outside - inside > 2 * std::numeric_limits<double>::epsilon() * outside) {
        const double middle = inside + (outside - inside) / 2;
        if (middle == inside || middle == outside)
            break;
        (bound(middle) ? outside : inside) = middle;
    }
    return outside;
}

double angularMomentumInclination(const Orbit& orbit)
{
    const double norm = std::hypot(orbit.L, std::sqrt(orbit.Q));
    return norm == 0 ? 0 : orbit.L / norm;
}

std::optional<double> inclinationFromAngularMomentum(double a, double p, double e, double xL)
{
    if (!(xL >= -1 && xL <= 1))
        return std::nullopt;
    const auto residual = [&](double x) -> std::optional<double> {
        const Solved solved = solve({a, p, e, x});
        if (!solved.orbit)
            return std::nullopt;
        return angularMomentumInclination(*solved.orbit) - xL;
    };
    // Where the two agree by construction; elsewhere x_L(x) has a slope near 1, and the secant
    // from x = xL and the fixed-point step after it converges in a few steps.
    if (a == 0 || xL == 0 || std::abs(xL) == 1)
        return residual(xL) ? std::optional(xL) : std::nullopt;
    double x0 = xL;
    std::optional<double> f0 = residual(x0);
    if (!f0)
        return std::nullopt;
    double x1 = std::clamp(x0 - *f0, -1.0, 1.0);
    for (int i = 0; i < 60; ++i) {
        const std::optional<double> f1 = residual(x1);
        if (!f1)
            return std::nullopt;
        if (*f1 == 0 || *f1 == *f0)
            return x1;
        const double next = std::clamp(x1 - *f1 * (x1 - x0) / (*f1 - *f0), -1.0, 1.0);
        x0 = x1;
        f0 = f1;
        if (std::abs(next - x1) <= 1e-16 * std::abs(x1))
            return next;
        x1 = next;
    }
    return x1;
}

} // namespace InclinedKerr
