#pragma once

#include <cmath>
#include <optional>
#include <vector>

// A ray traced through the equatorial plane (the physics and units are LightRay.h's). It starts
// at x = −from, y = −b, moving towards +x as from a source far to the left, so b > 0 passes
// below the hole and b < 0 above it, and ends when it has crossed the horizon or come back out
// to its start's distance.
//
// The azimuth. Boyer–Lindquist φ winds without end as a falling ray nears the horizon. The ray
// is drawn with ψ = φ̃ + arctan(a/r) instead, the polar angle of Kerr–Schild coordinates
// (x + iy = (r + ia)·e^(iφ̃)), where φ̃ is the ingoing Kerr azimuth, dφ̃ = dφ + a·dr/Δ: it
// crosses the horizon in a finite turn, and far out it differs from φ by only a/r² (0.075 GM of
// height at r = 12, a = 0.9), so the rays come in straight and parallel; at a = 0 it is φ. A ray
// that comes back out has crossed every radius once each way, so ψ and φ sweep the same total
// and its bending is the same in either. With P = r² + a² − a·b and ṙ = dr/dλ,
//   dψ/dλ = (x + a·(P + r²·ṙ)/Δ)/r² − a·ṙ/(r² + a²),
// and the first term equals (x + a·x²/(P − r²·ṙ))/r², since r⁴·ṙ² = P² − Δ·x²; the first form
// loses digits where P and ṙ have opposite signs, the second wherever they agree, so each is
// used where it holds its digits.
//
// The method. A uniform step in λ would waste steps far out and be too coarse near the hole,
// where the ray may wind before it leaves. The radial motion is integrated in its second-order
// form d²r/dλ² = (b² − a²)/r³ − 3x²/r⁴, which has no square root to change sign at the turning
// point, together with φ̃, by the Dormand–Prince 5(4) pair with an adaptive step: the local
// error is held to 1e-10 (relative in r, absolute in ṙ and ψ), and no step exceeds a twentieth
// of r, so that far out the steps grow with the distance and the drawn ray stays smooth.
//
// The measured bending is the turn of the ray's direction in the plot, between its start and
// its end: the start's and end's directions ψ + atan2(r·dψ/dλ, ṙ), and ψ swept in between.
// From a source at 10⁵ it agrees with the exact bending within 1e-3 (far closer, except near
// the threshold, where the winding magnifies every error).
namespace LightRay {

// One accepted step: affine parameter λ from the start, radius, and the plot's azimuth ψ.
struct RayPoint {
    double lambda;
    double r;
    double phi;

    double x() const { return r * std::cos(phi); }
    double y() const { return r * std::sin(phi); }
};

enum class RayEnd {
    Escaped,        // back out at the start's distance
    CrossedHorizon, // its last point lies on the horizon
    StepLimit,      // maxRaySteps steps without either: it winds on the photon orbit
};

// Where the window's rays and, unless told otherwise, the trace tool's set out: far enough that a
// ray reaches the plot as straight as from infinity (it has turned by about b/from² and
// lies about b/from off its line, a tenth of a pixel), near enough for a few hundred steps.
constexpr double farSource = 1000;

// Far beyond any step count a ray outside the threshold needs (a few thousand).
constexpr int maxRaySteps = 200'000;

struct TracedRay {
    std::vector<RayPoint> points; // the start, then one per accepted step
    RayEnd ended = RayEnd::StepLimit;
    std::optional<double> deflection; // measured, in radians; only for an escaped ray
};

// Traces the ray of impact parameter b past a hole of spin a (0 ≤ a ≤ 1) from a source at
// distance from, which should lie well outside the photon orbits (from ≥ 10).
TracedRay traceRay(double a, double b, double from);

} // namespace LightRay
