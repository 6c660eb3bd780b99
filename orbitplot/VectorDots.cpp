#include "orbitplot/VectorDots.h"

#include "graphics/Graphics.h"
#include "graphics/VectorGraphics.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace OrbitPlot {

namespace {

constexpr double dotRadius = 2.5; // plot pixels, as DrawPoint's 5 x 5 dot
constexpr int dotCells = 10;      // the same in cells of the layer
static_assert(dotCells == dotRadius * dotLayerScale);

// The layer's grid: cells of 1 / dotLayerScale plot pixel over the frame and a dot's reach
// around it, so that a dot on the frame's edge is whole.
class DotGrid {
public:
    explicit DotGrid(const Graph& graph)
        : m_left(double(graph.GLeft()) - margin),
          m_top(double(graph.GTop()) - margin),
          m_columns(cellsAlong(graph.GWidth())),
          m_rows(cellsAlong(graph.GHeight()))
    {
    }

    // Whether the frame has a size and the grid is small enough to keep a byte for each cell.
    bool usable() const
    {
        constexpr int shortest = int(2 * margin * dotLayerScale);
        return shortest <= m_columns && m_columns <= longest && shortest <= m_rows && m_rows <= longest;
    }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int columnOf(double x) const { return int((x - m_left) * dotLayerScale); }
    int rowOf(double y) const { return int((y - m_top) * dotLayerScale); }
    // Where the layer lies in the plot's pixels.
    RectF area() const
    {
        return {m_left, m_top, double(m_columns) / dotLayerScale, double(m_rows) / dotLayerScale};
    }

private:
    static constexpr double margin = 3; // beyond a dot's radius
    static constexpr int longest = 1 << 14;
    static int cellsAlong(Integer frameLength)
    {
        const double cells = (double(frameLength) + 2 * margin) * dotLayerScale;
        return cells < longest ? int(cells) : longest + 1;
    }

    double m_left, m_top;
    int m_columns, m_rows;
};

// The cells of the grid, a bit each, rows starting on whole 64-bit words: what one dot or many
// cover, and where dots are centred.
class CellBits {
public:
    CellBits(int columns, int rows)
        : m_words(std::size_t(columns + 63) / 64),
          m_bits(m_words * std::size_t(rows))
    {
    }

    std::size_t wordsPerRow() const { return m_words; }
    std::uint64_t* row(int y) { return m_bits.data() + std::size_t(y) * m_words; }
    const std::uint64_t* row(int y) const { return m_bits.data() + std::size_t(y) * m_words; }

private:
    std::size_t m_words;
    std::vector<std::uint64_t> m_bits;
};

// The distinct dots inside the range, one for each cell of the grid: their centre cells, and the
// exact positions of the first point on each as long as there are few enough to be disks; the
// points beyond the range go to DrawPoint.
struct DistinctDots {
    CellBits centres;
    std::size_t count = 0;
    std::vector<PointF> positions; // up to dotLayerThreshold + 1 of them
};

DistinctDots distinctDots(Graph& graph, const DotGrid& grid, const std::deque<Point>& points)
{
    const Axis& xAxis = *graph.XC;
    const Axis& yAxis = *graph.YC;
    DistinctDots dots{CellBits(grid.columns(), grid.rows()), 0, {}};
    // Consecutive points lie cells apart, each on a word of its own in a grid larger than the
    // nearest cache: the points go in blocks, each block's words asked for before any is read.
    constexpr std::size_t block = 64;
    std::array<PointF, block> at;
    std::array<std::uint64_t*, block> word;
    std::array<std::uint64_t, block> bit;
    bool lastInside = false;
    for (auto p = points.begin(); p != points.end();) {
        std::size_t n = 0;
        for (; p != points.end() && n < block; ++p) {
            lastInside = xAxis.mapsInside(p->x()) && yAxis.mapsInside(p->y());
            if (!lastInside) {
                graph.DrawPoint(p->x(), p->y());
                continue;
            }
            at[n] = PointF{xAxis.positionOf(p->x()), yAxis.positionOf(p->y())};
            const int column = grid.columnOf(at[n].x);
            word[n] = dots.centres.row(grid.rowOf(at[n].y)) + column / 64;
            bit[n] = std::uint64_t(1) << (column % 64);
            __builtin_prefetch(word[n], 1);
            ++n;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if ((*word[i] & bit[i]) != 0)
                continue;
            *word[i] |= bit[i];
            if (++dots.count <= dotLayerThreshold + 1)
                dots.positions.push_back(at[i]);
        }
    }
    // What DrawPoint would have left for the last point, which lay inside the ranges.
    if (lastInside)
        graph.RErr = graph.UErr = false;
    return dots;
}

// Row `from` widened by `reach` cells to each side, into `to`: a cell is set when one within
// reach of it is set in `from`. Doubling the reach covered so far takes a few shifts for any reach.
void widen(const std::uint64_t* from, std::uint64_t* to, std::size_t words, int reach)
{
    std::copy_n(from, words, to);
    for (int covered = 0; covered < reach;) {                  // cells within `covered` of a set one are set
        const int by = std::min(covered + 1, reach - covered); // 0 < by < 64
        // to |= to shifted by `by` cells each way, from the words as they were before.
        std::uint64_t before = 0; // the word left of w, unchanged
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t word = to[w];
            const std::uint64_t next = w + 1 < words ? to[w + 1] : 0;
            to[w] = word | (word << by) | (before >> (64 - by)) | (word >> by) | (next << (64 - by));
            before = word;
        }
        covered += by;
    }
}

// The dots as a mask of the grid: each a disk of dotCells about the cell it falls on. A disk is
// the union of its rows, each a centre row widened by the row's half width, so the whole layer
// takes a few word operations a cell however many dots there are.
Mask dotLayer(const DotGrid& grid, const CellBits& centres)
{
    Mask layer(grid.columns(), grid.rows());
    const std::size_t words = centres.wordsPerRow();
    CellBits cells(grid.columns(), grid.rows());
    std::array<int, 2 * dotCells + 1> halfWidth{};
    for (int dy = -dotCells; dy <= dotCells; ++dy)
        halfWidth[std::size_t(dy + dotCells)] = int(std::sqrt(double(dotCells * dotCells - dy * dy)));
    std::vector<std::uint64_t> widened(words);
    std::vector<std::vector<std::uint64_t>> byReach(dotCells + 1);
    for (int y = 0; y < grid.rows(); ++y) {
        const std::uint64_t* centreRow = centres.row(y);
        if (std::none_of(centreRow, centreRow + words, [](std::uint64_t w) { return w != 0; }))
            continue;
        for (auto& r : byReach)
            r.clear();
        for (int dy = -dotCells; dy <= dotCells; ++dy) {
            const int target = y + dy;
            if (target < 0 || target >= grid.rows())
                continue;
            const int reach = halfWidth[std::size_t(dy + dotCells)];
            std::vector<std::uint64_t>& row = byReach[std::size_t(reach)];
            if (row.empty()) {
                row.resize(words);
                widen(centreRow, row.data(), words, reach);
            }
            std::uint64_t* out = cells.row(target);
            for (std::size_t w = 0; w < words; ++w)
                out[w] |= row[w];
        }
    }
    // Bits from the least significant up are the cells from the left, in the cells and the mask.
    const std::size_t bytes = std::size_t(grid.columns() + 7) / 8;
    for (int y = 0; y < grid.rows(); ++y)
        std::memcpy(layer.row(y), cells.row(y), bytes);
    return layer;
}

} // namespace

void drawVectorDots(Graph& graph, VectorGraphics& file, const std::deque<Point>& points)
{
    const DotGrid grid(graph);
    if (!graph.XC->canMap() || !graph.YC->canMap() || !grid.usable()) {
        for (const Point& p : points)
            graph.DrawPoint(p.x(), p.y());
        return;
    }
    const DistinctDots dots = distinctDots(graph, grid, points);
    if (dots.count <= dotLayerThreshold) {
        for (const PointF& dot : dots.positions)
            file.FillEllipseAt(dot, dotRadius, dotRadius);
        return;
    }
    file.FillMaskAt(dotLayer(grid, dots.centres), grid.area());
}

} // namespace OrbitPlot
