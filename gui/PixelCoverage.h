#pragma once

#include "gui/Types.h"

#include <algorithm>
#include <optional>
#include <vector>

// Which pixels a Picture's lines, ovals and polygons cover, as Graphics.h defines it. Plain geometry with
// no Qt in it, so that the picture's pixel writer and the tests share one definition.

// Wide enough for any Integer coordinate plus any Integer size, and for the exact products below.
using WideInt = __int128;

// The pixels left .. right of one row; empty when left > right.
struct Span {
    WideInt left = 0;
    WideInt right = -1;

    bool isEmpty() const { return left > right; }
};

// The pixels of a FillRect or FillOval box: a negative width or height extends it left or up.
struct Box {
    WideInt left = 0;
    WideInt top = 0;
    WideInt width = 0;
    WideInt height = 0;

    static Box of(Integer x, Integer y, Integer w, Integer h);
    // The box whose edge pixels a DrawRect call covers: through columns x and x + w, rows y and y + h.
    static Box outlineOf(Integer x, Integer y, Integer w, Integer h);
    bool isEmpty() const { return width <= 0 || height <= 0; }
    WideInt right() const { return left + width - 1; }
    WideInt bottom() const { return top + height - 1; }
};

// How many pixels row `row` (0 = the box's top row) of a filled width x height oval leaves out at
// each end: the row covers columns inset .. width - 1 - inset of the box. An empty row, and a row
// outside the box, gives EmptyOvalInset(width) or more. Exact for boxes of up to 2^31 pixels a side;
// beyond that the rows come from floating point and may differ by a pixel at the rim.
WideInt OvalRowInset(WideInt width, WideInt height, WideInt row);
inline WideInt EmptyOvalInset(WideInt width) { return (width + 1) / 2; }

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
    Span row(WideInt y) const;
    // The pixels of picture row y that DrawOval covers: FillOval's pixels with a horizontal or
    // vertical neighbour outside the oval, at most two runs.
    std::vector<Span> rim(WideInt y) const;

private:
    WideInt inset(WideInt row) const;

    Box m_box;
    const unsigned char* m_table = nullptr; // the box's rows when it is small enough
};

// The pixels that FillPolygon covers: those whose centres lie inside the polygon (even-odd rule)
// or on its boundary. Vertices beyond +-2^62 are taken as +-2^62, which keeps the exact arithmetic
// within 128 bits.
class PolygonCoverage {
public:
    // xy holds the vertices as x1, y1, x2, y2, ...; an odd last number is ignored.
    explicit PolygonCoverage(const std::vector<Integer>& xy);

    bool isEmpty() const { return m_edges.empty(); }
    WideInt top() const { return m_top; }
    WideInt bottom() const { return m_bottom; }
    // The pixels of picture row y that the polygon covers; the runs may overlap.
    std::vector<Span> row(WideInt y) const;

private:
    struct Edge {
        WideInt x1, y1, x2, y2;
    };

    std::vector<Edge> m_edges;
    WideInt m_top = 0;
    WideInt m_bottom = -1;
};

// A line between two pixels.
struct LineEnds {
    Integer x1, y1, x2, y2;
};

// Lines reaching beyond this distance from the origin are cut to the square of that size first,
// in floating point, and their new ends rounded to whole pixels. That may move such a line by a
// pixel, but it keeps every later step within plain integers.
constexpr Integer lineLimit = Integer(1) << 22;
std::optional<LineEnds> LineWithinLimit(const LineEnds& line);

// The pixels that DrawLine covers. A line that runs more across than down has one pixel in each
// column, the row nearest to the line, and of two equally near the upper one; any other line has
// one pixel in each row, the column nearest to the line, and of two equally near the one towards
// its upper end. Both ends are included, the pixels do not depend on the order of the ends, and
// a line's mirror image left to right covers the mirror image of its pixels.
class LineCoverage {
public:
    // The ends must lie within lineLimit (see LineWithinLimit).
    explicit LineCoverage(const LineEnds& line);

    WideInt top() const { return std::min(m_y1, m_y2); }
    WideInt bottom() const { return std::max(m_y1, m_y2); }
    // The pixels of picture row y.
    Span row(WideInt y) const;

private:
    bool m_acrossFirst; // more across than down: one pixel per column
    // Across-first lines run left to right; the others top to bottom.
    WideInt m_x1, m_y1, m_x2, m_y2;
};
