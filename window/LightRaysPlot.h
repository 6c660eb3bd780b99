#pragma once

#include "gui/GraphWidget.h"
#include "orbitplot/LightRays.h"

class QWidget;

// The Light Rays window's plot: the core's LightRays hosting a graph widget of the window.
class LightRaysPlot : public LightRays {
public:
    // Makes the graph as a child of parent and traces the default fan at spin a; open() opens it.
    LightRaysPlot(QWidget* parent, double a);
    ~LightRaysPlot() override;
    LightRaysPlot(const LightRaysPlot&) = delete;
    LightRaysPlot& operator=(const LightRaysPlot&) = delete;

    GraphWidget& graph() const { return *m_graph; }
    void open() { m_graph->Event_Open(); }

private:
    GraphWidget* m_graph = nullptr; // a child of the window
};
