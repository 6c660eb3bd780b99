/*
 * Works out closed-form orbital radii from the spin, without iteration or shared state. The
 * functions of a alone hold the formulas and expect 0 ≤ a ≤ 1; above 1 the horizon and photon
 * orbit come out as NaN. The overloads taking a Model decide first whether the radius exists, and
 * ofBody collects their answers.
 */
#include "sim/SpecialRadii.h"

#include <cmath>

namespace SpecialRadii {

namespace {

// The prograde formulas take −a where the retrograde ones take +a.
double signedSpin(double a, Direction direction) { return direction == Direction::Prograde ? -a : a; }

bool relativistic(Model model) { return model != Model::Newton; }

} // namespace

double horizon(double a) { return 1 + std::sqrt(1 - a * a); }

double photonOrbit(double a, Direction direction)
{
    // For a = 1 the prograde angle is ⅔·π, giving 2·(1 − 0.5) = 1; the retrograde angle is 0,
    // giving 4.
    return 2 * (1 + std::cos(2.0 / 3.0 * std::acos(signedSpin(a, direction))));
}

double isco(double a, Direction direction)
{
    // For a = 1, z1 = 1, z2 = 2 and root = 4: prograde 1, retrograde 9.
    const double z1 = 1 + std::cbrt(1 - a * a) * (std::cbrt(1 + a) + std::cbrt(1 - a));
    const double z2 = std::sqrt(3 * a * a + z1 * z1);
    const double root = std::sqrt((3 - z1) * (3 + z1 + 2 * z2));
    return direction == Direction::Prograde ? 3 + z2 - root : 3 + z2 + root;
}

std::optional<double> horizon(Model model, double a)
{
    return relativistic(model) ? std::optional(horizon(a)) : std::nullopt;
}

std::optional<double> ergosphere(Model model)
{
    return model == Model::Kerr ? std::optional(2.0) : std::nullopt;
}

std::optional<double> photonOrbit(Model model, double a, Direction direction)
{
    return relativistic(model) ? std::optional(photonOrbit(a, direction)) : std::nullopt;
}

std::optional<double> isco(Model model, double a, Direction direction)
{
    return relativistic(model) ? std::optional(isco(a, direction)) : std::nullopt;
}

OfBody ofBody(Model model, double a)
{
    return {horizon(model, a),
            ergosphere(model),
            photonOrbit(model, a, Direction::Prograde),
            photonOrbit(model, a, Direction::Retrograde),
            isco(model, a, Direction::Prograde),
            isco(model, a, Direction::Retrograde)};
}

} // namespace SpecialRadii
