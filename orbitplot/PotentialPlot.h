#pragma once

#include "plot/GraphHost.h"
#include "sim/Model.h"
#include "sim/OrbitPhysics.h"

#include <optional>
#include <vector>

class Graph;

// What the effective-potential plot shows: the curve for the start's L, the particle's energy as
// a line, the particle on it, and the radii that matter marked along the r axis.
struct PotentialScene {
    OrbitPhysics::Orbit orbit; // model, spin, E, L and start radius
    double r = 0;              // the particle's current radius
};

// The effective-potential plot of the Orbit Data window: the host of a graph that the shell makes
// with this as its host and attaches.
//
// Newton: V(r) = −1/r + L²/(2r²) against the classical energy. Schwarzschild and Kerr: the energy
// at which r is a turning point for this L, against E. Where the energy line lies below the curve
// the particle cannot be; that band is shaded and the line there is dashed. The ranges follow the
// start (they change only when the orbit does, so a zoom lasts while it runs): r from 0 to a third
// beyond the farthest of the start, the apoapsis, the potential's top and bottom and the special
// radii; the energy from the energy line to the top and the bottom, however close together they
// lie, or where the potential has neither, over the curve around the orbit.
class PotentialPlot : public GraphHost {
public:
    // The graph this hosts, which show() draws into; the owner detaches it (null) before it goes.
    void attach(Graph* graph) { m_graph = graph; }

    // Draws the scene; nothing (an empty frame) when there is none.
    void show(const std::optional<PotentialScene>& scene);
    const std::optional<PotentialScene>& scene() const { return m_scene; }

    // The sampled curve of the current start, in increasing r.
    struct Sample {
        double r;
        double v;
    };
    const std::vector<Sample>& curve() const { return m_curve; }

    void Open(Graph&) override;
    void DrawContent(Graph&) override;

private:
    // A new start: sample the curve again and choose the ranges.
    void follow(const OrbitPhysics::Orbit& orbit);
    void drawForbidden(Graph& graph, double energy) const;
    void drawCurve(Graph& graph) const;
    void drawEnergyLine(Graph& graph, double energy) const;
    void drawRadii(Graph& graph) const;

    Graph* m_graph = nullptr;
    std::optional<PotentialScene> m_scene;
    std::optional<OrbitPhysics::Orbit> m_followed; // the start the curve and ranges belong to
    std::optional<OrbitPhysics::TurningPoints> m_turns;
    std::vector<Sample> m_curve;
    double m_rMax = 1;
    double m_vLow = 0;
    double m_vHigh = 1;
};
