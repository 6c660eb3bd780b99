#include "sim/OrbitStart.h"

#include "sim/Model.h"
#include "sim/SpecialRadii.h"

#include "compat/NumberChars.h"

#include <cmath>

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
    const double scale = std::pow(10.0, 4 - std::floor(std::log10(bound)));
    return exactText(std::ceil(bound * scale - 1e-6) / scale);
}

const char* directionName(Direction direction)
{
    return direction == Direction::Prograde ? "prograde" : "retrograde";
}

Model modelOfStart(const OrbitStart& start) { return modelOf(start.newton ? 0 : 1, start.spin); }

StartCheck problem(StartProblem kind, std::string message) { return {kind, std::move(message)}; }

StartCheck checkRanges(const OrbitStart& s)
{
    using namespace StartLimits;
    if (!(s.r0 >= minR0 && s.r0 <= maxR0))
        return problem(StartProblem::OutOfRange, "The radius must be from 1e-75 to 1e75.");
    if (!(s.omFrac >= minOmFrac && s.omFrac <= maxOmFrac))
        return problem(StartProblem::OutOfRange, "The angular-speed fraction must be from -1 to 1.");
    if (!(s.spin >= minSpin && s.spin <= maxSpin))
        return problem(StartProblem::OutOfRange, "The spin must be from 0 to 1.");
    if (s.tdiv < minTdiv || s.tdiv > maxTdiv)
        return problem(StartProblem::OutOfRange,
                       "The steps per period must be from " + StartLimits::tdivRange() + ".");
    if (s.newton && s.spin != 0)
        return problem(StartProblem::SpinWithNewton, "Newtonian gravity takes no spin: a must be 0.");
    return {};
}

} // namespace

std::string StartLimits::tdivRange() { return std::to_string(minTdiv) + " to " + std::to_string(maxTdiv); }

StartValues startValues(double r0, double omFrac, double a, std::int64_t gr)
{
    StartValues values;
    const double g = static_cast<double>(gr);
    const double s = std::sqrt(r0);
    const double A = 2 * s * s * s * a;
    const double G = r0 * r0 * r0 - 3 * g * r0 * r0;
    const double X = omFrac > 0 ? G + A : G - A;
    values.circular = X > 0;
    if (!values.circular)
        return values;
    values.OmegaC = 1 / std::sqrt(X);
    values.Omega = omFrac * values.OmegaC;
    const double D = r0 * r0 - 2 * g * r0 + a * a;
    values.E2 = D * values.Omega * values.Omega + 1 - 2 * g / r0;
    if (values.E2 >= 0) {
        const double E = std::sqrt(values.E2);
        values.L = (D * values.Omega - 2 * a * E / r0) / (1 - 2 * g / r0);
    }
    return values;
}

StartCheck checkStart(const OrbitStart& start)
{
    if (StartCheck ranges = checkRanges(start); !ranges.ok())
        return ranges;
    const StartValues values = startValues(start.r0, start.omFrac, start.spin, start.newton ? 0 : 1);
    const std::string at = "r = " + exactText(start.r0);
    if (!values.circular)
        return problem(StartProblem::NoCircularOrbit,
                       "No circular orbit at " + at + ": " + validRadii(start) + ".");
    if (values.E2 < 0)
        return problem(StartProblem::NoRealEnergy,
                       "No real energy for this start (E² < 0 at " + at + "): start faster or farther out.");
    if (!std::isfinite(values.E2) || !std::isfinite(values.L))
        return problem(StartProblem::NotFinite,
                       "The start's energy or angular momentum is not finite at " + at + ".");
    return {};
}

std::string validRadii(const OrbitStart& start)
{
    const Model model = modelOfStart(start);
    const Direction direction = directionOf(start.omFrac);
    switch (model) {
    case Model::Newton: return "any r > 0 for a Newtonian orbit";
    case Model::Schwarzschild:
        return "r > 3 for a " + std::string(directionName(direction)) + " Schwarzschild orbit";
    case Model::Kerr: break;
    }
    return "r > " + boundText(SpecialRadii::photonOrbit(start.spin, direction)) + " for a "
           + directionName(direction) + " Kerr orbit with a = " + exactText(start.spin);
}
