#include "sim/RadialMotion.h"

#include "sim/SpecialRadii.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace RadialMotion {

namespace {

using Real = long double;
constexpr Real infinity = std::numeric_limits<Real>::infinity();

// How many units of rounding a value may carry: InitVals leaves E and L a few units off, and
// B, K and the values below square them and add a few terms.
constexpr Real roundingUnits = 32 * std::numeric_limits<double>::epsilon();

// A computed value with the bound on its rounding.
struct Rounded {
    Real value;
    Real bound;
    bool zero() const { return std::abs(value) <= bound; }
};

// The radial function at the start, in extended precision.
struct AtStart {
    Real u0;
    Real K;
    Real B;
    Real p;
    Real q;
    Rounded slope;         // P'(u0)
    Rounded curvature;     // P''(u0)
    Rounded discriminant;  // of Q
    std::optional<double> horizon;
};

AtStart atStart(const OrbitPhysics::Orbit& o)
{
    const auto v = OrbitPhysics::potentialCoefficients(o);
    const Real u0 = 1 / Real(o.r0);
    // The start divides L by 1 − 2/r0, and so its rounding, which grows without bound near r0 = 2
    // (where only a spinning centre has circles).
    const Real lSize = std::abs(Real(o.L)) / (o.model == Model::Newton ? 1 : std::min(Real(1), std::abs(1 - 2 * u0)));
    const Real aE = Real(o.a) * o.E;
    // The magnitudes behind K = (L − aE)² and B = a²(1 − E²) + L², whose differences lose the
    // digits of their terms.
    const Real kSize = v.K == 0 ? 0 : (lSize + std::abs(aE)) * (lSize + std::abs(aE));
    const Real bSize = aE * aE + Real(o.a) * o.a + lSize * lSize;
    const Real K = v.K;
    const Real B = v.B;
    const Real p = K * u0 - B / 2;
    const Real q = p * u0 + 1;
    const Real pSize = kSize * u0 + bSize / 2;
    const Real qSize = pSize * u0 + 1;
    return {u0, K, B, p, q,
            {3 * K * u0 * u0 - B * u0 + 1, roundingUnits * (3 * kSize * u0 * u0 + bSize * u0 + 1)},
            {6 * K * u0 - B, roundingUnits * (6 * kSize * u0 + bSize)},
            {p * p - 4 * K * q, roundingUnits * (2 * std::abs(p) * pSize + 4 * K * qSize + 4 * std::abs(q) * kSize)},
            SpecialRadii::horizon(o.model, o.a)};
}

// Whether the particle at u would be on or inside the horizon.
bool insideHorizon(const AtStart& s, Real u)
{
    return s.horizon && 1 / u <= *s.horizon;
}

// One root of Q polished by Newton's method; a step that does not reduce the residual is not
// taken (beside a double root Newton's steps stop helping).
Real polished(const AtStart& s, Real u)
{
    const auto Q = [&s](Real x) { return (s.K * x + s.p) * x + s.q; };
    for (int i = 0; i < 3; ++i) {
        const Real slope = 2 * s.K * u + s.p;
        if (slope == 0)
            break;
        const Real next = u - Q(u) / slope;
        if (!(std::abs(Q(next)) < std::abs(Q(u))))
            break;
        u = next;
    }
    return u;
}

// Q's two roots, smaller first, where the discriminant is not below its rounding: by the
// quadratic formula in double, without cancellation, then polished.
std::pair<Real, Real> rootsOfQ(const AtStart& s)
{
    const double p = double(s.p);
    const double root = std::sqrt(std::max(0.0, double(s.discriminant.value)));
    const double w = -(p + std::copysign(root, p)) / 2;
    const double first = double(w / s.K);
    const double second = w != 0 ? double(s.q / w) : first;
    Real low = polished(s, std::min(first, second));
    Real high = polished(s, std::max(first, second));
    if (low > high)
        std::swap(low, high);
    return {low, high};
}

Motion circle(const AtStart& s)
{
    const Real u0 = s.u0;
    if (s.curvature.zero())
        return {OrbitClass::MarginallyStableCircular, Band{u0, u0, u0, 0}};
    if (s.curvature.value > 0)
        return {OrbitClass::UnstableCircular, Band{u0, u0, u0, 0}};
    // Q = K·(u − u0)·(u − u3): the third root lies −P''(u0)/(2K) beyond u0.
    const Real gap = -s.curvature.value / (2 * s.K);
    return {OrbitClass::StableCircular, Band{u0, u0, u0 + gap, gap}};
}

// u0 = u2: the particle moves out from its periapsis.
Motion fromPeriapsis(const AtStart& s)
{
    const auto [u1, u3] = rootsOfQ(s);
    if (u1 <= 0)
        return {OrbitClass::Unbound, std::nullopt};
    // Q(u0) = K·(u0 − u1)·(u0 − u3) gives u3 − u0 from the accurate P'(u0).
    const Real gap = -s.slope.value / (s.K * (s.u0 - u1));
    return {OrbitClass::Bound, Band{u1, s.u0, s.u0 + gap, gap}};
}

// u0 = u1 with u2 and u3 beyond it: the particle falls in from its apoapsis.
Motion fromApoapsis(const AtStart& s)
{
    if (s.discriminant.zero()) {
        const Real circle = -s.p / (2 * s.K);
        if (insideHorizon(s, circle))
            return {OrbitClass::Plunging, std::nullopt};
        return {OrbitClass::Separatrix, Band{s.u0, circle, circle, 0}};
    }
    if (s.discriminant.value < 0)
        return {OrbitClass::Plunging, std::nullopt};
    const auto [u2, u3] = rootsOfQ(s);
    if (insideHorizon(s, u2))
        return {OrbitClass::Plunging, std::nullopt};
    return {OrbitClass::Bound, Band{s.u0, u2, u3, std::sqrt(s.discriminant.value) / s.K}};
}

// K = 0: P = −B·u²/2 + u + C, its other root at 2/B − u0.
Motion parabola(const AtStart& s)
{
    if (s.B <= 0)
        return {OrbitClass::Plunging, std::nullopt};
    if (s.slope.zero())
        return {OrbitClass::StableCircular, Band{s.u0, s.u0, infinity, infinity}};
    const Real other = 2 / s.B - s.u0;
    if (s.slope.value < 0) {
        if (other <= 0)
            return {OrbitClass::Unbound, std::nullopt};
        return {OrbitClass::Bound, Band{other, s.u0, infinity, infinity}};
    }
    if (insideHorizon(s, other))
        return {OrbitClass::Plunging, std::nullopt};
    return {OrbitClass::Bound, Band{s.u0, other, infinity, infinity}};
}

} // namespace

const char* className(OrbitClass kind)
{
    switch (kind) {
    case OrbitClass::StableCircular: return "stable circular";
    case OrbitClass::UnstableCircular: return "unstable circular";
    case OrbitClass::MarginallyStableCircular: return "marginally stable circular";
    case OrbitClass::Bound: return "bound";
    case OrbitClass::Separatrix: return "separatrix";
    case OrbitClass::Plunging: return "plunging";
    case OrbitClass::Unbound: break;
    }
    return "unbound";
}

Motion classify(const OrbitPhysics::Orbit& orbit)
{
    if (!(orbit.r0 > 0) || !std::isfinite(orbit.E) || !std::isfinite(orbit.L))
        return {};
    const AtStart s = atStart(orbit);
    if (s.K == 0)
        return parabola(s);
    if (s.slope.zero())
        return circle(s);
    if (s.slope.value < 0)
        return fromPeriapsis(s);
    if (s.curvature.value < 0)
        return fromApoapsis(s);
    return {OrbitClass::Plunging, std::nullopt};
}

bool neverReachesCentre(const OrbitPhysics::Orbit& orbit, OrbitClass kind)
{
    if (orbit.model == Model::Newton && orbit.L != 0)
        return true;
    return kind == OrbitClass::Bound || kind == OrbitClass::StableCircular || kind == OrbitClass::Separatrix;
}

} // namespace RadialMotion
