#pragma once

#include "sim/Model.h"

#include <optional>

// The characteristic radii of the equatorial plane, in units of GM/c² (Bardeen, Press &
// Teukolsky 1972, ApJ 178, 347), for a spin 0 ≤ a ≤ 1. Newtonian gravity has none of them;
// Schwarzschild is the a = 0 case of each formula.
//
//   outer horizon          r₊ = 1 + √(1 − a²)
//   ergosphere (equator)   r = 2, the static limit, for a > 0 only
//   circular photon orbit  r_ph = 2·(1 + cos(⅔·arccos(∓a)))              (− prograde)
//   innermost stable       Z₁ = 1 + (1 − a²)^⅓·((1 + a)^⅓ + (1 − a)^⅓),  Z₂ = √(3a² + Z₁²)
//   circular orbit         r_isco = 3 + Z₂ ∓ √((3 − Z₁)·(3 + Z₁ + 2·Z₂))  (− prograde)
//
// r_ph is also the root of r^(3/2) − 3·r^(1/2) ± 2a = 0, the radius inside which the
// integrator's start finds no circular orbit. Schwarzschild: r₊ = 2, r_ph = 3, r_isco = 6.
namespace SpecialRadii {

double horizon(double a);
double photonOrbit(double a, Direction direction);
double isco(double a, Direction direction);

// The same for a model: nothing for Newton, the ergosphere only for Kerr.
std::optional<double> horizon(Model model, double a);
std::optional<double> ergosphere(Model model);
std::optional<double> photonOrbit(Model model, double a, Direction direction);
std::optional<double> isco(Model model, double a, Direction direction);

// Every radius above for one central object, worked out at once: what a plot of it marks.
struct OfBody {
    std::optional<double> horizon;
    std::optional<double> ergosphere;
    std::optional<double> photonPrograde, photonRetrograde;
    std::optional<double> iscoPrograde, iscoRetrograde;
};
OfBody ofBody(Model model, double a);

} // namespace SpecialRadii
