#pragma once

#include "sim/OrbitPhysics.h"

#include <vector>

// The shape of an orbit's effective potential E_eff(r) = OrbitPhysics::effectivePotential for
// its L: where it has a top (a barrier, an unstable circle with this L) and a bottom (a well,
// a stable one). At the ISCO's L the two merge into an inflection; below it (and for Newton
// with L = 0) there are none.
//
// Found on a grid geometric in r, from just outside the horizon (Newton: r0/10⁴) to a hundred
// times the start's radius, and each refined by golden-section search to the potential's own
// rounding, far finer than any plot needs. A top and a bottom closer in value than 1e-12 of the
// potential are rounding's, not the orbit's: an inflection, and dropped.
namespace PotentialShape {

struct Extremum {
    double r;
    double value;
    bool top; // a maximum: the barrier; otherwise the well's bottom
};

// In increasing r.
std::vector<Extremum> extrema(const OrbitPhysics::Orbit& orbit);

} // namespace PotentialShape
