#pragma once

#include "gui/GraphWidget.h"
#include "orbitplot/PotentialPlot.h"

class QWidget;

// The Orbit Data window's effective-potential plot: the core's PotentialPlot hosting a graph
// widget of the window.
class PotentialPlotWidget : public PotentialPlot {
public:
    // Makes the graph as a child of parent with the given size; open() opens it.
    PotentialPlotWidget(QWidget* parent, int width, int height);
    ~PotentialPlotWidget() override;
    PotentialPlotWidget(const PotentialPlotWidget&) = delete;
    PotentialPlotWidget& operator=(const PotentialPlotWidget&) = delete;

    GraphWidget& graph() const { return *m_graph; }
    void open() { m_graph->Event_Open(); }

private:
    // What a screen reader hears of the plot: the start's L and energy, where the particle is, and
    // the ranges in view.
    QString description() const;

    GraphWidget* m_graph = nullptr; // a child of the window
};
