#pragma once

#include "io/OptionParser.h"
#include "orbitplot/OrbitView3D.h"

#include <optional>
#include <string>
#include <vector>

// The trace tool's options for an orbit off the equatorial plane (InclinedKerr.h) instead of
// the equatorial run:
//   --p P  --e E  --x X | --xl X   (and --spin A, --steps N, --tdiv N, --summary, shared)
//   --inclination DEG              instead of the shape: the start of --r0, --omfrac, --spin tilted
//                                  out of the plane by DEG degrees (InclinedStart.h)
//   --view top|side|3d[:AZ,EL]     (with --image FILE, --size and --scale, shared)
// x is cos θ_inc, the perturbation toolkits' inclination; --xl gives L_z/√(L_z² + Q) instead.
// --e, --x, --xl and --view need --p (or --inclination, which takes neither --e, --x nor --xl),
// --x and --xl exclude each other, and --view needs --image.
struct InclinedOptions {
    bool wanted = false; // --p or --inclination
    double p = 0;
    double e = 0;
    std::optional<double> x;           // cos θ_inc; 1 when neither is given
    std::optional<double> xL;          // L_z/√(L_z² + Q)
    std::optional<double> inclination; // degrees: the start's tilt instead of p, e and x
    // The picture's view (OrbitView3D.h): the 3-D view from its camera, or the top or side view.
    OrbitView3D::Kind view = OrbitView3D::Kind::ThreeD;
    OrbitView3D::Camera camera = OrbitView3D::defaultView;
};

// A semi-latus rectum up to 10⁶: the constants keep about 1e-19·p of their digits there.
constexpr double maxSemiLatusRectum = 1e6;

void addInclinedOptions(OptionParser& parser, InclinedOptions& inclined);

// Fails with a line naming the first option read (given, in order) that only the equatorial run
// takes, when --p is given; source names what asked for the inclined orbit where no option did
// (a lesson's start), the option itself when empty.
Result<void> inclinedConflicts(const InclinedOptions& inclined, const std::vector<std::string>& given,
                               const std::string& source = {});
