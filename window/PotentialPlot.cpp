#include "window/PotentialPlot.h"

#include "plot/Axis.h"
#include "plot/Graph.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/SString.h"
#include "sim/SpecialRadii.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {

constexpr int samples = 400;
constexpr Color curveColor{0, 0, 0};
constexpr Color forbiddenColor{255, 200, 200};
constexpr Color energyColor{0, 130, 0};
constexpr Color particleColor{220, 0, 0};

struct RadiusMark {
    std::optional<double> r;
    Color color;
};

std::optional<double> horizonOf(const OrbitPhysics::Orbit& o)
{
    return SpecialRadii::horizon(o.model, o.a);
}

// Where the part of the curve that sets the energy scale begins: half the nearest approach (a
// bound orbit's well and the barrier inside it), but never inside the horizon; an orbit that
// plunges shows its whole fall. Further in, the curve may run off the plot.
double focusStart(const OrbitPhysics::Orbit& orbit,
                  const std::optional<OrbitPhysics::TurningPoints>& turns)
{
    const std::optional<double> horizon = horizonOf(orbit);
    if (horizon && !turns)
        return *horizon;
    const double half = 0.5 * std::min(orbit.r0, turns ? turns->periapsis : orbit.r0);
    return std::max(half, horizon.value_or(0));
}

// The plot reaches a third beyond the farthest place the particle goes, and beyond the special
// radii, so that the barrier and the well are both in view.
double rangeEnd(const OrbitPhysics::Orbit& orbit,
                const std::optional<OrbitPhysics::TurningPoints>& turns)
{
    double far = turns ? 1.3 * turns->apoapsis : 2 * orbit.r0;
    far = std::max(far, 1.3 * orbit.r0);
    if (const auto isco = SpecialRadii::isco(orbit.model, orbit.a, Direction::Retrograde))
        far = std::max(far, 1.3 * *isco);
    return far;
}


} // namespace

PotentialPlot::PotentialPlot(QWidget* parent, int width, int height)
    : m_graph(new Graph(parent, this))
{
    m_graph->setObjectName(QStringLiteral("PotentialGraph"));
    m_graph->setFixedSize(width, height);
    m_graph->setFocusPolicy(Qt::NoFocus);
}

PotentialPlot::~PotentialPlot()
{
    if (m_graph->GPict)
        m_graph->Event_Close();
    m_graph->setHost(nullptr);
}

void PotentialPlot::open() { m_graph->Event_Open(); }

void PotentialPlot::Open(Graph& graph)
{
    graph.Title->SetText(QString());
    graph.XB->SetLabel(QStringLiteral("r (units of GM)"));
    graph.YL->SetLabel(QStringLiteral("V_eff_(r)"));
    graph.XB->SetMinTPix(5);
    graph.YL->SetMinTPix(5);
    graph.DefineGraph();
}

void PotentialPlot::show(const std::optional<PotentialScene>& scene)
{
    m_scene = scene;
    if (scene) {
        const OrbitPhysics::Orbit& o = scene->orbit;
        const bool sameStart = m_followed && m_followed->model == o.model &&
                               m_followed->a == o.a && m_followed->E == o.E &&
                               m_followed->L == o.L && m_followed->r0 == o.r0;
        if (!sameStart)
            follow(o);
    }
    m_graph->ReDrawAll();
}

void PotentialPlot::follow(const OrbitPhysics::Orbit& orbit)
{
    m_followed = orbit;
    m_turns = OrbitPhysics::turningPoints(orbit);
    const auto& turns = m_turns;
    const double energy = OrbitPhysics::orbitEnergy(orbit);
    m_rMax = rangeEnd(orbit, turns);
    const double focus = focusStart(orbit, turns);
    const double first = horizonOf(orbit).value_or(m_rMax / samples);
    m_curve.clear();
    double low = energy;
    double high = energy;
    for (int i = 0; i <= samples; ++i) {
        const double r = first + (m_rMax - first) * i / samples;
        const double v = OrbitPhysics::effectivePotential(orbit.model, orbit.a, orbit.L, r);
        if (!std::isfinite(v))
            continue;
        m_curve.push_back({r, v});
        if (r >= focus) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    if (!(high - low > 0)) {
        const double spread = std::max(0.01 * std::abs(energy), 1e-6);
        low -= spread;
        high += spread;
    }
    const double span = high - low;
    m_vLow = low - 0.1 * span;
    m_vHigh = high + 0.15 * span;
    m_graph->XB->SetRange(0, m_rMax);
    m_graph->YL->SetRange(m_vLow, m_vHigh);
    m_graph->Title->SetText(QStringLiteral("Effective potential for L = ") +
                            QString::number(orbit.L, 'g', 5));
}

void PotentialPlot::DrawContent(Graph& graph)
{
    if (!m_scene)
        return;
    const double energy = OrbitPhysics::orbitEnergy(m_scene->orbit);
    drawForbidden(graph, energy);
    drawCurve(graph);
    drawEnergyLine(graph, energy);
    drawRadii(graph);
    const ColorScope color(graph, particleColor);
    constexpr Integer circle = 1;
    graph.DrawPoint(m_scene->r, energy);
    graph.DrawShape(m_scene->r, energy, circle);
}

// Where the curve rises above the energy the particle cannot go: a band from the line up to the
// curve.
void PotentialPlot::drawForbidden(Graph& graph, double energy) const
{
    const ColorScope color(graph, forbiddenColor);
    for (const Sample& s : m_curve)
        if (s.v > energy)
            graph.DrawALine(s.r, energy, s.r, std::min(s.v, m_vHigh));
}

void PotentialPlot::drawCurve(Graph& graph) const
{
    const ColorScope color(graph, curveColor);
    for (std::size_t i = 1; i < m_curve.size(); ++i)
        graph.DrawALine(m_curve[i - 1].r, m_curve[i - 1].v, m_curve[i].r, m_curve[i].v);
}

// Solid where the particle may be, dashed where it may not.
void PotentialPlot::drawEnergyLine(Graph& graph, double energy) const
{
    const ColorScope color(graph, energyColor);
    for (std::size_t i = 1; i < m_curve.size(); ++i) {
        const bool forbidden = m_curve[i - 1].v > energy && m_curve[i].v > energy;
        if (!forbidden || i % 4 < 2)
            graph.DrawALine(m_curve[i - 1].r, energy, m_curve[i].r, energy);
    }
}

// Short upright marks on the r axis for the horizon, photon orbits, ISCOs and the ergosphere,
// and the turning points as triangles on the energy line.
void PotentialPlot::drawRadii(Graph& graph) const
{
    const OrbitPhysics::Orbit& o = m_scene->orbit;
    using SpecialRadii::isco;
    using SpecialRadii::photonOrbit;
    const RadiusMark marks[] = {
        {horizonOf(o), OverlayStyle::horizon},
        {SpecialRadii::ergosphere(o.model), OverlayStyle::ergosphere},
        {photonOrbit(o.model, o.a, Direction::Prograde), OverlayStyle::photonOrbit},
        {photonOrbit(o.model, o.a, Direction::Retrograde), OverlayStyle::photonOrbit},
        {isco(o.model, o.a, Direction::Prograde), OverlayStyle::isco},
        {isco(o.model, o.a, Direction::Retrograde), OverlayStyle::isco},
    };
    const double height = 0.08 * (m_vHigh - m_vLow);
    for (const RadiusMark& mark : marks) {
        if (!mark.r)
            continue;
        const ColorScope color(graph, mark.color);
        graph.DrawALine(*mark.r, m_vLow, *mark.r, m_vLow + height);
    }
    if (!m_turns)
        return;
    const ColorScope color(graph, energyColor);
    constexpr Integer triangle = 8;
    const double energy = OrbitPhysics::orbitEnergy(o);
    graph.DrawShape(m_turns->periapsis, energy, triangle);
    graph.DrawShape(m_turns->apoapsis, energy, triangle);
}
