#include "window/Examples.h"

#include "plot/Graph.h"
#include "sim/Math.h"
#include "window/MainWndo.h"

namespace {

constexpr Example exampleTable[] = {
    {"ExampleCircular", "Circular Orbit",
     "At exactly the circular speed the particle keeps its radius: r 15, 1000 steps a turn",
     {15, 1, 0, false, 1000}},
    {"ExampleEllipse", "Precessing Ellipse",
     "r 15 at 0.9 of the circular speed: each turn the ellipse's closest point moves on",
     {15, 0.9, 0, false, 1000}},
    {"ExampleNewtonVsSchwarzschild", "Newton vs Schwarzschild",
     "The same start under Newton (one closed ellipse, kept in colour) and under relativity (black), which turns",
     {15, 0.9, 0, false, 1000}, true},
    {"ExamplePlunge", "Plunge from Rest",
     "Released at rest at r 15, the particle falls straight to the centre",
     {15, 0, 0, false, 1000}},
    {"ExampleIsco", "Marginally Stable Orbit (ISCO)",
     "r 6, the innermost stable circular orbit: the circle holds, but ω 0.99 already falls in",
     {6, 1, 0, false, 1000}},
    {"ExampleZoomWhirl", "Zoom-Whirl",
     "Just enough angular momentum to escape capture: long zooms out, whirls near r 4.8",
     {15, 0.839, 0, false, 1000}},
    {"ExampleFrameDraggingPrograde", "Frame Dragging: Prograde (a 0.9)",
     "With the spin at 0.9 of the circular speed, r 10: a stable precessing orbit",
     {10, 0.9, 0.9, false, 1000}},
    {"ExampleFrameDraggingRetrograde", "Frame Dragging: Retrograde (a 0.9)",
     "Against the spin at 0.9 of the circular speed, r 10: the particle is dragged and falls in",
     {10, -0.9, 0.9, false, 1000}},
};

} // namespace

std::span<const Example> examples()
{
    return exampleTable;
}

void runExample(MainWndo& window, const Example& example)
{
    window.clearTrajectory();
    if (example.newtonKeptFirst) {
        OrbitStart newton = example.start;
        newton.newton = true;
        newton.spin = 0;
        window.applyStart(newton);
        Math::StepOneOrbit();
        window.keepForComparison();
    }
    window.applyStart(example.start);
}
