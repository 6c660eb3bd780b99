/*
 * Turns a start given by L, or by L and E, into the energy, radial velocity and angular speeds the
 * integrator needs, or into a refusal with its message. The main values function tests the horizon
 * first, then finds the least energy at r0, takes the inward speed from what E has above it, and
 * last checks that the results are finite. The slider's fraction and the change of gravity model
 * are both derived from its outcome.
 */
#include "sim/ConservedStart.h"

#include "sim/OrbitPhysics.h"
#include "sim/SpecialRadii.h"

#include "compat/NumberChars.h"

#include <algorithm>
#include <cmath>

namespace ConservedStart {

namespace {

std::string exactText(double value)
{
    char text[32];
    const auto result = compat::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

Outcome refused(StartProblem kind, std::string message) { return {{kind, std::move(message)}, {}}; }

// The quadratic A·E² + B·E + C of the radial equation at rest, and its discriminant.
struct AtRest {
    double A, B, C, D;
};

AtRest atRest(double r0, double a, double L)
{
    const double u = 1 / r0;
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double A = 1 + a * a * u2 + 2 * a * a * u3;
    const double B = -4 * a * L * u3;
    const double delta = OrbitPhysics::horizonFunction(a, u);
    const double C = -(delta + L * L * u2 * (1 - 2 * u));
    // B² − 4AC = 4·(Δ/r²)·(A + L²u²): the product keeps the digits that the difference loses
    // beside the horizon, where the two roots meet.
    return {A, B, C, 4 * delta * (A + L * L * u2)};
}

double largerRoot(const AtRest& q)
{
    const double root = std::sqrt(q.D);
    // Each form adds numbers of the same sign, so no digits cancel. At r0 = 4 with a = 0 and L =
    // 0, A = 1, B = 0 and D = 2, which gives √2/2 ≈ 0.707.
    return q.B <= 0 ? (-q.B + root) / (2 * q.A) : 2 * q.C / (-q.B - root);
}

// d²r/dτ² at r0 with the model's coefficients (OrbitPhysics.h): −u² + B·u³ − 3K·u⁴.
double firstAcceleration(const OrbitPhysics::Orbit& orbit)
{
    const OrbitPhysics::PotentialCoefficients v = OrbitPhysics::potentialCoefficients(orbit);
    const double u = 1 / orbit.r0;
    const double u2 = u * u;
    return -u2 + double(v.B) * u2 * u - 3 * double(v.K) * u2 * u2;
}

} // namespace

double energyAtRest(double r0, double a, double L)
{
    if (a == 0) {
        const double u = 1 / r0;
        return std::sqrt((1 - 2 * u) * (1 + L * L * u * u));
    }
    return largerRoot(atRest(r0, a, L));
}

Outcome values(double r0, double a, std::int64_t gr, double L, std::optional<double> E)
{
    const Model model = modelOf(gr, a);
    const std::string at = "r = " + exactText(r0);
    if (const std::optional<double> horizon = SpecialRadii::horizon(model, a); horizon && r0 <= *horizon)
        return refused(StartProblem::InsideHorizon,
                       "No start by L at " + at + ": it is on or inside the horizon ("
                           + validRadii({.r0 = r0, .spin = a, .newton = gr == 0, .L = L}) + ").");
    // Reads *E, so it may be called only where E was given.
    const auto belowPotential = [&](double least) {
        return refused(StartProblem::BelowPotential,
                       "E = " + exactText(*E) + " is below the least energy at " + at + " for L = "
                           + exactText(L) + ", " + exactText(least) + ": the particle cannot be there.");
    };
    Values values;
    const double u = 1 / r0;
    double v2 = 0;
    if (model == Model::Newton) {
        const double least = -u + L * L * u * u / 2;
        values.E = std::sqrt(1 + L * u * L * u);
        if (E) {
            if (*E < least)
                return belowPotential(least);
            // At r0 = 10 with L = 4 the least energy is −0.1 + 0.08 = −0.02, so E = 0 gives v2 =
            // 0.04 and v0 = −0.2.
            v2 = 2 * (*E - least);
        }
    } else {
        const AtRest q = atRest(r0, a, L);
        const double least = a == 0 ? energyAtRest(r0, 0, L) : largerRoot(q);
        values.E = least;
        if (E) {
            if (*E < least)
                return belowPotential(least);
            const double above = *E - least;
            // At r0 = 4 with a = 0, L = 0 and E = 1, above is about 0.293 and √D about 1.414, so
            // v2 = 0.293 · 1.707 = 0.5. The subtraction in the energy happens once, in above, and
            // v2 is exactly 0 when E equals the least energy.
            v2 = above * (q.A * above + std::sqrt(q.D));
            values.E = *E;
        }
    }
    values.v0 = -std::sqrt(v2);
    const OrbitPhysics::Orbit orbit{model, a, values.E, L, r0, values.v0};
    values.Omega = OrbitPhysics::angularSpeed(orbit, r0);
    // L = 0 takes the −1 side along with the negative values.
    const StartValues circle = startValues(r0, L > 0 ? 1 : -1, a, gr);
    values.circular = circle.circular;
    values.OmegaC = circle.circular ? circle.OmegaC : startValues(r0, 1, 0, 0).OmegaC;
    // A NaN energy gets past the comparisons with the least energy, because a comparison with NaN
    // is false, and is stopped here. OmegaC must also be positive, since the step is a fraction of
    // that circle's period.
    if (!std::isfinite(values.E) || !std::isfinite(values.v0) || !std::isfinite(values.Omega)
        || !std::isfinite(values.OmegaC) || !(values.OmegaC > 0) || !std::isfinite(firstAcceleration(orbit)))
        return refused(StartProblem::NotFinite,
                       "The start's energy, radial velocity or first step is not finite at " + at + ".");
    return {{}, values};
}

double shownFraction(const OrbitStart& start)
{
    if (!start.L)
        return start.omFrac;
    const Outcome outcome = values(start);
    if (!outcome.check.ok() || !outcome.values.circular)
        return 0;
    // The clamp matters for starts faster than the circle: in Newton's model at r0 = 4 the circle
    // has L = 2, so L = 3 gives 1.5 and is shown as 1.
    return std::clamp(outcome.values.Omega / outcome.values.OmegaC, -1.0, 1.0);
}

std::optional<double> sameMotion(const OrbitStart& from, const OrbitStart& to)
{
    if (!from.L || !from.E || !to.L)
        return to.E;
    const Outcome outcome = values(from);
    if (!outcome.check.ok())
        return to.E;
    const double spin = to.newton ? 0 : to.spin;
    // Only the radial velocity comes from the first start; L and r0 are read from the second. A
    // Newtonian start at r0 = 4 with L = 0 and E = 0 moves at v0 ≈ −0.707, and without spin the
    // relativistic energy of that motion is √(0.5 + 0.5) = 1.
    return OrbitPhysics::energyAt(modelOf(to.newton ? 0 : 1, spin), spin, *to.L, to.r0, outcome.values.v0);
}

Outcome values(const OrbitStart& start)
{
    if (!start.L) {
        if (start.E)
            return refused(StartProblem::EnergyWithoutL,
                           "E alone fixes no orbit at r0: give L with it (or start from the angular speed).");
        // The check is ok but every value is still zero, OmegaC included, so a caller must test
        // for L before using them, as shownFraction does.
        return {};
    }
    return values(start.r0, start.newton ? 0 : start.spin, start.newton ? 0 : 1, *start.L, start.E);
}

} // namespace ConservedStart
