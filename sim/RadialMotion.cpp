#include "sim/RadialMotion.h"

#include "sim/OrbitStart.h"

#include "sim/SpecialRadii.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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
    Rounded slope;        // P'(u0)
    Rounded curvature;    // P''(u0)
    Rounded discriminant; // of Q
    std::optional<double> horizon;
};

// How the start rounded E and L (OrbitStart.h): for Newton only the few units of its last
// operations; for the relativistic models more where its sums lost digits to cancellation.
StartRounding roundingOf(const OrbitPhysics::Orbit& o)
{
    if (o.model == Model::Newton)
        return {};
    return startRounding(o.r0, std::abs(o.a), o.L >= 0 ? Direction::Prograde : Direction::Retrograde);
}

AtStart atStart(const OrbitPhysics::Orbit& o)
{
    const auto v = OrbitPhysics::potentialCoefficients(o);
    const StartRounding rounding = roundingOf(o);
    const Real units = roundingUnits * rounding.amplification;
    const Real u0 = 1 / Real(o.r0);
    // A start that divides L by 1 − 2/r0 divides its rounding too: L then carries the rounding of a
    // value lSize large.
    const Real l = std::abs(Real(o.L));
    const Real lSize = l / rounding.lDivisor;
    const Real aE = std::abs(Real(o.a) * o.E);
    // The magnitudes behind K = (L − aE)² and B = a²(1 − E²) + L², whose differences lose the
    // digits of their terms. A square's rounding is its value times twice its root's relative
    // one, so L's enlarged rounding enters once, not squared: squared, it would swallow every
    // slope and curvature near r0 = 2 and call each start there a marginally stable circle.
    const Real kSize = v.K == 0 ? 0 : (l + aE) * (lSize + aE);
    const Real bSize = aE * aE + Real(o.a) * o.a + l * lSize;
    const Real K = v.K;
    const Real B = v.B;
    const Real p = K * u0 - B / 2;
    const Real q = p * u0 + 1;
    const Real pSize = kSize * u0 + bSize / 2;
    const Real qSize = pSize * u0 + 1;
    return {u0,
            K,
            B,
            p,
            q,
            {3 * K * u0 * u0 - B * u0 + 1, units * (3 * kSize * u0 * u0 + bSize * u0 + 1)},
            {6 * K * u0 - B, units * (6 * kSize * u0 + bSize)},
            {p * p - 4 * K * q, units * (2 * std::abs(p) * pSize + 4 * K * qSize + 4 * std::abs(q) * kSize)},
            SpecialRadii::horizon(o.model, o.a)};
}

// Whether the particle at u would be on or inside the horizon.
bool insideHorizon(const AtStart& s, Real u) { return s.horizon && 1 / u <= *s.horizon; }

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

// The radial function of a moving state, P(u) = C − V(u) with C = V(u0) + v0²/2.
struct Moving {
    Real K;
    Real B;
    Real C;
    Real operator()(Real u) const { return ((K * u - B / 2) * u + 1) * u + C; }
};

// A root of P in [lo, hi], where P is monotone and changes sign (or vanishes at an end).
Real bisect(const Moving& P, Real lo, Real hi)
{
    const bool risingInside = P(lo) <= 0; // P goes from ≤ 0 at lo to ≥ 0 at hi
    for (int i = 0; i < 256; ++i) {
        const Real mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        if ((P(mid) <= 0) == risingInside)
            lo = mid;
        else
            hi = mid;
    }
    return lo + (hi - lo) / 2;
}

// Where P' vanishes for u > 0, ascending: P is monotone between them.
std::vector<Real> bends(const Moving& P)
{
    std::vector<Real> at;
    if (P.K == 0) {
        if (P.B > 0)
            at.push_back(1 / P.B);
        return at;
    }
    const Real discriminant = P.B * P.B - 12 * P.K;
    if (discriminant <= 0)
        return at;
    // 3K·u² − B·u + 1 = 0 without cancellation: the product of the roots is 1/(3K).
    const Real w = (P.B + std::copysign(std::sqrt(discriminant), P.B)) / 2;
    for (Real u : {w / (3 * P.K), 1 / w})
        if (u > 0)
            at.push_back(u);
    std::sort(at.begin(), at.end());
    return at;
}

// The largest root of P below u0 (the outer turning point), if it lies at some u > 0.
std::optional<Real> outerRoot(const Moving& P, Real u0, const std::vector<Real>& at)
{
    Real hi = u0;
    for (auto bend = at.rbegin(); bend != at.rend(); ++bend) {
        if (*bend >= hi)
            continue;
        if (P(*bend) <= 0)
            return bisect(P, *bend, hi);
        hi = *bend;
    }
    if (P(0) < 0) // C < 0: bound on this side; C = 0 turns only at infinity
        return bisect(P, 0, hi);
    return std::nullopt;
}

// The smallest root of P above u0 (the inner turning point).
std::optional<Real> innerRoot(const Moving& P, Real u0, const std::vector<Real>& at)
{
    Real lo = u0;
    for (Real bend : at) {
        if (bend <= lo)
            continue;
        if (P(bend) <= 0)
            return bisect(P, lo, bend);
        lo = bend;
    }
    // Beyond the last bend P falls for ever only when K = 0 < B (Newton's centrifugal barrier).
    if (!(P.K == 0 && P.B > 0))
        return std::nullopt;
    Real hi = 2 * lo;
    for (int i = 0; i < 16384 && P(hi) > 0; ++i)
        hi *= 2;
    return P(hi) > 0 ? std::nullopt : std::optional<Real>(bisect(P, lo, hi));
}

OrbitPhysics::Orbit startingAt(OrbitPhysics::Orbit orbit, Real u)
{
    orbit.r0 = double(1 / u);
    orbit.v0 = 0;
    return orbit;
}

} // namespace

std::optional<OrbitPhysics::Orbit> atTurningPoint(const OrbitPhysics::Orbit& orbit)
{
    if (orbit.v0 == 0)
        return orbit;
    const auto v = OrbitPhysics::potentialCoefficients(orbit);
    const Real u0 = 1 / Real(orbit.r0);
    const Real v0 = orbit.v0;
    const Real V0 = -u0 + v.B * u0 * u0 / 2 - v.K * u0 * u0 * u0;
    const Moving P{v.K, v.B, V0 + v0 * v0 / 2};
    const std::vector<Real> at = bends(P);
    if (const std::optional<Real> outer = outerRoot(P, u0, at))
        return startingAt(orbit, *outer);
    const std::optional<Real> inner = innerRoot(P, u0, at);
    const std::optional<double> horizon = SpecialRadii::horizon(orbit.model, orbit.a);
    if (inner && !(horizon && 1 / *inner <= *horizon))
        return startingAt(orbit, *inner);
    return std::nullopt;
}

const char* className(OrbitClass kind)
{
    switch (kind) {
    case OrbitClass::StableCircular: return "stable circular";
    case OrbitClass::UnstableCircular: return "unstable circular";
    case OrbitClass::MarginallyStableCircular: return "marginally stable circular";
    case OrbitClass::Bound: return "bound";
    case OrbitClass::Separatrix: return "separatrix";
    case OrbitClass::Plunging: return "plunging";
    case OrbitClass::InsideHorizon: return "inside the horizon";
    case OrbitClass::Unbound: break;
    }
    return "unbound";
}

Motion classify(const OrbitPhysics::Orbit& orbit)
{
    if (!(orbit.r0 > 0) || !std::isfinite(orbit.E) || !std::isfinite(orbit.L) || !std::isfinite(orbit.v0))
        return {};
    // Prograde circles of a spinning centre exist formally inside its inner horizon, so such a
    // start has an E and an L; the band they give would reach across both horizons.
    if (const std::optional<double> horizon = SpecialRadii::horizon(orbit.model, orbit.a);
        horizon && orbit.r0 <= *horizon)
        return {OrbitClass::InsideHorizon, std::nullopt};
    if (orbit.v0 != 0) {
        if (const std::optional<OrbitPhysics::Orbit> turning = atTurningPoint(orbit))
            return classify(*turning);
        return {orbit.v0 > 0 ? OrbitClass::Unbound : OrbitClass::Plunging, std::nullopt};
    }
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
