#include "window/PotentialPlot.h"

#include "graphics/Graphics.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/SString.h"
#include "sim/PotentialShape.h"
#include "sim/SpecialRadii.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int samples = 400;
constexpr Color curveColor{0, 0, 0};
constexpr Color forbiddenColor{255, 200, 200};
constexpr Color energyColor{0, 130, 0};
constexpr Color particleColor{220, 0, 0};

struct RadiusMark {
    std::optional<double> r;
    Color color;
    QString label;
};

std::optional<double> horizonOf(const OrbitPhysics::Orbit& o) { return SpecialRadii::horizon(o.model, o.a); }

// The marks on the r axis, each with a short label; a retrograde radius only where the spin
// makes it differ from the prograde one.
std::vector<RadiusMark> radiusMarks(const OrbitPhysics::Orbit& o)
{
    using SpecialRadii::isco;
    using SpecialRadii::photonOrbit;
    std::vector<RadiusMark> marks = {
        {horizonOf(o), OverlayStyle::horizon, PotentialPlot::tr("horizon")},
        {SpecialRadii::ergosphere(o.model), OverlayStyle::ergosphere, PotentialPlot::tr("ergo")},
        {photonOrbit(o.model, o.a, Direction::Prograde), OverlayStyle::photonOrbit,
         PotentialPlot::tr("photon")},
        {isco(o.model, o.a, Direction::Prograde), OverlayStyle::isco, QStringLiteral("ISCO")},
    };
    if (o.a != 0) {
        marks.push_back({photonOrbit(o.model, o.a, Direction::Retrograde), OverlayStyle::photonOrbit,
                         PotentialPlot::tr("photon retro")});
        marks.push_back(
            {isco(o.model, o.a, Direction::Retrograde), OverlayStyle::isco, PotentialPlot::tr("ISCO retro")});
    }
    return marks;
}

// The plot reaches a third beyond the farthest radius that matters: the start, the apoapsis,
// the potential's top and bottom, and the marks of the ISCO and photon orbits.
double rangeEnd(const OrbitPhysics::Orbit& orbit, const std::optional<OrbitPhysics::TurningPoints>& turns,
                const std::vector<PotentialShape::Extremum>& extrema)
{
    double far = turns ? turns->apoapsis : 1.5 * orbit.r0;
    far = std::max(far, orbit.r0);
    for (const PotentialShape::Extremum& e : extrema)
        far = std::max(far, std::min(e.r, 10 * orbit.r0));
    for (const RadiusMark& mark : radiusMarks(orbit))
        if (mark.r)
            far = std::max(far, *mark.r);
    return 1.3 * far;
}

// The energies the plot must hold: the particle's, and the potential's tops and bottoms in
// range. Where those are only the energy (no barrier or well, as at the ISCO's inflection) the
// curve itself around the orbit sets the scale: a plunge shows its whole fall, any other orbit
// the stretch from three quarters of its nearest approach outwards.
struct EnergyRange {
    double low;
    double high;
};

EnergyRange energyRange(const OrbitPhysics::Orbit& orbit,
                        const std::optional<OrbitPhysics::TurningPoints>& turns,
                        const std::vector<PotentialShape::Extremum>& extrema, double rEnd)
{
    const double energy = OrbitPhysics::orbitEnergy(orbit);
    EnergyRange range{energy, energy};
    for (const PotentialShape::Extremum& e : extrema) {
        if (e.r > rEnd)
            continue;
        range.low = std::min(range.low, e.value);
        range.high = std::max(range.high, e.value);
    }
    if (range.high - range.low > 1e-12 * std::max(std::abs(energy), 1e-300))
        return range;
    const std::optional<double> horizon = horizonOf(orbit);
    const double nearest = turns ? turns->periapsis : orbit.r0;
    double from = turns ? 0.75 * nearest : horizon.value_or(0.5 * orbit.r0);
    from = std::max(from, horizon.value_or(0));
    for (int i = 0; i <= samples; ++i) {
        const double r = from + (rEnd - from) * i / samples;
        const double v = OrbitPhysics::effectivePotential(orbit.model, orbit.a, orbit.L, r);
        if (!std::isfinite(v))
            continue;
        range.low = std::min(range.low, v);
        range.high = std::max(range.high, v);
    }
    return range;
}

// Labels in up to three rows above the marks, each in the lowest row where it overlaps no
// label before it.
class LabelRows {
public:
    explicit LabelRows(Integer lowestBaseline) : m_lowest(lowestBaseline) {}
    // The baseline for a label from left to right, or none when every row is taken there.
    std::optional<Integer> place(Integer left, Integer right, Integer height)
    {
        for (std::size_t row = 0; row < m_ends.size(); ++row) {
            if (left > m_ends[row]) {
                m_ends[row] = right + 4;
                return m_lowest - static_cast<Integer>(row) * (height + 1);
            }
        }
        return std::nullopt;
    }

private:
    Integer m_lowest;
    static constexpr Integer none = std::numeric_limits<Integer>::min();
    std::array<Integer, 3> m_ends{none, none, none};
};

} // namespace

PotentialPlot::PotentialPlot(QWidget* parent, int width, int height) : m_graph(new GraphWidget(parent, this))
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
    graph.Title->SetText({});
    graph.XB->SetLabel(toUtf8(tr("r (units of GM)")));
    graph.YL->SetLabel("V_eff_(r)");
    graph.XB->SetMinTPix(5);
    graph.YL->SetMinTPix(5);
    graph.DefineGraph();
}

void PotentialPlot::show(const std::optional<PotentialScene>& scene)
{
    m_scene = scene;
    if (scene) {
        const OrbitPhysics::Orbit& o = scene->orbit;
        const bool sameStart = m_followed && m_followed->model == o.model && m_followed->a == o.a
                               && m_followed->E == o.E && m_followed->L == o.L && m_followed->r0 == o.r0;
        if (!sameStart)
            follow(o);
    }
    m_graph->ReDrawAll();
}

void PotentialPlot::follow(const OrbitPhysics::Orbit& orbit)
{
    m_followed = orbit;
    m_turns = OrbitPhysics::turningPoints(orbit);
    const std::vector<PotentialShape::Extremum> extrema = PotentialShape::extrema(orbit);
    m_rMax = rangeEnd(orbit, m_turns, extrema);
    const EnergyRange energies = energyRange(orbit, m_turns, extrema, m_rMax);
    const double first = horizonOf(orbit).value_or(m_rMax / samples);
    m_curve.clear();
    for (int i = 0; i <= samples; ++i) {
        const double r = first + (m_rMax - first) * i / samples;
        const double v = OrbitPhysics::effectivePotential(orbit.model, orbit.a, orbit.L, r);
        if (std::isfinite(v))
            m_curve.push_back({r, v});
    }
    // Every top and bottom drawn where it is, however narrow, for the curve to pass through.
    for (const PotentialShape::Extremum& e : extrema)
        if (e.r > first && e.r < m_rMax)
            m_curve.push_back({e.r, e.value});
    std::sort(m_curve.begin(), m_curve.end(), [](const Sample& a, const Sample& b) { return a.r < b.r; });
    const double span = std::max(energies.high - energies.low, 1e-9 * std::abs(energies.high));
    m_vLow = energies.low - 0.1 * span;
    m_vHigh = energies.high + 0.15 * span;
    m_graph->XB->SetRange(0, m_rMax);
    m_graph->YL->SetRange(m_vLow, m_vHigh);
    m_graph->Title->SetText(
        toUtf8(tr("Effective potential for L = %1").arg(QString::number(orbit.L, 'g', 5))));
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
    const ContextRestorer color(*graph.GT, particleColor);
    constexpr Integer circle = 1;
    graph.DrawPoint(m_scene->r, energy);
    graph.DrawShape(m_scene->r, energy, circle);
}

// Where the curve rises above the energy the particle cannot go: a band from the line up to the
// curve.
void PotentialPlot::drawForbidden(Graph& graph, double energy) const
{
    const ContextRestorer color(*graph.GT, forbiddenColor);
    for (const Sample& s : m_curve)
        if (s.v > energy)
            graph.DrawALine(s.r, energy, s.r, std::min(s.v, m_vHigh));
}

void PotentialPlot::drawCurve(Graph& graph) const
{
    const ContextRestorer color(*graph.GT, curveColor);
    for (std::size_t i = 1; i < m_curve.size(); ++i)
        graph.DrawALine(m_curve[i - 1].r, m_curve[i - 1].v, m_curve[i].r, m_curve[i].v);
}

// Solid where the particle may be, dashed where it may not.
void PotentialPlot::drawEnergyLine(Graph& graph, double energy) const
{
    const ContextRestorer color(*graph.GT, energyColor);
    for (std::size_t i = 1; i < m_curve.size(); ++i) {
        const bool forbidden = m_curve[i - 1].v > energy && m_curve[i].v > energy;
        if (!forbidden || i % 4 < 2)
            graph.DrawALine(m_curve[i - 1].r, energy, m_curve[i].r, energy);
    }
}

// Short upright marks on the r axis for the horizon, photon orbits, ISCOs and the ergosphere,
// each named above the plot's bottom, and the turning points as triangles on the energy line.
void PotentialPlot::drawRadii(Graph& graph) const
{
    const OrbitPhysics::Orbit& o = m_scene->orbit;
    const double height = 0.08 * (m_vHigh - m_vLow);
    Graphics& g = *graph.GT;
    const TextState text = TextState::of(g);
    graph.SetFontInfo("Helvetica", 9, false, false);
    const Integer markTop = graph.YL->map(m_vLow + height).px;
    LabelRows rows(markTop - 2);
    for (const RadiusMark& mark : radiusMarks(o)) {
        if (!mark.r || !graph.XB->mapsInside(*mark.r))
            continue;
        const ContextRestorer color(*graph.GT, mark.color);
        graph.DrawALine(*mark.r, m_vLow, *mark.r, m_vLow + height);
        const Integer x = graph.XB->map(*mark.r).px;
        const auto width = static_cast<Integer>(std::ceil(g.StringWidth(toUtf8(mark.label))));
        const Integer left = std::max(graph.GLeft() + 2, std::min(x - width / 2, graph.GRight() - 2 - width));
        if (const auto baseline = rows.place(left, left + width, static_cast<Integer>(g.TextHeight())))
            g.DrawString(toUtf8(mark.label), left, *baseline);
    }
    text.applyTo(g);
    if (!m_turns)
        return;
    const ContextRestorer color(*graph.GT, energyColor);
    constexpr Integer triangle = 8;
    const double energy = OrbitPhysics::orbitEnergy(o);
    graph.DrawShape(m_turns->periapsis, energy, triangle);
    graph.DrawShape(m_turns->apoapsis, energy, triangle);
}
