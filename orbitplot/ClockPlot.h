#pragma once

#include "plot/GraphHost.h"
#include "sim/ClockHistory.h"

#include <optional>
#include <string>
#include <vector>

// The far observer's clock beside the particle's, as the Orbit Data window shows it (and, being
// Qt-free, the browser page can): a Graph host that draws, from a run's ClockHistory, either
//   t against τ   how much of a far observer's time each stretch of the particle's own costs;
//                 the dashed diagonal t = τ is a clock that runs as the particle's does (Newton's
//                 curve lies on it), or
//   r against t   the radius as the far observer times it.
// A run that reaches the horizon shows the far clock's divergence as it grows, never as a
// number: the curve climbs ever more steeply up to its last finite sample (t against τ), or
// creeps towards the horizon's radius (r against t), and a dashed line at the proper time of the
// crossing, or at the horizon's radius, marks what the far observer never sees reached, with
// the note "t → ∞". The ranges follow the run: from 0 to a little beyond the largest finite
// value, so a new sample may widen them at every refresh.
class ClockPlot : public GraphHost {
public:
    enum class View { FarTimeAgainstTau, RadiusAgainstFarTime };

    // The words the plot shows, with the SString markup ($t$ is τ); the host gives them in its
    // language.
    struct Texts {
        std::string tauAxis = "$t$ (units of GM)";
        std::string farTimeAxis = "t (units of GM)";
        std::string radiusAxis = "r (units of GM)";
        std::string farTimeTitle = "Far observer's t against the particle's $t$";
        std::string radiusTitle = "r against the far observer's t";
        std::string diverges = "t \u2192 \u221e"; // t → ∞
    };

    // What the plot shows: the samples and, for a run that reached the horizon, where.
    struct Scene {
        std::vector<ClockHistory::Sample> samples;
        std::optional<double> horizon;    // the model's outer horizon r₊; none for Newton
        std::optional<double> horizonTau; // the proper time at which the run crossed it
    };

    void setTexts(const Texts& texts) { m_texts = texts; }
    View view() const { return m_view; }
    // Chooses what the plot shows; graph, if open, follows at once.
    void setView(Graph& graph, View view);
    // Shows scene on graph: titles and ranges for it, then a full redraw if graph is open.
    void show(Graph& graph, Scene scene);
    const Scene& scene() const { return m_scene; }

    // The ranges show chose: x from 0 to xMax, y from yMin to yMax.
    struct Ranges {
        double xMax, yMin, yMax;
    };
    Ranges ranges() const;

private:
    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;

    void label(Graph& graph) const;
    void drawDiagonal(Graph& graph, const Ranges& ranges) const;
    void drawCurve(Graph& graph) const;
    void drawStoppedClock(Graph& graph, const Ranges& ranges) const;

    Texts m_texts;
    View m_view = View::FarTimeAgainstTau;
    Scene m_scene;
};
