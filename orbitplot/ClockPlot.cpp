#include "orbitplot/ClockPlot.h"

#include "graphics/Graphics.h"
#include "orbitplot/OverlayStyle.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/SString.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Color curveColor{0, 0, 0};
constexpr Color diagonalColor{150, 150, 150};
constexpr double margin = 1.05; // the ranges reach this far beyond the largest value
constexpr int dashes = 40;      // a dashed line's dashes across the frame

// A line from (x1, y1) to (x2, y2) in dashes and gaps of equal length.
void drawDashed(Graph& graph, double x1, double y1, double x2, double y2)
{
    for (int i = 0; i < dashes; i += 2) {
        const double from = double(i) / dashes;
        const double to = double(i + 1) / dashes;
        graph.DrawALine(x1 + (x2 - x1) * from, y1 + (y2 - y1) * from, x1 + (x2 - x1) * to,
                        y1 + (y2 - y1) * to);
    }
}

// Of a sample, what the view puts along x and along y.
double xOf(ClockPlot::View view, const ClockHistory::Sample& s)
{
    return view == ClockPlot::View::FarTimeAgainstTau ? s.tau : s.t;
}
double yOf(ClockPlot::View view, const ClockHistory::Sample& s)
{
    return view == ClockPlot::View::FarTimeAgainstTau ? s.t : s.r;
}

} // namespace

void ClockPlot::Open(Graph& graph)
{
    for (Axis* axis : {graph.XB.get(), graph.YL.get()}) {
        axis->SetShoGrid(true);
        axis->SetMinTPix(5);
    }
    label(graph);
    graph.DefineGraph();
}

void ClockPlot::label(Graph& graph) const
{
    const bool farTime = m_view == View::FarTimeAgainstTau;
    graph.Title->SetText(farTime ? m_texts.farTimeTitle : m_texts.radiusTitle);
    graph.XB->SetLabel(farTime ? m_texts.tauAxis : m_texts.farTimeAxis);
    graph.YL->SetLabel(farTime ? m_texts.farTimeAxis : m_texts.radiusAxis);
    const Ranges r = ranges();
    graph.XB->SetRange(0, r.xMax);
    graph.YL->SetRange(r.yMin, r.yMax);
}

void ClockPlot::setView(Graph& graph, View view)
{
    m_view = view;
    label(graph);
    if (graph.isOpen())
        graph.ReDrawAll();
}

void ClockPlot::show(Graph& graph, Scene scene)
{
    m_scene = std::move(scene);
    label(graph);
    if (graph.isOpen())
        graph.ReDrawAll();
}

ClockPlot::Ranges ClockPlot::ranges() const
{
    double xMax = 0;
    double yMax = 0;
    for (const ClockHistory::Sample& s : m_scene.samples) {
        if (!std::isfinite(s.t))
            continue;
        xMax = std::max(xMax, xOf(m_view, s));
        yMax = std::max(yMax, yOf(m_view, s));
    }
    if (m_view == View::FarTimeAgainstTau && m_scene.horizonTau)
        xMax = std::max(xMax, *m_scene.horizonTau);
    // A run of one point, or one that has not moved, still gets a frame.
    if (!(xMax > 0))
        xMax = 1;
    if (!(yMax > 0))
        yMax = 1;
    return {margin * xMax, 0, margin * yMax};
}

void ClockPlot::DrawContent(Graph& graph)
{
    const Ranges r = ranges();
    if (m_view == View::FarTimeAgainstTau)
        drawDiagonal(graph, r);
    drawStoppedClock(graph, r);
    drawCurve(graph);
}

// t = τ: the clock of a particle at rest far out, against which the far observer's runs fast.
void ClockPlot::drawDiagonal(Graph& graph, const Ranges& ranges) const
{
    const ContextRestorer color(*graph.GT, diagonalColor);
    const double end = std::min(ranges.xMax, ranges.yMax);
    drawDashed(graph, 0, 0, end, end);
}

void ClockPlot::drawCurve(Graph& graph) const
{
    const ContextRestorer color(*graph.GT, curveColor);
    const std::vector<ClockHistory::Sample>& s = m_scene.samples;
    for (std::size_t i = 1; i < s.size() && std::isfinite(s[i].t); ++i)
        graph.DrawALine(xOf(m_view, s[i - 1]), yOf(m_view, s[i - 1]), xOf(m_view, s[i]), yOf(m_view, s[i]));
    if (s.size() == 1 || (s.size() > 1 && !std::isfinite(s[1].t)))
        graph.DrawPoint(xOf(m_view, s[0]), yOf(m_view, s[0]));
}

// Where the far clock stops: at the crossing's τ (t against τ), at the horizon's radius (r
// against t), named where the curve goes to infinity.
void ClockPlot::drawStoppedClock(Graph& graph, const Ranges& ranges) const
{
    const bool farTime = m_view == View::FarTimeAgainstTau;
    if (!m_scene.horizon || (farTime && !m_scene.horizonTau))
        return;
    const ContextRestorer color(*graph.GT, OverlayStyle::horizon);
    Graphics& g = *graph.GT;
    graph.SetFontInfo("Helvetica", 10, false, false);
    const auto line = static_cast<Integer>(g.TextHeight());
    const auto width = static_cast<Integer>(std::ceil(g.StringWidth(m_texts.diverges)));
    if (farTime) {
        drawDashed(graph, *m_scene.horizonTau, ranges.yMin, *m_scene.horizonTau, ranges.yMax);
        const Mapped x = graph.XB->map(*m_scene.horizonTau);
        const Integer left = std::max(graph.GLeft() + 2, x.px - width - 3);
        g.DrawString(m_texts.diverges, left, graph.GTop() + line + 2);
    } else if (graph.YL->mapsInside(*m_scene.horizon)) {
        drawDashed(graph, 0, *m_scene.horizon, ranges.xMax, *m_scene.horizon);
        const Mapped y = graph.YL->map(*m_scene.horizon);
        g.DrawString(m_texts.diverges, graph.GRight() - width - 3, y.px - 3);
    }
}
