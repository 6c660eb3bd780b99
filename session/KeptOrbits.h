#pragma once

#include "graphics/Types.h"
#include "io/TrajectoryCsv.h"
#include "orbitplot/OverlayStyle.h"
#include "session/OrbitReadouts.h"
#include "sim/OrbitStart.h"
#include "sim/Point.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class Graph;
class TranslucentGround;
namespace OrbitPlot {
class DotArea;
}

// A start's one-line description for the legend, as every text here in UTF-8: "GR, r 15, ω 0.90, a 0.00, 1000 steps/period".
std::string describe(const OrbitStart& start);
// The start that most of a trajectory's points ran from (the earliest of equals); nothing for
// no points.
std::optional<OrbitStart> mainStart(const std::vector<TrajectoryCsv::RunSpan>& spans);
// A kept trajectory's line in the legend: its mainStart. A restart goes on in the same trajectory and leaves its start point in
// it, so one trajectory may hold runs from several starts. The starts are the runs' own, so a
// control moved since then changes nothing here.
std::string describeRuns(const std::vector<TrajectoryCsv::RunSpan>& spans);
// The current run's legend entry, above the kept orbits': "now: GR, r 15, ...", and the run's
// nudges: "..., nudged +1% at step 120".
std::string describeNow(const OrbitStart& start, const std::vector<Nudge>& nudges = {});
// A run's line under a printed plot, with its model and proper time:
// "Schwarzschild, r 15, ω 0.90, a 0.00, 1000 steps/period, τ 94.248".
std::string describeRun(const OrbitStart& start, double tau);

// Trajectories kept for comparison, each drawn in its own colour under the current orbit (which
// stays black) and listed in a legend inside the plot frame. A kept trajectory is moved, not
// copied, so it costs the memory it had as the current one. At most Capacity are kept: keeping
// one more lets the oldest go.
class KeptOrbits {
public:
    static constexpr std::array<Color, 6> Palette = OverlayStyle::kept;
    static constexpr std::size_t Capacity = Palette.size();

    struct Orbit {
        std::deque<Point> points;
        std::string legend; // UTF-8
        Color colour;
        std::vector<TrajectoryCsv::RunSpan> spans; // the runs' steps the points are, for export
        std::vector<Readout> facts;                // comparisonReadouts as it was kept
    };

    // Takes points over, leaving them empty; nothing is kept from an empty trajectory. spans
    // says which steps of which runs they are, and so what the legend names; facts are what the
    // comparison shows of it.
    void keep(std::deque<Point>& points, std::vector<TrajectoryCsv::RunSpan> spans,
              std::vector<Readout> facts = {});
    void clear() { m_orbits.clear(); }
    const std::deque<Orbit>& orbits() const { return m_orbits; }
    // The points of every kept orbit: memory that the trajectory's limit counts with its own.
    std::size_t points() const;
    // Each kept orbit's points, oldest first, for what must keep clear of their dots.
    std::vector<const std::deque<Point>*> pointSets() const;

    // Where the legend goes and how its text is set.
    struct LegendLayout {
        IRect box;
        Integer textSize = 0;
        Integer line = 0; // one text line's height
        // Each entry's text lines, the current run's entry first when there is one.
        std::vector<std::vector<std::string>> entries;
    };

    // Where in the frame the legend stands: top left under the notes, as it always did, unless
    // another corner holds fewer of the orbits' dots (emptiestCorner).
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

    // Every kept orbit's dots in its colour, oldest first, each on a wider disk (a rim round the
    // current orbit's dots where they meet); call before the current orbit's.
    void drawOrbits(Graph& graph) const;
    // The legend's layout in the frame's top-left corner, below clearOf (the plot's notes) when
    // given: nothing while no orbit is kept. now, when not empty, heads it as the current run's
    // entry. Text too wide for the frame, or taking more than 40% of its height, shrinks and
    // wraps, so the legend never vanishes; at worst it reaches past the frame's foot.
    // In another corner the same layout moves there, clear of the notes.
    std::optional<LegendLayout> legendLayout(Graph& graph, const std::string& now,
                                             const std::optional<IRect>& clearOf,
                                             Corner corner = Corner::TopLeft) const;
    // On a ground the dots show through (TranslucentGround.h); ground, when given, remembers what
    // lies under the legend from one drawing over itself to the next.
    void drawLegend(Graph& graph, const std::string& now, const std::optional<IRect>& clearOf,
                    Corner corner = Corner::TopLeft, TranslucentGround* ground = nullptr) const;
    // The legend in the emptiest corner of the frame, judged from taken; nothing while no orbit is
    // kept. Answers the corner, for the steps that draw it again there.
    Corner drawLegendWhereEmptiest(Graph& graph, const std::string& now, const std::optional<IRect>& clearOf,
                                   const OrbitPlot::DotArea& taken,
                                   TranslucentGround* ground = nullptr) const;
    // The corner where the legend covers fewest of taken's pixels (the dots, kept orbits, labels
    // and notes), the top left where several tie, so that the legend goes where the orbit is not.
    Corner emptiestCorner(Graph& graph, const std::string& now, const std::optional<IRect>& clearOf,
                          const OrbitPlot::DotArea& taken) const;

private:
    Color freeColour() const;
    std::optional<LegendLayout> topLeftLayout(Graph& graph, const std::string& now,
                                              const std::optional<IRect>& clearOf) const;

    std::deque<Orbit> m_orbits;
};
