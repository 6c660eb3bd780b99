#include "session/KeptOrbits.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "orbitplot/DotArea.h"
#include "orbitplot/Dots.h"
#include "orbitplot/OrbitScene.h"
#include "orbitplot/TextWrap.h"
#include "orbitplot/TranslucentGround.h"
#include "plot/Graph.h"
#include "sim/Model.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Two decimals, or three when the third is not zero (the start dialog takes three).
std::string fraction(double value)
{
    const double hundredths = value * 100;
    const bool twoDecimals = std::abs(hundredths - std::round(hundredths)) < 1e-6;
    return Format(value, twoDecimals ? "-#0.00" : "-#0.000");
}

// The legend's layout, in picture pixels.
constexpr Integer legendInset = 6;   // from the frame to the legend's box
constexpr Integer legendPadding = 4; // from the box to its contents
constexpr Integer swatchSize = 7;
constexpr Integer swatchGap = 5;
constexpr Integer legendTextSize = 11;

// The models carry their discoverers' names, the same in every language.
std::string modelWord(const OrbitStart& start)
{
    switch (modelOf(start.newton ? 0 : 1, start.newton ? 0 : start.spin)) {
    case Model::Newton: return "Newton";
    case Model::Schwarzschild: return "Schwarzschild";
    case Model::Kerr: return "Kerr";
    }
    return {};
}

} // namespace

// The texts are gathered under the context Legend: lupdate takes a free function's context from
// the namespace round its tr() call.
namespace Legend {
namespace {

// Unqualified: lupdate would take a function returning std::string for a member of std.
using std::string;

string tr(const char* text) { return translate("Legend", text); }

// "r 15, ω 0.90, a 0.00, 1000 steps/period"; a start by its constants "r 15, L 3.897, E 0.97, ...",
// four digits of each as a reader compares them (a twin's L is the full double of its start's).
string parameters(const OrbitStart& start)
{
    const auto digits = [](double value) { return Printed(value, 'g', 4); };
    const string motion = !start.L  ? "ω " + fraction(start.omFrac)
                          : start.E ? fillIn("L %1, E %2", {digits(*start.L), digits(*start.E)})
                                    : "L " + digits(*start.L);
    return fillIn(tr("r %1, %2, a %3, %4 steps/period"),
                  {Str(start.r0), motion, fraction(start.spin), std::to_string(start.tdiv)});
}

// ", nudged +1% at step 120, −0.5% at step 300"; beyond a few, how many there were.
string nudgesText(const std::vector<Nudge>& nudges)
{
    constexpr std::size_t named = 2;
    if (nudges.empty())
        return {};
    if (nudges.size() > named)
        return fillIn(tr(", nudged %1 times"), {std::to_string(nudges.size())});
    std::vector<string> each;
    each.reserve(nudges.size());
    for (const Nudge& nudge : nudges)
        each.push_back(fillIn(tr("%1%2% at step %3"),
                              {nudge.fraction > 0 ? "+" : "−",
                               Printed(std::abs(nudge.fraction) * 100, 'g', 3), std::to_string(nudge.step)}));
    return fillIn(each.size() == 1 ? tr(", nudged %1") : tr(", nudged %1, %2"),
                  {each[0], each.size() > 1 ? each[1] : string()});
}

// "GR, r 15, ..." (general relativity) or "Newton, r 15, ...".
string described(const OrbitStart& start)
{
    return fillIn(start.newton ? tr("Newton, %1") : tr("GR, %1"), {parameters(start)});
}

// The print's caption and the plot's spoken description: "Schwarzschild, r 15, ..., τ 12.345".
string run(const OrbitStart& start, double tau)
{
    return fillIn(tr("%1, %2, τ %3"), {modelWord(start), parameters(start), Format(tau, "#0.000")});
}

string now(const OrbitStart& start, const std::vector<Nudge>& nudges)
{
    return fillIn(tr("now: %1"), {described(start) + nudgesText(nudges)});
}

} // namespace
} // namespace Legend

std::string describe(const OrbitStart& start) { return Legend::described(start); }

std::string describeNow(const OrbitStart& start, const std::vector<Nudge>& nudges)
{
    return Legend::now(start, nudges);
}

std::optional<OrbitStart> mainStart(const std::vector<TrajectoryCsv::RunSpan>& spans)
{
    // Each start with the number of points run from it, in the order the starts came.
    std::vector<std::pair<OrbitStart, std::int64_t>> starts;
    for (const TrajectoryCsv::RunSpan& span : spans) {
        const auto same =
            std::find_if(starts.begin(), starts.end(), [&](const auto& s) { return s.first == span.start; });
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

std::string describeRuns(const std::vector<TrajectoryCsv::RunSpan>& spans)
{
    const std::optional<OrbitStart> start = mainStart(spans);
    if (!start)
        return {};
    // The nudges of the latest run from that start: a span holds all of its run's so far.
    const auto latest = std::find_if(spans.rbegin(), spans.rend(), [&](const TrajectoryCsv::RunSpan& span) {
        return span.start == *start;
    });
    return describe(*start) + Legend::nudgesText(latest->nudges);
}

std::string describeRun(const OrbitStart& start, double tau) { return Legend::run(start, tau); }

void KeptOrbits::keep(std::deque<Point>& points, std::vector<TrajectoryCsv::RunSpan> spans,
                      std::vector<Readout> facts)
{
    if (points.empty())
        return;
    if (m_orbits.size() == Capacity)
        m_orbits.pop_front();
    std::string legend = describeRuns(spans);
    m_orbits.push_back(
        {std::move(points), std::move(legend), freeColour(), std::move(spans), std::move(facts)});
    points.clear(); // a moved-from deque is valid but unspecified
}

std::size_t KeptOrbits::points() const
{
    std::size_t count = 0;
    for (const Orbit& orbit : m_orbits)
        count += orbit.points.size();
    return count;
}

std::vector<const std::deque<Point>*> KeptOrbits::pointSets() const
{
    std::vector<const std::deque<Point>*> sets;
    for (const Orbit& orbit : m_orbits)
        sets.push_back(&orbit.points);
    return sets;
}

Color KeptOrbits::freeColour() const
{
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
        // Wider than the current run's dots: where the two cross or run together, the kept colour
        // shows as a rim on either side of the black.
        OrbitPlot::drawHalos(graph, orbit.points, OrbitPlot::keptDiameter);
        OrbitPlot::drawDots(graph, orbit.points);
    }
}

namespace {

constexpr Integer smallestLegendText = 6; // at Larger Plot Text 3x still 18 pixels on screen
constexpr Integer noteGap = 4;            // between the notes' box and the legend's
// The legend's share of the frame's height while smaller text can keep it there: the orbit is
// what the class looks at.
constexpr double legendShare = 0.4;

} // namespace

namespace {

// The legend's box moved from the top left into corner, keeping clear of the notes' box; nothing
// where it cannot.
std::optional<IRect> inCorner(const Graph& graph, IRect box, KeptOrbits::Corner corner,
                              const std::optional<IRect>& notes)
{
    using Corner = KeptOrbits::Corner;
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    if (right)
        box.left = graph.GLeft() + graph.GWidth() - legendInset - box.width;
    if (bottom)
        box.top = graph.GTop() + graph.GHeight() - legendInset - box.height;
    else if (right && notes
             && box.left > notes->right() + legendInset) // beside the notes: up to the frame's top
        box.top = graph.GTop() + legendInset;
    const bool clear = !notes || !box.intersects(*notes);
    return clear && box.top >= graph.GTop() ? std::optional(box) : std::nullopt;
}

} // namespace

std::optional<KeptOrbits::LegendLayout> KeptOrbits::legendLayout(Graph& graph, const std::string& now,
                                                                 const std::optional<IRect>& clearOf,
                                                                 Corner corner) const
{
    std::optional<LegendLayout> layout = topLeftLayout(graph, now, clearOf);
    if (!layout || corner == Corner::TopLeft)
        return layout;
    if (const std::optional<IRect> moved = inCorner(graph, layout->box, corner, clearOf))
        layout->box = *moved;
    return layout;
}

KeptOrbits::Corner KeptOrbits::emptiestCorner(Graph& graph, const std::string& now,
                                              const std::optional<IRect>& clearOf,
                                              const OrbitPlot::DotArea& taken) const
{
    const std::optional<LegendLayout> layout = topLeftLayout(graph, now, clearOf);
    if (!layout)
        return Corner::TopLeft;
    Corner best = Corner::TopLeft;
    std::int64_t fewest = -1;
    for (const Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
        const std::optional<IRect> box =
            corner == Corner::TopLeft ? layout->box : inCorner(graph, layout->box, corner, clearOf);
        if (!box)
            continue;
        const std::int64_t covered =
            taken.taken(RectF{double(box->left), double(box->top), double(box->width), double(box->height)});
        if (fewest < 0 || covered < fewest) {
            fewest = covered;
            best = corner;
        }
    }
    return best;
}

std::optional<KeptOrbits::LegendLayout> KeptOrbits::topLeftLayout(Graph& graph, const std::string& now,
                                                                  const std::optional<IRect>& clearOf) const
{
    if (m_orbits.empty() || graph.GWidth() <= 0 || graph.GHeight() <= 0)
        return std::nullopt;
    std::vector<std::string> texts;
    if (!now.empty())
        texts.push_back(now);
    for (const Orbit& orbit : m_orbits)
        texts.push_back(orbit.legend);

    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    g.TextFont = "Helvetica";
    g.Bold = g.Italic = false;
    const Integer left = graph.GLeft() + legendInset;
    const Integer top = clearOf ? clearOf->bottom() + 1 + noteGap : graph.GTop() + legendInset;
    const Integer roomWidth = graph.GWidth() - 2 * legendInset;
    const Integer roomHeight = graph.GTop() + graph.GHeight() - legendInset - top;
    const Integer textRoom = roomWidth - 2 * legendPadding - swatchSize - swatchGap;

    const auto lay = [&](Integer size, bool wrap) {
        g.TextSize = double(size);
        const auto line = static_cast<Integer>(std::ceil(g.TextHeight()));
        LegendLayout layout{{}, size, line, {}};
        double widest = 0;
        std::size_t lines = 0;
        for (const std::string& text : texts) {
            layout.entries.push_back(wrap ? wrapText(g, text, double(textRoom), ", ")
                                          : std::vector<std::string>{text});
            for (const std::string& l : layout.entries.back())
                widest = std::max(widest, g.StringWidth(l));
            lines += layout.entries.back().size();
        }
        const Integer width = 2 * legendPadding + swatchSize + swatchGap + Integer(std::ceil(widest));
        const Integer height = 2 * legendPadding + line * Integer(lines);
        layout.box = IRect{left, top, width, height};
        return layout;
    };
    // The largest text that fits, at each size its lines whole before wrapped; first within the legend's
    // share of the frame, then in all the room below the notes.
    const auto share = static_cast<Integer>(legendShare * double(graph.GHeight()));
    for (const Integer height : {std::min(share, roomHeight), roomHeight})
        for (Integer size = legendTextSize; size >= smallestLegendText; --size)
            for (const bool wrap : {false, true}) {
                const LegendLayout layout = lay(size, wrap);
                if (layout.box.width <= roomWidth && layout.box.height <= height)
                    return layout;
            }
    return lay(smallestLegendText, true); // too big for the frame, but there
}

KeptOrbits::Corner KeptOrbits::drawLegendWhereEmptiest(Graph& graph, const std::string& now,
                                                       const std::optional<IRect>& clearOf,
                                                       const OrbitPlot::DotArea& taken,
                                                       TranslucentGround* ground) const
{
    if (m_orbits.empty())
        return Corner::TopLeft;
    const Corner corner = emptiestCorner(graph, now, clearOf, taken);
    drawLegend(graph, now, clearOf, corner, ground);
    return corner;
}

void KeptOrbits::drawLegend(Graph& graph, const std::string& now, const std::optional<IRect>& clearOf,
                            Corner corner, TranslucentGround* ground) const
{
    const std::optional<LegendLayout> layout = legendLayout(graph, now, clearOf, corner);
    if (!layout)
        return;
    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    g.TextFont = "Helvetica";
    g.TextSize = layout->textSize;
    g.Bold = g.Italic = false;
    const IRect& box = layout->box;
    TranslucentGround once;
    TranslucentGround& under = ground ? *ground : once;
    under.lay(graph, box);
    g.ForeColor = RGB(0, 0, 0);
    g.DrawRect(box.left, box.top, box.width - 1, box.height - 1);
    const Integer line = layout->line;
    const std::size_t firstKept = layout->entries.size() - m_orbits.size();
    Integer rowTop = box.top + legendPadding;
    for (std::size_t i = 0; i < layout->entries.size(); ++i) {
        g.ForeColor = i < firstKept ? RGB(0, 0, 0) : m_orbits[i - firstKept].colour;
        g.FillRect(box.left + legendPadding, rowTop + (line - swatchSize) / 2, swatchSize, swatchSize);
        g.ForeColor = RGB(0, 0, 0);
        for (const std::string& text : layout->entries[i]) {
            const Integer baseline = rowTop + line - Integer(std::lround(0.25 * double(line)));
            g.DrawString(text, box.left + legendPadding + swatchSize + swatchGap, baseline);
            rowTop += line;
        }
    }
    under.drawn(graph);
}
