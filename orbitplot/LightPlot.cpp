#include "orbitplot/LightPlot.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "sim/LightRay.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <string>

namespace LightPlot {

namespace {

constexpr Color escapingColor{40, 100, 210};
constexpr Color capturedColor{215, 50, 40};
constexpr Color highlightColor{0, 150, 60};
constexpr Color thresholdColor{0, 0, 0};
constexpr Integer markLength = 12; // pixels, into the frame from each edge

// The ray as lines between its points, shifted by whole pixels (the highlight is drawn thicker).
void drawRay(Graph& graph, const LightRay::TracedRay& ray, double dx = 0, double dy = 0)
{
    const auto& p = ray.points;
    for (std::size_t i = 1; i < p.size(); ++i)
        graph.DrawALine(p[i - 1].x() + dx, p[i - 1].y() + dy, p[i].x() + dx, p[i].y() + dy);
}

void drawFan(Graph& graph, const std::vector<LightRay::TracedRay>& fan)
{
    for (const LightRay::TracedRay& ray : fan) {
        const bool escaped = ray.ended == LightRay::RayEnd::Escaped;
        const ContextRestorer color(*graph.GT, escaped ? escapingColor : capturedColor);
        drawRay(graph, ray);
    }
}

// Two pixels wide: the ray, and again one pixel to the right and one down.
void drawHighlighted(Graph& graph, const LightRay::TracedRay& ray)
{
    const ContextRestorer color(*graph.GT, highlightColor);
    const double pixelX = 1 / graph.XC->VToPix;
    const double pixelY = -1 / graph.YC->VToPix;
    drawRay(graph, ray);
    drawRay(graph, ray, pixelX, 0);
    drawRay(graph, ray, 0, pixelY);
}

void drawPhotonOrbits(Graph& graph, double a)
{
    const ContextRestorer color(*graph.GT, OverlayStyle::photonOrbit);
    OrbitOverlays::drawDashedCircle(graph, SpecialRadii::photonOrbit(a, Direction::Prograde));
    OrbitOverlays::drawDashedCircle(graph, SpecialRadii::photonOrbit(a, Direction::Retrograde));
}

void drawHorizon(Graph& graph, double a)
{
    const ContextRestorer color(*graph.GT, OverlayStyle::horizon);
    OrbitOverlays::drawDisk(graph, SpecialRadii::horizon(a));
}

// A short mark into the frame from both side edges at the height of a ray with impact b, and
// its value beside the left one, above the mark for the upper edge of the band and below it for
// the lower one.
void markThreshold(Graph& graph, double b, bool labelAbove)
{
    const Mapped y = graph.YC->map(-b);
    if (y.clamped || y.unusable)
        return;
    Graphics& gt = *graph.GT;
    const ContextRestorer restorer(gt);
    graph.SetColor(thresholdColor);
    gt.DrawLine(graph.GLeft(), y.px, graph.GLeft() + markLength, y.px);
    gt.DrawLine(graph.GRight() - markLength, y.px, graph.GRight(), y.px);
    graph.SetFontInfo("Helvetica", 10, false, false);
    const std::string text = "b = " + Format(b, "-#0.000");
    const double height = gt.TextHeight();
    const Integer baseline = labelAbove ? y.px - 3 : y.px + 3 + Round(height);
    if (baseline - height > graph.GTop() && baseline < graph.GBot())
        gt.DrawString(text, graph.GLeft() + markLength + 3, baseline);
}

bool canDraw(const Graph& graph)
{
    return graph.GT && graph.XC && graph.YC && graph.XC->canMap() && graph.YC->canMap();
}

} // namespace

std::vector<double> fanImpacts(int count)
{
    count = std::clamp(count, minRayCount, maxRayCount);
    if (count == 1)
        return {0.0};
    std::vector<double> impacts;
    impacts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        impacts.push_back(-fanReach + 2 * fanReach * i / (count - 1));
    return impacts;
}

std::vector<LightRay::TracedRay> traceFan(double a, int count)
{
    std::vector<LightRay::TracedRay> fan;
    for (const double b : fanImpacts(count))
        fan.push_back(LightRay::traceRay(a, b, LightRay::farSource));
    return fan;
}

void configure(Graph& graph) { OrbitPlot::configure(graph, halfRange); }

void drawScene(Graph& graph, const LightScene& scene)
{
    if (!canDraw(graph))
        return;
    drawPhotonOrbits(graph, scene.a);
    drawFan(graph, scene.fan);
    drawHorizon(graph, scene.a);
    if (scene.highlighted)
        drawHighlighted(graph, *scene.highlighted);
    const LightRay::CriticalImpact critical = LightRay::criticalImpact(scene.a);
    // b > 0 comes in below the hole: the prograde edge is the band's lower one.
    markThreshold(graph, critical.prograde, false);
    markThreshold(graph, critical.retrograde, true);
}

} // namespace LightPlot
