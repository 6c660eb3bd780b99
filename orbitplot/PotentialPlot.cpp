#include "orbitplot/PotentialPlot.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/SString.h"
#include "sim/PotentialShape.h"
#include "sim/SpecialRadii.h"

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
    std::string label;
};

std::optional<double> horizonOf(const OrbitPhysics::Orbit& o) { return SpecialRadii::horizon(o.model, o.a); }

// The marks on the r axis, each with a short label; a retrograde radius only where the spin
// makes it differ from the prograde one.
std::vector<RadiusMark> radiusMarks(const OrbitPhysics::Orbit& o)
{
    using SpecialRadii::isco;
    using SpecialRadii::photonOrbit;
    const bool spins = o.a != 0;
    std::vector<RadiusMark> marks = {
        {horizonOf(o), OverlayStyle::horizon, translate("PotentialPlot", "horizon")},
        {SpecialRadii::ergosphere(o.model), OverlayStyle::ergosphere, translate("PotentialPlot", "ergo")},
        {photonOrbit(o.model, o.a, Direction::Prograde), OverlayStyle::photonOrbit,
         spins ? translate("PotentialPlot", "photon pro") : translate("PotentialPlot", "photon")},
        {isco(o.model, o.a, Direction::Prograde), OverlayStyle::isco,
         spins ? translate("PotentialPlot", "ISCO pro") : std::string("ISCO")},
    };
    if (o.a != 0) {
        marks.push_back({photonOrbit(o.model, o.a, Direction::Retrograde), OverlayStyle::photonOrbit,
                         translate("PotentialPlot", "photon retro")});
        marks.push_back({isco(o.model, o.a, Direction::Retrograde), OverlayStyle::isco,
                         translate("PotentialPlot", "ISCO retro")});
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

// A mark's label as it is placed: its text, colour and the mark's column.
struct MarkLabel {
    std::string text;
    Color color;
    Integer x;
};

// Marks closer than this many pixels share one label that names them all.
constexpr Integer sameColumn = 3;
constexpr Integer labelGap = 2;     // between labels, and from a label to the curve
constexpr Integer labelRows = 3;    // above the marks
constexpr Integer sidewaysStep = 4; // pixels a label moves sideways at a time
constexpr Integer farthestAside = 160;

std::vector<MarkLabel> shareColumns(std::vector<MarkLabel> labels)
{
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    std::vector<MarkLabel> shared;
    for (const MarkLabel& label : labels) {
        if (!shared.empty() && label.x - shared.back().x <= sameColumn)
            shared.back().text += ", " + label.text;
        else
            shared.push_back(label);
    }
    return shared;
}

// Whether a label's box meets the curve, the energy line or the shading between them (where the
// curve lies above the line), labelGap pixels clear all round: judged column by column, with the
// curve's run between neighbouring columns, so that a steep stretch counts whole.
bool meetsCurve(const std::vector<PointF>& curve, double energyY, const IRect& box)
{
    const double top = double(box.top - labelGap);
    const double bottom = double(box.bottom() + 1 + labelGap);
    if (energyY >= top && energyY <= bottom)
        return true;
    const auto yAt = [&](double x) -> std::optional<double> {
        const auto after = std::upper_bound(curve.begin(), curve.end(), x,
                                            [](double v, const PointF& p) { return v < p.x; });
        if (after == curve.begin())
            return std::nullopt; // left of the curve's start, the horizon
        if (after == curve.end())
            return curve.back().x == x ? std::optional(curve.back().y) : std::nullopt;
        const PointF& p = *(after - 1);
        const PointF& q = *after;
        return q.x == p.x ? q.y : p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
    };
    for (double x = double(box.left - labelGap); x <= double(box.right() + labelGap); ++x) {
        const std::optional<double> a = yAt(x);
        const std::optional<double> b = yAt(x + 1);
        if (!a || !b)
            continue;
        const double high = std::min(*a, *b); // pixels: the curve's upper end in the column
        const double low = std::max(*a, *b);
        if (low >= top && high <= bottom)
            return true; // through the box
        if (high < energyY && high <= bottom && energyY >= top)
            return true; // in the shading between the curve and the line
    }
    return false;
}

} // namespace

void PotentialPlot::Open(Graph& graph)
{
    graph.Title->SetText({});
    graph.XB->SetLabel(translate("PotentialPlot", "r (units of GM)"));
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
    if (m_graph)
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
    if (!m_graph)
        return;
    m_graph->XB->SetRange(0, m_rMax);
    m_graph->YL->SetRange(m_vLow, m_vHigh);
    m_graph->Title->SetText(
        fillIn(translate("PotentialPlot", "Effective potential for L = %1"), {Printed(orbit.L, 'g', 5)}));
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
// each named above the plot's bottom where the name meets neither the curve, the energy line
// nor another name (moved sideways with a leader down to its mark where it must), and the
// turning points as triangles on the energy line.
void PotentialPlot::drawRadii(Graph& graph) const
{
    const OrbitPhysics::Orbit& o = m_scene->orbit;
    const double height = 0.08 * (m_vHigh - m_vLow);
    Graphics& g = *graph.GT;
    const TextState text = TextState::of(g);
    graph.SetFontInfo("Helvetica", 9, false, false);
    const Integer markTop = graph.YL->map(m_vLow + height).px;
    std::vector<MarkLabel> labels;
    for (const RadiusMark& mark : radiusMarks(o)) {
        if (!mark.r || !graph.XB->mapsInside(*mark.r))
            continue;
        const ContextRestorer color(*graph.GT, mark.color);
        graph.DrawALine(*mark.r, m_vLow, *mark.r, m_vLow + height);
        labels.push_back({mark.label, mark.color, graph.XB->map(*mark.r).px});
    }
    std::vector<PointF> curve;
    for (const Sample& s : m_curve)
        curve.push_back({graph.XB->linePositionOf(s.r), graph.YL->linePositionOf(s.v)});
    const double energyY = graph.YL->linePositionOf(OrbitPhysics::orbitEnergy(o));
    const auto line = static_cast<Integer>(g.TextHeight());
    // The rows a name may take: above the marks and among them, beside their lines; and where
    // those have no room, anywhere higher up, clear of the curve and its shading.
    std::array<std::vector<Integer>, 2> bottoms;
    for (Integer row = 0; row < labelRows; ++row)
        bottoms[0].push_back(markTop - labelGap - row * (line + 1));
    for (Integer bottom = graph.GBot() - labelGap; bottom - line > markTop; bottom -= line + 1)
        bottoms[0].push_back(bottom);
    for (Integer bottom = markTop - labelGap - labelRows * (line + 1); bottom - line > graph.GTop();
         bottom -= line + 1)
        bottoms[1].push_back(bottom);
    std::vector<IRect> taken;
    taken.reserve(labels.size());
    for (const MarkLabel& label : labels)
        taken.push_back(IRect{label.x, markTop, 1, graph.GBot() - markTop});
    for (const MarkLabel& label : shareColumns(labels)) {
        const std::string& words = label.text;
        const auto width = static_cast<Integer>(std::ceil(g.StringWidth(words)));
        std::optional<IRect> found;
        for (const std::vector<Integer>& rows : bottoms)
            for (Integer aside = 0; aside <= farthestAside && !found; aside += sidewaysStep)
                for (const Integer sign : {1, -1})
                    for (std::size_t row = 0; row < rows.size() && !found; ++row) {
                        const Integer left = label.x - width / 2 + sign * aside;
                        const Integer bottom = rows[row];
                        const IRect box{left, bottom - line, width, line};
                        const bool inFrame = box.left > graph.GLeft() + 1 && box.right() < graph.GRight() - 1
                                             && box.top > graph.GTop() + 1;
                        const auto overlaps = [&](const IRect& r) {
                            return IRect{r.left - labelGap, r.top, r.width + 2 * labelGap, r.height}
                                .intersects(box);
                        };
                        if (inFrame && std::none_of(taken.begin(), taken.end(), overlaps)
                            && !meetsCurve(curve, energyY, box))
                            found = box;
                    }
        if (!found)
            continue; // no room at all: better missing than on the curve
        taken.push_back(*found);
        const ContextRestorer color(*graph.GT, label.color);
        // A leader down to the mark, unless the name stands right above or beside it.
        const bool above = found->bottom() >= markTop - labelGap - labelRows * (line + 1)
                           && found->left <= label.x && label.x <= found->right();
        const bool beside = found->bottom() > markTop && std::abs(label.x - found->left) <= 2 * labelGap;
        if (!above && !beside)
            g.DrawLine(label.x, markTop, std::clamp<Integer>(label.x, found->left, found->right()),
                       found->bottom() + 1);
        g.DrawString(words, found->left, found->bottom() - Integer(std::lround(0.2 * double(line))));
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
