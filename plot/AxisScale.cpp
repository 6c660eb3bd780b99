#include "plot/AxisScale.h"

#include <algorithm>

namespace {

// Moves the end nearer to zero onto zero when it lies within rtiz x span of it; above 99 zero
// is always included.
void includeZero(double& vMin, double& vMax, double rtiz)
{
    const double span = vMax - vMin;
    const bool always = rtiz > 99;
    if (vMin > 0 && (vMin <= rtiz * span || always))
        vMin = 0;
    else if (vMax < 0 && (std::abs(vMax) <= rtiz * span || always))
        vMax = 0;
}

// Spans between 0.01 and 10000 are labelled as they are; others in thousands, thousandths, ...
// The 1e-6 keeps an exact power of 1000 (whose logarithm may come out a hair low) in its decade.
std::optional<Integer> tickPower(double span)
{
    if (0.01 < span && span < 10000)
        return 0;
    const auto thousands = exactInteger(std::floor(std::log(span) / std::log(1000.0) + 1e-6));
    if (!thousands)
        return std::nullopt;
    return 3 * *thousands;
}

// Widens the range to whole major steps; an end less than 5 % of a step beyond a step is pulled
// back onto it instead, so that 0.3 .. 9.7 gives 0 .. 10 but -0.03 .. 10.03 does too.
void roundToMajor(double& vMin, double& vMax, double major, double tFactor)
{
    const double step = major * tFactor;
    vMin = major * std::floor(vMin / step + 0.05) * tFactor;
    vMax = major * std::ceil(vMax / step - 0.05) * tFactor;
}

bool usable(const AxisScale& s)
{
    return s.tFactor > 0 && std::isfinite(s.tFactor) && s.vMax > s.vMin && std::isfinite(s.vMinF)
           && std::isfinite(s.vMaxF) && s.vToPix > 0 && std::isfinite(s.vToPix);
}

} // namespace

double powerOfTen(Integer e)
{
    const double magnitude = std::pow(10.0, std::abs(static_cast<double>(e)));
    return e < 0 ? 1 / magnitude : magnitude;
}

double tickStep(Integer n)
{
    static constexpr double multipliers[] = {1, 2, 5, 10};
    // For negative n, division and remainder truncate toward zero, so the remainder + 3 lies in
    // 1 .. 3 and the exponent is one lower: -1 -> 5 x 10^-1, -3 -> 10 x 10^-2.
    const Integer r = n >= 0 ? n % 3 : n % 3 + 3;
    const Integer e = n >= 0 ? n / 3 : n / 3 - 1;
    const double m = multipliers[r];
    return e < 0 ? m / powerOfTen(-e) : m * powerOfTen(e);
}

std::optional<Integer> exactInteger(double wholeValue)
{
    constexpr double limit = 9007199254740992.0; // 2^53
    if (!(std::abs(wholeValue) <= limit))
        return std::nullopt;
    return static_cast<Integer>(wholeValue);
}

std::optional<AxisScale> computeAxisScale(const ScaleSettings& settings, const TickSizeFunction& tickSize)
{
    double vMin = settings.vMin;
    double vMax = settings.vMax;
    if (settings.cLength < 1 || !(vMax - vMin > 0) || !std::isfinite(vMax - vMin))
        return std::nullopt;
    includeZero(vMin, vMax, settings.rtiz);

    AxisScale scale;
    const auto tPower = tickPower(vMax - vMin);
    if (!tPower)
        return std::nullopt;
    scale.tPower = *tPower;
    scale.tFactor = powerOfTen(scale.tPower);

    // The value distance, in units of tFactor, that covers minTPix pixels; the minor step is the
    // first of the sequence not much smaller than it.
    const double x = static_cast<double>(settings.minTPix) * (vMax - vMin)
                     / static_cast<double>(settings.cLength) / scale.tFactor;
    const auto tickN = exactInteger(std::ceil(3 * std::log(x) * settings.invLog10 - 0.15));
    if (!tickN)
        return std::nullopt;
    scale.tickN = *tickN;

    const double major = tickSize(scale.tickN + 2);
    if (!settings.noAdj)
        roundToMajor(vMin, vMax, major, scale.tFactor);
    scale.vMin = vMin;
    scale.vMax = vMax;
    // The tolerance is a share of the span, so that it stays far below a pixel however deep the
    // zoom: a share of the values themselves reaches pixels beyond the frame once the span is
    // small beside them (1e-5 of 15 is 5 pixels on 400 pixels for 14.994 .. 15.006).
    const double tolerance = toleranceShare * (vMax - vMin);
    scale.vMinF = vMin - tolerance;
    scale.vMaxF = vMax + tolerance;
    scale.vToPix = static_cast<double>(settings.cLength) / (vMax - vMin);
    if (!usable(scale) || !tickIndices(vMin, vMax, tickSize(scale.tickN), major, scale.tFactor))
        return std::nullopt;
    return scale;
}

std::optional<TickIndices> tickIndices(double vMin, double vMax, double minor, double major, double tFactor)
{
    // The 1e-6 keeps a tick that lies on an end of the range despite rounding.
    const auto first = exactInteger(std::ceil(vMin / (minor * tFactor) - 1e-6));
    const auto last = exactInteger(std::floor(vMax / (minor * tFactor) + 1e-6));
    const auto ratio = exactInteger(std::round(major / minor));
    if (!first || !last || !ratio || *ratio < 1)
        return std::nullopt;
    const auto firstMajor = exactInteger(*ratio * std::ceil(vMin / (major * tFactor) - 1e-6));
    if (!firstMajor)
        return std::nullopt;

    TickIndices ticks;
    ticks.first = *first;
    ticks.last = std::min(*last, *first + MaxTicks - 1);
    ticks.ratio = *ratio;
    ticks.firstMajor = *firstMajor < *first ? *firstMajor + *ratio : *firstMajor;
    return ticks;
}
