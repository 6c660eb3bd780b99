#include "orbitplot/LightReadout.h"

#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "sim/LightRay.h"

#include <numbers>

// The texts are gathered under the context LightReadout: lupdate takes a free function's context
// from the namespace round its tr() call, and finds none in an anonymous one alone.
namespace LightReadout {
namespace {

// Unqualified: lupdate would take a function returning std::string for a member of std and
// gather the texts in it under that context.
using std::string;

string tr(const char* text) { return translate("LightReadout", text); }

string number(double value) { return Format(value, "-#0.000"); }

string degrees(double radians) { return Format(radians * 180 / std::numbers::pi, "-#0.00") + "°"; }

// Where the ray passes and, round a spinning hole, whether it moves with the spin.
string sense(double a, double b)
{
    if (b == 0)
        return tr("head on");
    if (a == 0)
        return b > 0 ? tr("below the hole") : tr("above the hole");
    return b > 0 ? tr("with the spin") : tr("against the spin");
}

string outcome(double a, double b, const LightRay::TracedRay& ray)
{
    const auto rMin = LightRay::closestApproach(a, b);
    const auto bending = LightRay::exactDeflection(a, b);
    if (!rMin || !bending) {
        const LightRay::CriticalImpact critical = LightRay::criticalImpact(a);
        return fillIn(tr("captured: the hole takes every ray from b = %1 to %2"),
                      {number(critical.retrograde), number(critical.prograde)});
    }
    const string traced = ray.deflection ? fillIn(tr("traced: %1"), {degrees(*ray.deflection)})
                                         : tr("the trace stopped while it circled the photon orbit");
    return fillIn(tr("closest approach r = %1, bent by %2 (%3)"), {number(*rMin), degrees(*bending), traced});
}

} // namespace
} // namespace LightReadout

std::string lightReadout(double a, double b, const LightRay::TracedRay& ray)
{
    using namespace LightReadout;
    return fillIn("b = %1 (%2): %3", {number(b), sense(a, b), outcome(a, b, ray)});
}
