/*
 * Writes the summary object key by key, joining values computed from a and b alone with two taken
 * from the traced ray, its deflection and its end. A number that does not exist travels as an
 * empty optional up to JsonNumber, which prints null.
 */
#include "tools/LightSummary.h"

#include "sim/LightRay.h"
#include "tools/TraceNumber.h"

#include <numbers>
#include <optional>
#include <ostream>

namespace {

// A turn of pi radians gives 180; an empty optional stays empty and so ends up as null.
JsonNumber inDegrees(std::optional<double> radians)
{
    if (radians)
        return {*radians * 180 / std::numbers::pi};
    return {};
}

const char* endName(LightRay::RayEnd end)
{
    switch (end) {
    case LightRay::RayEnd::Escaped: return "escaped";
    case LightRay::RayEnd::CrossedHorizon: return "crossed the horizon";
    // Leaves the switch for the return below, so the function has a text for whatever value comes
    // in.
    case LightRay::RayEnd::StepLimit: break;
    }
    return "step limit";
}

} // namespace

void writeLightSummary(std::ostream& out, double a, double b, const LightRay::TracedRay& ray)
{
    const LightRay::CriticalImpact critical = LightRay::criticalImpact(a);
    out << "{\n  \"captured\": " << (LightRay::captured(a, b) ? "true" : "false") << ",\n"
        << "  \"r_min\": " << JsonNumber{LightRay::closestApproach(a, b)} << ",\n"
        << "  \"deflection_exact_deg\": " << inDegrees(LightRay::exactDeflection(a, b)) << ",\n"
        << "  \"deflection_measured_deg\": " << inDegrees(ray.deflection) << ",\n"
        << "  \"critical_b\": {\"prograde\": " << JsonNumber{critical.prograde}
        << ", \"retrograde\": " << JsonNumber{critical.retrograde} << "},\n"
        << "  \"ended\": \"" << endName(ray.ended) << "\"\n}\n";
}
