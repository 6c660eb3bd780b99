#pragma once

#include "orbitplot/LightPlot.h"
#include "plot/GraphHost.h"
#include "sim/RayTrace.h"

#include <functional>
#include <optional>
#include <vector>

class Graph;

// The Light Rays plot's host, for every shell: it keeps the fan of rays past a hole of the chosen
// spin (LightPlot) and one more ray launched by a click at the clicked height, highlighted, and
// draws them into the graph it hosts. A drag zooms as on the orbit plot; a click on a title
// selects it. The shell makes the graph with this as its host and attaches it.
class LightRays : public GraphHost {
public:
    // The ray a click launched: its impact parameter and the ray traced for the current spin.
    struct Launched {
        double b;
        LightRay::TracedRay ray;
    };

    // Traces the default fan at spin a (held to 0 .. 1).
    explicit LightRays(double a);

    // The graph this hosts, which redraws follow; the owner detaches it (null) before it goes.
    void attach(Graph* graph) { m_graph = graph; }

    double spin() const { return m_a; }
    int rayCount() const { return m_count; }
    const std::vector<LightRay::TracedRay>& fan() const { return m_fan; }
    const std::optional<Launched>& launched() const { return m_launched; }

    // Traces the fan, and the launched ray, again for spin a (held to 0 .. 1) and redraws.
    void setSpin(double a);
    // A fan of count rays (held to LightPlot's limits), redrawn.
    void setRayCount(int count);
    // Launches the ray of impact parameter b, highlighted in place of the one before; redraws.
    void launch(double b);

    // Runs after each launch and each retrace of the launched ray, for a readout to follow.
    std::function<void()> launchedChanged;

    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;
    void Click(Graph& graph, Integer what, Integer axis, Integer x, Integer y) override;
    void DoublClick(Graph& graph, Integer what, Integer axis, Integer x, Integer y) override;
    void DragSelect(Graph& graph, Integer x1, Integer y1, Integer x2, Integer y2) override;

private:
    void redraw();

    Graph* m_graph = nullptr;
    double m_a = 0;
    int m_count = LightPlot::defaultRayCount;
    std::vector<LightRay::TracedRay> m_fan;
    std::optional<Launched> m_launched;
};
