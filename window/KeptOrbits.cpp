/*
 * Keeps earlier orbits for comparison and draws them on the graph as coloured dots with a legend.
 * keep() takes over an orbit's points and run spans, words its legend with describeRuns() and
 * gives it a colour from freeColour(). drawOrbits() and drawLegend() then read the same queue, so
 * dots and swatch match. The free functions put a start into words, and mainStart() picks the one
 * start that stands for several runs.
 */
#include "window/KeptOrbits.h"

#include "gui/Graphics.h"
#include "gui/NumberFormat.h"
#include "orbitplot/Dots.h"
#include "plot/Graph.h"
#include "sim/Model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Two decimals, or three when the third is not zero (the start dialog takes three).
QString fraction(double value)
{
    // 0.125 gives 12.5, half away from a whole number, and prints three decimals; 0.9 gives 90 and
    // prints two. The tolerance absorbs binary rounding, as 0.29 * 100 is not exactly 29.
    const double hundredths = value * 100;
    const bool twoDecimals = std::abs(hundredths - std::round(hundredths)) < 1e-6;
    return Format(value, twoDecimals ? QStringLiteral("-#0.00") : QStringLiteral("-#0.000"));
}

// The legend's layout, in picture pixels.
constexpr Integer legendInset = 6;   // from the frame to the legend's box
constexpr Integer legendPadding = 4; // from the box to its contents
constexpr Integer swatchSize = 7;
constexpr Integer swatchGap = 5;
constexpr Integer legendTextSize = 11;

// "r 15, ω 0.90, a 0.00, 1000 steps/period"
QString parameters(const OrbitStart& start)
{
    return QStringLiteral("r %1, ω %2, a %3, %4 steps/period")
        .arg(Str(start.r0), fraction(start.omFrac), fraction(start.spin))
        .arg(start.tdiv);
}

QString modelWord(const OrbitStart& start)
{
    // A Newton start passes spin 0, whatever spin it holds.
    switch (modelOf(start.newton ? 0 : 1, start.newton ? 0 : start.spin)) {
    case Model::Newton: return QStringLiteral("Newton");
    case Model::Schwarzschild: return QStringLiteral("Schwarzschild");
    case Model::Kerr: return QStringLiteral("Kerr");
    }
    return {};
}

} // namespace

QString describe(const OrbitStart& start)
{
    return (start.newton ? QStringLiteral("Newton, ") : QStringLiteral("GR, ")) + parameters(start);
}

// Runs from equal starts are pooled before they are compared: A with 300 points, B with 500 and A
// again with 400 give A 700, so A wins though B's run is the longest. A tie goes to the start that
// came first.
std::optional<OrbitStart> mainStart(const std::vector<TrajectoryCsv::RunSpan>& spans)
{
    // Each start with the number of points run from it, in the order the starts came.
    std::vector<std::pair<OrbitStart, std::int64_t>> starts;
    for (const TrajectoryCsv::RunSpan& span : spans) {
        const auto same = std::find_if(starts.begin(), starts.end(),
                                       [&](const auto& s) { return s.first == span.start; });
        if (same == starts.end())
            starts.emplace_back(span.start, span.count);
        else
            same->second += span.count;
    }
    if (starts.empty())
        return std::nullopt;
    const auto fewerPoints = [](const auto& a, const auto& b) { return a.second < b.second; };
    return std::max_element(starts.begin(), starts.end(), fewerPoints)->first;
}

QString describeRuns(const std::vector<TrajectoryCsv::RunSpan>& spans)
{
    const std::optional<OrbitStart> start = mainStart(spans);
    return start ? describe(*start) : QString();
}

QString describeRun(const OrbitStart& start, double tau)
{
    return modelWord(start) + QStringLiteral(", ") + parameters(start) + QStringLiteral(", τ ") +
           Format(tau, QStringLiteral("#0.000"));
}

void KeptOrbits::keep(std::deque<Point>& points, std::vector<TrajectoryCsv::RunSpan> spans)
{
    // Checked before the queue is touched, so that an empty orbit never pushes out a kept one.
    if (points.empty())
        return;
    // The oldest orbit leaves first, which also frees its colour before freeColour() looks for
    // one.
    if (m_orbits.size() == Capacity)
        m_orbits.pop_front();
    // Worded while spans still holds the runs: the next statement moves them into the queue.
    QString legend = describeRuns(spans);
    m_orbits.push_back({std::move(points), std::move(legend), freeColour(), std::move(spans)});
    points.clear(); // a moved-from deque is valid but unspecified
}

Color KeptOrbits::freeColour() const
{
    // The first colour in Palette order that is not in use, so the orbits already kept never
    // change theirs.
    for (const Color& colour : Palette) {
        const bool taken = std::any_of(m_orbits.begin(), m_orbits.end(),
                                       [&](const Orbit& orbit) { return orbit.colour == colour; });
        if (!taken)
            return colour;
    }
    return Palette.front(); // unreachable while at most Capacity orbits are kept
}

void KeptOrbits::drawOrbits(Graph& graph) const
{
    const ContextRestorer restorer(*graph.GT);
    for (const Orbit& orbit : m_orbits) {
        graph.SetColor(orbit.colour);
        OrbitPlot::drawDots(graph, orbit.points);
    }
}

void KeptOrbits::drawLegend(Graph& graph) const
{
    if (m_orbits.empty())
        return;
    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = legendTextSize;
    g.Bold = g.Italic = false;
    const auto line = static_cast<Integer>(std::ceil(g.TextHeight()));
    double widest = 0;
    for (const Orbit& orbit : m_orbits)
        widest = std::max(widest, g.StringWidth(orbit.legend));
    // With a widest text of 200.3 pixels: 8 + 7 + 5 + 201 = 221.
    const Integer width = 2 * legendPadding + swatchSize + swatchGap + Integer(std::ceil(widest));
    const Integer height = 2 * legendPadding + line * Integer(m_orbits.size());
    // The inset counts on both sides: a box 221 wide needs a frame of at least 233.
    if (width + 2 * legendInset > graph.GWidth() || height + 2 * legendInset > graph.GHeight())
        return; // a frame too small for it keeps its dots visible instead
    const Integer left = graph.GLeft() + legendInset;
    const Integer top = graph.GTop() + legendInset;
    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(left, top, width, height);
    g.ForeColor = RGB(0, 0, 0);
    g.DrawRect(left, top, width - 1, height - 1);
    for (std::size_t i = 0; i < m_orbits.size(); ++i) {
        const Integer rowTop = top + legendPadding + line * Integer(i);
        g.ForeColor = m_orbits[i].colour;
        g.FillRect(left + legendPadding, rowTop + (line - swatchSize) / 2, swatchSize, swatchSize);
        g.ForeColor = RGB(0, 0, 0);
        // A quarter of the line is left under the baseline: for a line of 13 pixels it lies 10
        // below rowTop, and the swatch starts 3 below it.
        const Integer baseline = rowTop + line - Integer(std::lround(0.25 * double(line)));
        g.DrawString(m_orbits[i].legend, left + legendPadding + swatchSize + swatchGap, baseline);
    }
}
