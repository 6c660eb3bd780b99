/*
 * Sets up the orbit plot's square frame, centred on the origin, and picks its size: halfRangeFor
 * turns a start radius into a half-range, which configure or setHalfRange then puts on both axes.
 */
#include "orbitplot/OrbitPlot.h"

#include "graphics/Text.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/SString.h"

#include <cmath>
#include <string>

namespace {

void configureAxis(Axis& axis, const std::string& label)
{
    axis.SetLabel(label);
    axis.SetShoGrid(true);
    axis.SetShoLAZ(true);
    axis.SetMinTPix(5);
}

} // namespace

namespace OrbitPlot {

double halfRangeFor(double r0)
{
    for (const RadiusRange& listed : listedRadii)
        if (listed.r0 == r0)
            return listed.halfRange;
    // Keeps at least 7% of r0 free beyond the start. For r0 = 20, wanted is 21.4 and decade 10:
    // 2.0 gives 20, too small, so 2.5 gives 25.
    const double wanted = 1.07 * r0;
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double step : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (step * decade >= wanted)
            return step * decade;
    return 10 * decade;
}

void configure(Graph& graph, double halfRange)
{
    graph.Title->SetText(std::string());
    configureAxis(*graph.XB, translate("OrbitPlot", "units of GM"));
    // The vertical title stands a word a line: "|" breaks it.
    configureAxis(*graph.YL, translate("OrbitPlot", "units|of|GM)"));
    setHalfRange(graph, halfRange);
    graph.SetSquare(true);
}

void setHalfRange(Graph& graph, double halfRange)
{
    graph.XB->SetRange(-halfRange, halfRange);
    graph.YL->SetRange(-halfRange, halfRange);
}

} // namespace OrbitPlot
