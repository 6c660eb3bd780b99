#include "window/LightReadout.h"

#include "graphics/NumberFormat.h"
#include "gui/QtTypes.h"
#include "sim/LightRay.h"

#include <QCoreApplication>
#include <numbers>

// The texts are gathered under the context LightReadout: lupdate takes a free function's context
// from the namespace round its tr() call, and finds none in an anonymous one alone.
namespace LightReadout {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("LightReadout", text); }

QString number(double value) { return toQt(Format(value, "-#0.000")); }

QString degrees(double radians)
{
    return toQt(Format(radians * 180 / std::numbers::pi, "-#0.00")) + QChar(0x00B0);
}

// Where the ray passes and, round a spinning hole, whether it moves with the spin.
QString sense(double a, double b)
{
    // Tested first, because the sign tests below would count b = 0 as negative.
    if (b == 0)
        return tr("head on");
    if (a == 0)
        return b > 0 ? tr("below the hole") : tr("above the hole");
    return b > 0 ? tr("with the spin") : tr("against the spin");
}

QString outcome(double a, double b, const LightRay::TracedRay& ray)
{
    const auto rMin = LightRay::closestApproach(a, b);
    const auto bending = LightRay::exactDeflection(a, b);
    // Either value missing is reported as capture, and both are dereferenced only past this point.
    if (!rMin || !bending) {
        const LightRay::CriticalImpact critical = LightRay::criticalImpact(a);
        return tr("captured: the hole takes every ray from b = %1 to %2")
            .arg(number(critical.retrograde), number(critical.prograde));
    }
    // An empty deflection means the trace gave no angle; the exact bending is still shown.
    const QString traced = ray.deflection ? tr("traced: %1").arg(degrees(*ray.deflection))
                                          : tr("the trace stopped while it circled the photon orbit");
    return tr("closest approach r = %1, bent by %2 (%3)").arg(number(*rMin), degrees(*bending), traced);
}

} // namespace
} // namespace LightReadout

QString lightReadout(double a, double b, const LightRay::TracedRay& ray)
{
    using namespace LightReadout;
    return QStringLiteral("b = %1 (%2): %3").arg(number(b), sense(a, b), outcome(a, b, ray));
}
