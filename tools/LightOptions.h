#pragma once

#include "io/OptionParser.h"
#include "sim/RayTrace.h"

#include <optional>
#include <string>
#include <vector>

// The trace tool's options for a light ray instead of an orbit:
//   --light  --b B  --from D   (and --spin A, shared with the orbits)
// --b and --from need --light, and --light needs --b.
struct LightOptions {
    bool wanted = false;               // --light
    std::optional<double> b;           // the impact parameter
    double from = LightRay::farSource; // the source's distance
};

// |b| up to 10⁶: the bending is then 4e-6 rad, still held to 1e-10 after π is taken from Δφ.
constexpr double maxImpact = 1e6;
// A source well outside the photon orbits (r ≤ 4), and not so far that the doubles of its
// distance drown the ray's offset.
constexpr double minSource = 10;
constexpr double maxSource = 1e9;

void addLightOptions(OptionParser& parser, LightOptions& light);

// Fails with a line naming the first option read (given, in order) that does not go with the
// others: one that only an orbit takes, with --light; --b or --from, without it.
Result<void> lightConflicts(const LightOptions& light, const std::vector<std::string>& given);
