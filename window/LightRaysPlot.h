#pragma once

#include "gui/GraphWidget.h"
#include "orbitplot/LightPlot.h"
#include "plot/GraphHost.h"
#include "sim/RayTrace.h"

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The Light Rays window's plot: a Graph that this object hosts, showing a fan of rays past a
// hole of the chosen spin (LightPlot), and one more ray launched by a click at the clicked
// height, highlighted. A drag zooms as on the orbit plot; a click on a title selects it.
class LightRaysPlot : public GraphHost {
public:
    // The ray a click launched: its impact parameter and the ray traced for the current spin.
    struct Launched {
        double b;
        LightRay::TracedRay ray;
    };

    // Makes the graph as a child of parent and traces the default fan at spin a; open() opens it.
    LightRaysPlot(QWidget* parent, double a);
    ~LightRaysPlot() override;
    LightRaysPlot(const LightRaysPlot&) = delete;
    LightRaysPlot& operator=(const LightRaysPlot&) = delete;

    GraphWidget& graph() const { return *m_graph; }
    void open();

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

private:
    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;
    void Click(Graph& graph, Integer what, Integer axis, Integer x, Integer y) override;
    void DoublClick(Graph& graph, Integer what, Integer axis, Integer x, Integer y) override;
    void DragSelect(Graph& graph, Integer x1, Integer y1, Integer x2, Integer y2) override;

    void redraw();

    GraphWidget* m_graph = nullptr; // a child of the window
    double m_a = 0;
    int m_count = LightPlot::defaultRayCount;
    std::vector<LightRay::TracedRay> m_fan;
    std::optional<Launched> m_launched;
};
