#include "orbitplot/LightPlot.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "orbitplot/DotArea.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/OrbitPlot.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "sim/LightRay.h"
#include "sim/SpecialRadii.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>

namespace LightPlot {

namespace {

constexpr Color escapingColor{40, 100, 210};
constexpr Color capturedColor{215, 50, 40};
constexpr Color highlightColor{0, 150, 60};
constexpr Color thresholdColor{0, 0, 0};
constexpr Integer markLength = 12; // pixels, into the frame from each edge
constexpr Integer groundBelow = 2; // the threshold value's white ground starts this far below its line's top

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
// the lower one, on white: the rays come in level there, and one running through the text would
// hide its minus sign. Returns the value's box.
std::optional<RectF> markThreshold(Graph& graph, double b, bool labelAbove)
{
    const Mapped y = graph.YC->map(-b);
    if (y.clamped || y.unusable)
        return std::nullopt;
    Graphics& gt = *graph.GT;
    const ContextRestorer restorer(gt);
    graph.SetColor(thresholdColor);
    gt.DrawLine(graph.GLeft(), y.px, graph.GLeft() + markLength, y.px);
    gt.DrawLine(graph.GRight() - markLength, y.px, graph.GRight(), y.px);
    graph.SetFontInfo("Helvetica", 10, false, false);
    const std::string text = "b = " + Format(b, "-#0.000");
    const double height = gt.TextHeight();
    const Integer baseline = labelAbove ? y.px - 3 : y.px + 3 + Round(height);
    if (baseline - height <= graph.GTop() || baseline >= graph.GBot())
        return std::nullopt;
    const Integer left = graph.GLeft() + markLength + 3;
    const Integer width = Round(gt.StringWidth(text));
    const Integer top = baseline - Round(height) + groundBelow;
    gt.ForeColor = Color{255, 255, 255};
    gt.FillRect(left - 1, top, width + 2, Round(height));
    gt.ForeColor = thresholdColor;
    gt.DrawString(text, left, baseline);
    return RectF{double(left - 1), double(top), double(width + 2), height};
}

// What the labels of the photon orbits and the horizon keep clear of: the ray highlighted and
// (added by the caller) the threshold values. The fan covers everything near the hole, so the
// labels stand beside their circles over it, on white.
OrbitPlot::DotArea raysArea(const Graph& graph, const LightScene& scene)
{
    OrbitPlot::DotArea taken(graph);
    const auto add = [&](const LightRay::TracedRay& ray, Integer width) {
        const Axis& ax = *graph.XC;
        const Axis& ay = *graph.YC;
        for (std::size_t i = 1; i < ray.points.size(); ++i) {
            const auto& a = ray.points[i - 1];
            const auto& b = ray.points[i];
            taken.addLine({ax.linePositionOf(a.x()), ay.linePositionOf(a.y())},
                          {ax.linePositionOf(b.x()), ay.linePositionOf(b.y())}, width);
        }
    };
    if (scene.highlighted)
        add(*scene.highlighted, 3);
    return taken;
}

// The photon orbits and the horizon named beside their circles.
void labelCircles(Graph& graph, double a, OrbitPlot::DotArea& taken)
{
    constexpr double pi = std::numbers::pi;
    // Not on the horizon's disk: its name stands outside it.
    const OverlayLabels::Ring disk = OrbitOverlays::ringOf(graph, SpecialRadii::horizon(a));
    taken.addBox({disk.cx - disk.rx, disk.cy - disk.ry, 2 * disk.rx, 2 * disk.ry});
    const double prograde = SpecialRadii::photonOrbit(a, Direction::Prograde);
    const double retrograde = SpecialRadii::photonOrbit(a, Direction::Retrograde);
    std::vector<OverlayLabels::Circle> circles{{OrbitOverlays::ringOf(graph, SpecialRadii::horizon(a)),
                                                translate("LightPlot", "horizon"), OverlayStyle::horizon, 0}};
    const auto photon = [&](double r, const std::string& name, double angle) {
        circles.push_back({OrbitOverlays::ringOf(graph, r), name, OverlayStyle::photonOrbit, angle});
    };
    if (prograde == retrograde) {
        photon(prograde, translate("LightPlot", "photon orbit"), pi / 2);
    } else {
        photon(prograde, translate("LightPlot", "photon orbit pro"), pi / 2);
        photon(retrograde, translate("LightPlot", "photon orbit retro"), -pi / 2);
    }
    OrbitOverlays::drawLabels(graph, circles, {}, taken, true);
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
    OrbitPlot::DotArea taken = raysArea(graph, scene);
    const LightRay::CriticalImpact critical = LightRay::criticalImpact(scene.a);
    // b > 0 comes in below the hole: the prograde edge is the band's lower one.
    for (const auto& box :
         {markThreshold(graph, critical.prograde, false), markThreshold(graph, critical.retrograde, true)})
        if (box)
            taken.addBox(*box);
    labelCircles(graph, scene.a, taken);
}

} // namespace LightPlot
