#include "sim/OrbitStart.h"

#include "sim/ConservedStart.h"
#include "sim/Model.h"
#include "sim/SpecialRadii.h"

#include "compat/NumberChars.h"
#include "compat/Translation.h"

#include <cmath>
#include <numbers>

namespace {

// The shortest text that reads back to the same double.
std::string exactText(double value)
{
    char text[32];
    const auto result = compat::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Five significant digits, rounded up so that every radius above the printed bound is valid
// (a bound that is a whole number within rounding stays whole).
std::string boundText(double bound)
{
    // The scale moves five digits in front of the decimal point. A bound of 1.55785 has scale 10⁴,
    // and 15578.5 rounds up to 15579, printed as 1.5579. The 1e-6 taken off below keeps a bound
    // such as 4.00000000001 from becoming 4.0001.
    const double scale = std::pow(10.0, 4 - std::floor(std::log10(bound)));
    return exactText(std::ceil(bound * scale - 1e-6) / scale);
}

Model modelOfStart(const OrbitStart& start) { return modelOf(start.newton ? 0 : 1, start.spin); }

StartCheck problem(StartProblem kind, std::string message) { return {kind, std::move(message)}; }

StartCheck checkRanges(const OrbitStart& s)
{
    using namespace StartLimits;
    if (!(s.r0 >= minR0 && s.r0 <= maxR0))
        return problem(StartProblem::OutOfRange,
                       translate("OrbitStart", "The radius must be from 1e-75 to 1e75."));
    if (!(s.omFrac >= minOmFrac && s.omFrac <= maxOmFrac))
        return problem(StartProblem::OutOfRange,
                       translate("OrbitStart", "The angular-speed fraction must be from -1 to 1."));
    if (!(s.spin >= minSpin && s.spin <= maxSpin))
        return problem(StartProblem::OutOfRange, translate("OrbitStart", "The spin must be from 0 to 1."));
    if (s.tdiv < minTdiv || s.tdiv > maxTdiv)
        return problem(StartProblem::OutOfRange,
                       fillIn(translate("OrbitStart", "The steps per period must be from %1."),
                              {StartLimits::tdivRange()}));
    if (s.newton && s.spin != 0)
        return problem(StartProblem::SpinWithNewton,
                       translate("OrbitStart", "Newtonian gravity takes no spin: a must be 0."));
    if (s.L && !(*s.L >= minL && *s.L <= maxL))
        return problem(StartProblem::OutOfRange,
                       translate("OrbitStart", "The angular momentum L must be from -1e75 to 1e75."));
    if (s.E && !(*s.E >= minE && *s.E <= maxE))
        return problem(StartProblem::OutOfRange,
                       translate("OrbitStart", "The energy E must be from -1e75 to 1e75."));
    return {};
}

// Whether a sum whose terms are as large as scale has lost more than six of its bits to
// cancellation: there the start forms it again without the cancellation. Elsewhere the terms'
// sum is kept as it is, so that every ordinary start keeps its bits.
bool cancels(double sum, double scale) { return std::abs(sum) < scale / 64; }

// The start's three sums as InitVals has always formed them, the size of their terms, and
// whether they cancel.
struct Sums {
    double X, xScale;   // X = r0³ − 3g·r0² ± 2a·r0^(3/2)
    double D, dScale;   // D = r0² − 2g·r0 + a²
    double staticLimit; // 1 − 2g/r0
    bool xCancels, dCancels, staticLimitCancels;
};

Sums sumsOf(double r0, double a, double g, Direction direction)
{
    const double s = std::sqrt(r0);
    const double A = 2 * s * s * s * a;
    const double G = r0 * r0 * r0 - 3 * g * r0 * r0;
    const double X = direction == Direction::Prograde ? G + A : G - A;
    const double xScale = r0 * r0 * r0 + 3 * g * r0 * r0 + A;
    const double D = r0 * r0 - 2 * g * r0 + a * a;
    const double dScale = r0 * r0 + 2 * g * r0 + a * a;
    const double staticLimit = 1 - 2 * g / r0;
    return {
        X, xScale, D, dScale, staticLimit, cancels(X, xScale), cancels(D, dScale), cancels(staticLimit, 1)};
}

// D formed from its roots, the horizons 1 ± √(1 − a²): r0 − 1 and 1 − a are exact where D is
// small, near the horizons of a fast spin.
double horizonFactors(double r0, double a) { return (r0 - 1) * (r0 - 1) - (1 - a) * (1 + a); }

// r0 − r for a root r of the circle test's cubic below, from the root's angle φ: r = 2·(1 +
// cos 2φ), the photon orbit's own formula, so that the difference is as exact as r.
double fromRoot(double r0, double phi) { return r0 - 2 * (1 + std::cos(2 * phi)); }

// The roots of the circle test's cubic s³ − 3s ± 2a (+ prograde) are s_k = 2·cos φ_k with
// φ_k = (arccos(∓a) − 2πk)/3, k = 0, 1, 2; the largest is the photon orbit's √r, the third is
// negative.
double rootAngle(double a, Direction direction, int k)
{
    return (std::acos(direction == Direction::Prograde ? -a : a) - 2 * std::numbers::pi * k) / 3;
}

// X = r0^(3/2)·(s³ − 3s ± 2a) with s = √r0, formed as the product of the cubic's root factors:
// near a root (the photon orbit) the sum of its terms cancels to nothing, but
// s − s_k = (r0 − s_k²)/(s + s_k) keeps every digit that s_k² has. Without spin the root is 3,
// and prograde at a = 1 the first two meet at s = 1, exactly: s³ − 3s + 2 = (s − 1)²·(s + 2).
double circleTestNearRoot(double r0, double a, Direction direction)
{
    const double s = std::sqrt(r0);
    if (a == 0)
        return r0 * r0 * (r0 - 3);
    if (a == 1 && direction == Direction::Prograde) {
        const double near = (r0 - 1) / (s + 1);
        return r0 * s * near * near * (s + 2);
    }
    double cubic = 1;
    for (int k = 0; k < 3; ++k) {
        const double phi = rootAngle(a, direction, k);
        const double root = 2 * std::cos(phi);
        cubic *= root > 0 ? fromRoot(r0, phi) / (s + root) : s - root;
    }
    return r0 * s * cubic;
}

// How many times its own rounding the product above carries: each positive root's square is a
// few units off, which its distance from r0 magnifies.
double rootAmplification(double r0, double a, Direction direction)
{
    double amplification = 0;
    for (int k = 0; k < 2; ++k) {
        const double phi = rootAngle(a, direction, k);
        if (std::cos(phi) > 0)
            amplification += 2 * (1 + std::cos(2 * phi)) / std::abs(fromRoot(r0, phi));
    }
    return amplification;
}

// L = g_tφ·u^t + g_φφ·u^φ from the metric, with u^t = (g_φφ·Ω² + 1)/(E − g_tφ·Ω) from its
// normalisation, g_tφ = −2a/r0 and g_φφ = r0² + a² + 2a²/r0: regular at the static limit r0 = 2,
// where the usual (D·Ω − 2aE/r0)/(1 − 2/r0) is 0/0 and loses a digit for every power of ten that
// r0 comes closer to it.
double angularMomentumNearStaticLimit(double r0, double a, double E, double Omega)
{
    const double gtphi = -2 * a / r0;
    const double gphiphi = r0 * r0 + a * a + 2 * a * a / r0;
    const double ut = (gphiphi * Omega * Omega + 1) / (E - gtphi * Omega);
    return gtphi * ut + gphiphi * Omega;
}

} // namespace

Direction directionOf(const OrbitStart& start)
{
    if (start.L)
        return *start.L > 0 ? Direction::Prograde : Direction::Retrograde;
    return directionOf(start.omFrac);
}

std::string StartLimits::tdivRange()
{
    return fillIn(translate("OrbitStart", "%1 to %2"), {std::to_string(minTdiv), std::to_string(maxTdiv)});
}

StartValues startValues(double r0, double omFrac, double a, std::int64_t gr)
{
    StartValues values;
    const double g = static_cast<double>(gr);
    const bool relativistic = gr == 1;
    const Sums sums = sumsOf(r0, a, g, directionOf(omFrac));
    const double X = relativistic && sums.xCancels ? circleTestNearRoot(r0, a, directionOf(omFrac)) : sums.X;
    values.circular = X > 0;
    if (!values.circular)
        return values;
    values.OmegaC = 1 / std::sqrt(X);
    values.Omega = omFrac * values.OmegaC;
    const double D = relativistic && sums.dCancels ? horizonFactors(r0, a) : sums.D;
    values.E2 = D * values.Omega * values.Omega + 1 - 2 * g / r0;
    if (values.E2 >= 0) {
        const double E = std::sqrt(values.E2);
        values.L = relativistic && a != 0 && sums.staticLimitCancels
                       ? angularMomentumNearStaticLimit(r0, a, E, values.Omega)
                       : (D * values.Omega - 2 * a * E / r0) / sums.staticLimit;
    }
    return values;
}

StartRounding startRounding(double r0, double a, Direction direction)
{
    const Sums sums = sumsOf(r0, a, 1, direction);
    double amplification = 1;
    if (!sums.xCancels)
        amplification += sums.xScale / std::abs(sums.X);
    else if (a != 0 && !(a == 1 && direction == Direction::Prograde))
        amplification += rootAmplification(r0, a, direction); // exact roots 3 and 1 lose nothing
    const double D = sums.dCancels ? horizonFactors(r0, a) : sums.D;
    amplification += (sums.dCancels ? (r0 - 1) * (r0 - 1) + (1 - a) * (1 + a) : sums.dScale) / std::abs(D);
    const bool fromMetric = a != 0 && sums.staticLimitCancels;
    return {amplification, fromMetric ? 1 : std::min(1.0, std::abs(sums.staticLimit))};
}

StartCheck checkStart(const OrbitStart& start)
{
    if (StartCheck ranges = checkRanges(start); !ranges.ok())
        return ranges;
    if (start.L || start.E)
        return ConservedStart::values(start).check;
    const StartValues values = startValues(start.r0, start.omFrac, start.spin, start.newton ? 0 : 1);
    const std::string r0 = exactText(start.r0);
    if (!values.circular)
        return problem(
            StartProblem::NoCircularOrbit,
            fillIn(translate("OrbitStart", "No circular orbit at r = %1: %2."), {r0, validRadii(start)}));
    if (values.E2 < 0)
        return problem(
            StartProblem::NoRealEnergy,
            fillIn(
                translate("OrbitStart",
                          "No real energy for this start (E² < 0 at r = %1): start faster or farther out."),
                {r0}));
    if (!std::isfinite(values.E2) || !std::isfinite(values.L))
        return problem(
            StartProblem::NotFinite,
            fillIn(translate("OrbitStart", "The start's energy or angular momentum is not finite at r = %1."),
                   {r0}));
    return {};
}

std::string validRadii(const OrbitStart& start)
{
    const Model model = modelOfStart(start);
    const Direction direction = directionOf(start);
    const bool prograde = direction == Direction::Prograde;
    if (start.L && model != Model::Newton)
        return fillIn(model == Model::Kerr ? translate("OrbitStart", "r > %1 for a start by L with a = %2")
                                           : translate("OrbitStart", "r > %1 for a start by L"),
                      {boundText(SpecialRadii::horizon(start.spin)), exactText(start.spin)});
    switch (model) {
    case Model::Newton: return translate("OrbitStart", "any r > 0 for a Newtonian orbit");
    case Model::Schwarzschild:
        return prograde ? translate("OrbitStart", "r > 3 for a prograde Schwarzschild orbit")
                        : translate("OrbitStart", "r > 3 for a retrograde Schwarzschild orbit");
    case Model::Kerr: break;
    }
    return fillIn(prograde ? translate("OrbitStart", "r > %1 for a prograde Kerr orbit with a = %2")
                           : translate("OrbitStart", "r > %1 for a retrograde Kerr orbit with a = %2"),
                  {boundText(SpecialRadii::photonOrbit(start.spin, direction)), exactText(start.spin)});
}
