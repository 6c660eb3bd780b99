#include "sim/InclinedStart.h"

#include "sim/SpecialRadii.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace InclinedStart {

namespace {

using Real = long double;

// Six significant digits, as a message gives a number.
std::string text(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string startText(const OrbitStart& start, double degrees)
{
    return "The start at r0 = " + text(start.r0) + ", angular-speed fraction " + text(start.omFrac)
           + ", tilted by " + text(degrees) + "°,";
}

// R(r)/(r − r0), the cubic left of R = (E² − 1)·r⁴ + 2r³ + (a²(E² − 1) − L² − Q)·r²
// + 2((L − aE)² + Q)·r − a²Q once its root r0 is divided out, highest power first.
std::array<Real, 4> deflated(Real a, Real r0, const Constants& c)
{
    const Real E = c.E, L = c.L, Q = c.Q;
    const Real c4 = (E - 1) * (E + 1);
    const Real c3 = 2;
    const Real c2 = a * a * c4 - L * L - Q;
    const Real c1 = 2 * ((L - a * E) * (L - a * E) + Q);
    const Real b3 = c4;
    const Real b2 = c3 + b3 * r0;
    const Real b1 = c2 + b2 * r0;
    const Real b0 = c1 + b1 * r0;
    return {b3, b2, b1, b0};
}

Real cubicAt(const std::array<Real, 4>& k, Real r) { return ((k[0] * r + k[1]) * r + k[2]) * r + k[3]; }

// The real roots of the cubic, each polished by Newton's method.
std::vector<Real> realRoots(const std::array<Real, 4>& k)
{
    const Real b = k[1] / k[0], c = k[2] / k[0], d = k[3] / k[0];
    const Real p = c - b * b / 3;
    const Real q = 2 * b * b * b / 27 - b * c / 3 + d;
    const Real shift = -b / 3;
    std::vector<Real> roots;
    const Real discriminant = q * q / 4 + p * p * p / 27;
    if (discriminant < 0) {
        const Real m = 2 * std::sqrt(-p / 3);
        const Real angle = std::acos(std::clamp<Real>(3 * q / (p * m), -1, 1)) / 3;
        for (int j = 0; j < 3; ++j)
            roots.push_back(shift + m * std::cos(angle - 2 * std::numbers::pi_v<Real> * j / 3));
    } else {
        const Real s = std::sqrt(discriminant);
        roots.push_back(shift + std::cbrt(-q / 2 + s) + std::cbrt(-q / 2 - s));
    }
    for (Real& r : roots)
        for (int i = 0; i < 3; ++i) {
            const Real slope = (3 * k[0] * r + 2 * k[1]) * r + k[2];
            if (slope != 0)
                r -= cubicAt(k, r) / slope;
        }
    return roots;
}

// z₋ = cos²θ_min, the lesser root of β·z⁴ − (Q + L² + β)·z² + Q, in the form that keeps it
// where β·Q is small against (Q + L² + β)².
double zMinusOf(double a, const Constants& c)
{
    const double beta = a * a * (1 - c.E) * (1 + c.E);
    const double b = c.Q + c.L * c.L + beta;
    if (!(c.Q > 0))
        return 0;
    return 2 * c.Q / (b + std::sqrt(std::max(0.0, b * b - 4 * beta * c.Q)));
}

Started refused(Problem problem, std::string message, const Constants& c = {})
{
    Started s;
    s.problem = problem;
    s.message = std::move(message);
    s.constants = c;
    return s;
}

} // namespace

std::optional<Constants> constantsOf(const OrbitStart& start, double inclination)
{
    if (start.newton || !checkStart(start).ok())
        return std::nullopt;
    const StartValues v = startValues(start.r0, start.omFrac, start.spin, 1);
    if (!v.circular || !(v.E2 >= 0))
        return std::nullopt;
    const double a = start.spin;
    const double r = start.r0;
    const double E = std::sqrt(v.E2);
    const double L = v.L;
    const double delta = r * r - 2 * r + a * a;
    const double A = (r * r + a * a) * (r * r + a * a) - a * a * delta;
    const double omega = 2 * a * r / A;
    const double sine = std::sin(inclination);
    // 1 − cos ι as 2·sin²(ι/2), which keeps its digits for a small tilt.
    const double half = std::sin(inclination / 2);
    return Constants{E - omega * L * 2 * half * half, L * std::cos(inclination),
                     r * r * r * r * L * L * sine * sine / A};
}

Started fromStart(const OrbitStart& start, double degrees)
{
    if (!(degrees >= 0 && degrees <= maxInclinationDegrees))
        return refused(Problem::OutOfRange, "The inclination must be from 0 to 180 degrees.");
    if (start.newton)
        return refused(Problem::CannotStart,
                       "An orbit off the equator needs general relativity, not Newtonian gravity.");
    if (const StartCheck check = checkStart(start); !check.ok())
        return refused(Problem::CannotStart, check.message);
    const double inclination = degrees * std::numbers::pi / 180;
    const std::optional<Constants> found = constantsOf(start, inclination);
    if (!found)
        return refused(Problem::CannotStart, "The start has no real energy.");
    const Constants c = *found;
    const double a = start.spin;
    if (!(c.E < 1))
        return refused(
            Problem::Unbound,
            startText(start, degrees) + " escapes: its energy E = " + text(c.E) + " is not below 1.", c);
    const double horizon = SpecialRadii::horizon(a);
    const Real r0 = start.r0;
    const std::array<Real, 4> cubic = deflated(a, r0, c);
    const Real slope = cubicAt(cubic, r0); // R'(r0)
    std::vector<Real> roots = realRoots(cubic);
    std::sort(roots.begin(), roots.end());
    // A circle's r0 is a double root, which rounding may split to either side of it.
    Real other = r0;
    bool turns =
        std::any_of(roots.begin(), roots.end(), [r0](Real r) { return std::abs(r - r0) < 1e-7L * r0; });
    if (!turns && slope > 0) {
        // R rises beyond r0: r0 is the periapsis, the apoapsis the next root out.
        for (const Real r : roots)
            if (r > r0 && !turns) {
                other = r;
                turns = true;
            }
    } else if (!turns && slope < 0) {
        for (auto r = roots.rbegin(); r != roots.rend(); ++r)
            if (*r < r0 && !turns) {
                other = *r;
                turns = true;
            }
    }
    if (!turns || !(other > horizon))
        return refused(
            Problem::Plunges,
            startText(start, degrees) + " falls into the hole: it turns nowhere outside the horizon.", c);
    const double periapsis = double(std::min(r0, other));
    const double apoapsis = double(std::max(r0, other));
    const double p = 2 * periapsis * apoapsis / (periapsis + apoapsis);
    const double e = (apoapsis - periapsis) / (apoapsis + periapsis);
    const double zMinus = std::min(1.0, zMinusOf(a, c));
    const double x = c.L == 0 ? 0 : std::copysign(std::sqrt(1 - zMinus), c.L);
    const InclinedKerr::Solved solved = InclinedKerr::solve({a, p, e, x});
    // The shape's own constants must be the start's: otherwise r0 is R's third root, from which
    // the orbit falls in, or the turning points belong to no stable orbit.
    const bool same = solved.orbit && std::abs(solved.orbit->E - c.E) <= 1e-9
                      && std::abs(solved.orbit->L - c.L) <= 1e-9 * (1 + std::abs(c.L))
                      && std::abs(solved.orbit->Q - c.Q) <= 1e-8 * (1 + c.Q);
    if (!same) {
        return refused(Problem::BeyondSeparatrix,
                       startText(start, degrees) + " has no stable bound orbit: its turning points "
                           + text(periapsis) + " and " + text(apoapsis)
                           + " lie inside the separatrix, at p = " + text(InclinedKerr::separatrix(a, e, x))
                           + ".",
                       c);
    }
    Started s;
    s.orbit = solved.orbit;
    s.startAngle = r0 == other || double(r0) == periapsis ? 0 : std::numbers::pi;
    s.constants = c;
    return s;
}

} // namespace InclinedStart
