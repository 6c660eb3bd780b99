#pragma once

#include "sim/RayTrace.h"

#include <vector>

class Graph;

// The Light Rays plot, as the window and the trace tool's pictures draw it: rays in the
// equatorial plane coming in parallel from a source far to the left (RayTrace.h), seen from
// above with the spin anticlockwise, as the orbit plot shows prograde orbits turn. A ray of
// impact parameter b comes in at height y = −b.
namespace LightPlot {

// Both axes span −halfRange .. halfRange: the retrograde photon orbit (up to r = 4) and the
// widest shadow edge (|b| up to 7) with room for the rays' bending around them.
constexpr double halfRange = 12;

// A fan's rays are evenly spaced in b over −fanReach .. fanReach. 41 of them, 0.5 apart, put
// about ten on each side of the hole into the captured band and bend the outermost by 25° to 40°.
constexpr double fanReach = 10;
constexpr int defaultRayCount = 41;
constexpr int minRayCount = 1;
constexpr int maxRayCount = 201;

// The impact parameters of a fan of count rays (held to minRayCount .. maxRayCount), from
// −fanReach up to fanReach; a single ray goes in head on (b = 0).
std::vector<double> fanImpacts(int count);
// The fan at spin a, traced from LightRay::farSource.
std::vector<LightRay::TracedRay> traceFan(double a, int count);

// What the plot shows: the fan, and one ray drawn over it, highlighted (none when null).
struct LightScene {
    double a = 0;
    const std::vector<LightRay::TracedRay>& fan;
    const LightRay::TracedRay* highlighted = nullptr;
};

// Titles, grid, ticks, square aspect and the range, for an open graph; the caller lays it out
// (DefineGraph) when it is ready.
void configure(Graph& graph);

// The scene into an open, laid-out graph, bottom to top: the photon orbits of both senses as
// dashed circles, the fan (captured rays in one colour, escaping ones in another), the horizon
// as a disk, the highlighted ray, and the capture thresholds b_c marked at both edges of the
// frame, where the captured band (the hole's shadow) begins and ends.
void drawScene(Graph& graph, const LightScene& scene);

} // namespace LightPlot
