/*
 * Finds the radii where the effective potential for an orbit's L has a local top or bottom.
 * extrema walks a grid of radii outwards and compares each sample with its two neighbours; refined
 * narrows each hit down within those neighbours, and dropFlatPairs then removes pairs that are
 * only rounding noise. The results are in order of increasing radius, and their values are
 * energies in the sense of energyAt.
 */
#include "sim/PotentialShape.h"

#include "sim/SpecialRadii.h"

#include <cmath>

namespace PotentialShape {

namespace {

constexpr int gridPoints = 2000;

double potentialAt(const OrbitPhysics::Orbit& o, double r)
{
    return OrbitPhysics::effectivePotential(o.model, o.a, o.L, r);
}

// The extremum of the potential between low and high, a top or a bottom, by golden sections.
Extremum refined(const OrbitPhysics::Orbit& o, double low, double high, bool top)
{
    const double golden = (std::sqrt(5.0) - 1) / 2;
    const auto better = [top](double a, double b) { return top ? a > b : a < b; };
    double a = high - golden * (high - low);
    double b = low + golden * (high - low);
    double va = potentialAt(o, a);
    double vb = potentialAt(o, b);
    for (int i = 0; i < 100 && high - low > 1e-15 * high; ++i) {
        if (better(va, vb)) {
            high = b;
            // The golden ratio satisfies g² = 1 − g, so the old inner point a lands where the new
            // b belongs. Its value is reused, and each round costs one evaluation instead of two.
            b = a;
            vb = va;
            a = high - golden * (high - low);
            va = potentialAt(o, a);
        } else {
            low = a;
            a = b;
            va = vb;
            b = low + golden * (high - low);
            vb = potentialAt(o, b);
        }
    }
    const double r = (low + high) / 2;
    return {r, potentialAt(o, r), top};
}

// Drops a neighbouring top and bottom that rounding alone tells apart.
void dropFlatPairs(std::vector<Extremum>& found)
{
    for (std::size_t i = 1; i < found.size(); ++i) {
        const double scale = std::max(std::abs(found[i].value), std::abs(found[i - 1].value));
        if (std::abs(found[i].value - found[i - 1].value) <= 1e-12 * scale) {
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                        found.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            // The erased pair makes new neighbours, so the scan starts over; the loop's increment
            // brings i back to 1.
            i = 0;
        }
    }
}

} // namespace

std::vector<Extremum> extrema(const OrbitPhysics::Orbit& orbit)
{
    std::vector<Extremum> found;
    // Written as a negation so that a NaN radius is refused as well.
    if (!(orbit.r0 > 0) || !std::isfinite(orbit.L))
        return found;
    const std::optional<double> horizon = SpecialRadii::horizon(orbit.model, orbit.a);
    const double first = horizon ? *horizon * (1 + 1e-6) : orbit.r0 * 1e-4;
    // A constant ratio spaces the samples evenly in log r, dense near the centre, and puts the
    // last one at 100·r0. For a Schwarzschild start at r0 = 15 the grid runs from just above 2 to
    // 1500 with a ratio of about 1.0033.
    const double ratio = std::pow(100 * orbit.r0 / first, 1.0 / gridPoints);
    double previousR = first;
    double r = first * ratio;
    double previous = potentialAt(orbit, previousR);
    double current = potentialAt(orbit, r);
    for (int i = 2; i <= gridPoints; ++i) {
        const double nextR = r * ratio;
        const double next = potentialAt(orbit, nextR);
        // Strict on the left and not on the right, so two equal samples at a summit count once: in
        // 1, 2, 2, 1 only the first 2 qualifies.
        const bool top = current > previous && current >= next;
        const bool bottom = current < previous && current <= next;
        if (top || bottom)
            found.push_back(refined(orbit, previousR, nextR, top));
        previousR = r;
        previous = current;
        r = nextR;
        current = next;
    }
    dropFlatPairs(found);
    return found;
}

} // namespace PotentialShape
