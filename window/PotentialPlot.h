#pragma once

#include "gui/GraphWidget.h"
#include "plot/GraphHost.h"
#include "sim/Model.h"
#include "sim/OrbitPhysics.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

class QWidget;

// What the effective-potential plot shows: the curve for the start's L, the particle's energy as
// a line, the particle on it, and the radii that matter marked along the r axis.
struct PotentialScene {
    OrbitPhysics::Orbit orbit; // model, spin, E, L and start radius
    double r = 0;              // the particle's current radius
};

// The effective-potential plot of the Orbit Data window: a Graph that this object hosts.
//
// Newton: V(r) = −1/r + L²/(2r²) against the classical energy. Schwarzschild and Kerr: the energy
// at which r is a turning point for this L, against E. Where the energy line lies below the curve
// the particle cannot be; that band is shaded and the line there is dashed. The ranges follow the
// start (they change only when the orbit does, so a zoom lasts while it runs): r from 0 to a third
// beyond the farthest of the start, the apoapsis, the potential's top and bottom and the special
// radii; the energy from the energy line to the top and the bottom, however close together they
// lie, or where the potential has neither, over the curve around the orbit.
class PotentialPlot : public GraphHost {
    Q_DECLARE_TR_FUNCTIONS(PotentialPlot)

public:
    // Makes the graph as a child of parent with the given size; open() opens it.
    PotentialPlot(QWidget* parent, int width, int height);
    ~PotentialPlot() override;
    PotentialPlot(const PotentialPlot&) = delete;
    PotentialPlot& operator=(const PotentialPlot&) = delete;

    GraphWidget& graph() const { return *m_graph; }
    void open();

    // Draws the scene; nothing (an empty frame) when there is none.
    void show(const std::optional<PotentialScene>& scene);

    // The sampled curve of the current start, in increasing r.
    struct Sample {
        double r;
        double v;
    };
    const std::vector<Sample>& curve() const { return m_curve; }

private:
    void Open(Graph&) override;
    void DrawContent(Graph&) override;

    // A new start: sample the curve again and choose the ranges.
    void follow(const OrbitPhysics::Orbit& orbit);
    void drawForbidden(Graph& graph, double energy) const;
    void drawCurve(Graph& graph) const;
    void drawEnergyLine(Graph& graph, double energy) const;
    void drawRadii(Graph& graph) const;

    GraphWidget* m_graph = nullptr; // a child of the window
    std::optional<PotentialScene> m_scene;
    std::optional<OrbitPhysics::Orbit> m_followed; // the start the curve and ranges belong to
    std::optional<OrbitPhysics::TurningPoints> m_turns;
    std::vector<Sample> m_curve;
    double m_rMax = 1;
    double m_vLow = 0;
    double m_vHigh = 1;
};
