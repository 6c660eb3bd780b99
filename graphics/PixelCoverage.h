#pragma once

#include "graphics/Types.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

// Which pixels a Picture's lines, ovals and polygons cover, as Graphics.h defines it. Plain geometry with
// no Qt in it, so that the picture's pixel writer and the tests share one definition.
//
// Everything is computed in Integer. Lines and polygons are cut to the clip square below before
// they are rasterised, which keeps every product small; boxes are held by their edge pixels,
// which compare without arithmetic.

// Every picture and device lies well inside this square around the origin: it is the picture
// plus a margin of millions of pixels. Lines and polygons reaching beyond it are cut to it
// first, their new corners rounded to the nearest pixel. That may move such a line or edge by a
// pixel, and everything inside the square is exact.
constexpr Integer clipLimit = Integer(1) << 22;

// The pixels left .. right of one row; empty when left > right.
struct Span {
    Integer left = 0;
    Integer right = -1;

    bool isEmpty() const { return left > right; }
};

// The pixels of a FillRect or FillOval box: a negative width or height extends it left or up.
// A box reaching beyond the Integer range is cut at its ends, far from any picture.
class Box {
public:
    static Box of(Integer x, Integer y, Integer w, Integer h);
    // The box whose edge pixels a DrawRect call covers: through columns x and x + w, rows y and y + h.
    static Box outlineOf(Integer x, Integer y, Integer w, Integer h);

    Integer left = 0;
    Integer top = 0;
    Integer right() const { return m_right; }
    Integer bottom() const { return m_bottom; }
    bool isEmpty() const { return m_right < left || m_bottom < top; }
    // Counted without sign: a box may hold more columns or rows than an Integer counts.
    std::uint64_t width() const;
    std::uint64_t height() const;

private:
    Integer m_right = -1;
    Integer m_bottom = -1;
};

// How many pixels row `row` (0 = the box's top row) of a filled width x height oval leaves out at
// each end: the row covers columns inset .. width - 1 - inset of the box. An empty row, and a row
// outside the box, gives EmptyOvalInset(width) or more. Exact for boxes of up to 2^15 pixels a side,
// more than any picture has; beyond that the rows come from floating point and may differ by a
// pixel at the rim.
Integer OvalRowInset(std::uint64_t width, std::uint64_t height, std::uint64_t row);
inline Integer EmptyOvalInset(std::uint64_t width) { return static_cast<Integer>(width / 2 + width % 2); }

// The rows of a filled oval, read from a table for the small boxes that the plot's dots and
// markers use: a million dots are drawn on every redraw.
class OvalCoverage {
public:
    // Boxes up to this many pixels a side come from the table.
    static constexpr int tableSide = 16;

    explicit OvalCoverage(const Box& box);

    // The insets of a small box's rows, top to bottom (see OvalRowInset); 1 <= w, h <= tableSide.
    static const unsigned char* tableInsets(int w, int h);

    const Box& box() const { return m_box; }
    // The pixels of picture row y that FillOval covers.
    Span row(Integer y) const;
    // The pixels of picture row y that DrawOval covers: FillOval's pixels with a horizontal or
    // vertical neighbour outside the oval, at most two runs.
    std::vector<Span> rim(Integer y) const;

private:
    // The inset of picture row y; rows outside the box give EmptyOvalInset.
    Integer inset(Integer y) const;
    // Whether an inset leaves no pixel in its row.
    bool leavesNothing(Integer in) const
    {
        return m_width == 0 || in > static_cast<Integer>((m_width - 1) / 2);
    }

    Box m_box;
    std::uint64_t m_width;
    std::uint64_t m_height;
    const unsigned char* m_table = nullptr; // the box's rows when it is small enough
};

// The vertices x1, y1, x2, y2, ... of a polygon cut to the clip square (an odd last number is
// dropped); the same vertices when all lie inside it, none when the polygon misses it.
std::vector<Integer> PolygonWithinLimit(const std::vector<Integer>& xy);

// The pixels that FillPolygon covers: those whose centres lie inside the polygon (even-odd rule)
// or on its boundary.
class PolygonCoverage {
public:
    // xy holds the vertices as x1, y1, x2, y2, ...; an odd last number is ignored.
    explicit PolygonCoverage(const std::vector<Integer>& xy);

    bool isEmpty() const { return m_edges.empty(); }
    Integer top() const { return m_top; }
    Integer bottom() const { return m_bottom; }
    // The pixels of picture row y that the polygon covers; the runs may overlap.
    std::vector<Span> row(Integer y) const;

private:
    struct Edge {
        Integer x1, y1, x2, y2;
    };

    std::vector<Edge> m_edges;
    Integer m_top = 0;
    Integer m_bottom = -1;
};

// A line between two pixels.
struct LineEnds {
    Integer x1, y1, x2, y2;
};

// The line cut to the clip square, or none when it misses the square.
std::optional<LineEnds> LineWithinLimit(const LineEnds& line);

// The pixels that DrawLine covers. A line that runs more across than down has one pixel in each
// column, the row nearest to the line, and of two equally near the upper one; any other line has
// one pixel in each row, the column nearest to the line, and of two equally near the one towards
// its upper end. Both ends are included, the pixels do not depend on the order of the ends, and
// a line's mirror image left to right covers the mirror image of its pixels.
class LineCoverage {
public:
    // The ends must lie within the clip square (see LineWithinLimit).
    explicit LineCoverage(const LineEnds& line);

    Integer top() const { return std::min(m_y1, m_y2); }
    Integer bottom() const { return std::max(m_y1, m_y2); }
    // The pixels of picture row y.
    Span row(Integer y) const;

private:
    bool m_acrossFirst; // more across than down: one pixel per column
    // Across-first lines run left to right; the others top to bottom.
    Integer m_x1, m_y1, m_x2, m_y2;
};

// LineCoverage's pixels one after another along the line, each from the one before by an
// addition and a comparison, with no division: what lets a redraw join a million points by
// lines. LineCoverage::row stays the definition, and the two are tested against each other.
//
// The walk starts at the pixel where LineCoverage starts (the left end of a line that runs more
// across than down, else the upper end) and takes steps() steps along, one column or one row
// each; turns() says whether a step also moves one pixel across, by acrossStep().
class LineWalk {
public:
    // The ends must lie within the clip square.
    explicit LineWalk(const LineEnds& line)
    {
        const Integer dx = line.x2 - line.x1;
        const Integer dy = line.y2 - line.y1;
        m_acrossFirst = std::abs(dx) >= std::abs(dy);
        const bool reversed = m_acrossFirst ? dx < 0 : dy < 0;
        m_startX = reversed ? line.x2 : line.x1;
        m_startY = reversed ? line.y2 : line.y1;
        const Integer along = std::abs(m_acrossFirst ? dx : dy);
        const Integer across = (m_acrossFirst ? dy : dx) * (reversed ? -1 : 1);
        m_steps = along;
        m_acrossStep = across < 0 ? -1 : 1;
        m_rise = 2 * std::abs(across);
        m_fall = 2 * along;
        // A pixel lies across from the start by the exact line's offset rounded; of two equally
        // near, the upper row, or the column towards the upper end: the one nearer the start
        // except on a line rising to the right, whose upper row is the one farther across. The
        // slack is 2 * along * (the pixel's offset + 1/2 - the exact offset), which turns
        // negative where the next pixel moves across; it starts 1 lower where a tie moves across,
        // so that the tie itself turns it negative.
        m_slack = along - (m_acrossFirst && across < 0 ? 1 : 0);
    }

    bool acrossFirst() const { return m_acrossFirst; }
    Integer startX() const { return m_startX; }
    Integer startY() const { return m_startY; }
    Integer steps() const { return m_steps; }
    // -1 or 1: up or down on a line that runs more across, else left or right.
    Integer acrossStep() const { return m_acrossStep; }

    // Whether the next step also moves across, as a mask: all bits set when it does, else 0;
    // call once for each step, in order. Nearly every other step of a sloping line moves across,
    // in no pattern that a branch predictor could follow, so the walk needs no branch.
    Integer turns()
    {
        m_slack -= m_rise;
        const Integer turn = m_slack >> 63; // all bits set when negative
        m_slack += m_fall & turn;
        return turn;
    }

private:
    bool m_acrossFirst;
    Integer m_startX, m_startY, m_steps, m_acrossStep, m_rise, m_fall, m_slack;
};

// The pixels of LineCoverage(line) by LineWalk: run(y, span) once for each row that the line
// covers, with that row's pixels, in the order they lie along the line.
template <typename Run>
void ForEachLineRun(const LineEnds& line, Run run)
{
    LineWalk walk(line);
    Integer x = walk.startX();
    Integer y = walk.startY();
    if (walk.acrossFirst()) {
        Integer left = x;
        for (Integer step = 0; step < walk.steps(); ++step, ++x) {
            if (walk.turns()) {
                run(y, Span{left, x});
                y += walk.acrossStep();
                left = x + 1;
            }
        }
        run(y, Span{left, x});
        return;
    }
    run(y, Span{x, x});
    for (Integer step = 0; step < walk.steps(); ++step) {
        if (walk.turns())
            x += walk.acrossStep();
        run(++y, Span{x, x});
    }
}
