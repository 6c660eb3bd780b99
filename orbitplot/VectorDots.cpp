#include "orbitplot/VectorDots.h"

#include "gui/Graphics.h"
#include "gui/VectorGraphics.h"
#include "plot/Axis.h"
#include "plot/Graph.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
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
        : m_left(double(graph.GLeft()) - margin), m_top(double(graph.GTop()) - margin),
          m_columns(cellsAlong(graph.GWidth())), m_rows(cellsAlong(graph.GHeight()))
    {
    }

    // Whether the frame has a size and the grid is small enough to keep a byte for each cell.
    bool usable() const
    {
        constexpr int shortest = int(2 * margin * dotLayerScale);
        return shortest <= m_columns && m_columns <= longest && shortest <= m_rows
               && m_rows <= longest;
    }
    std::size_t cellCount() const { return std::size_t(m_columns) * std::size_t(m_rows); }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    std::size_t cellOf(QPointF p) const
    {
        return std::size_t(rowOf(p.y())) * std::size_t(m_columns) + std::size_t(columnOf(p.x()));
    }
    int columnOf(double x) const { return int((x - m_left) * dotLayerScale); }
    int rowOf(double y) const { return int((y - m_top) * dotLayerScale); }
    // Where the layer lies in the plot's pixels.
    QRectF area() const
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

// The distinct dots inside the range, one for each cell of the grid, at the exact position of
// the first point that fell there; the points beyond the range go to DrawPoint.
std::vector<QPointF> distinctDots(Graph& graph, const DotGrid& grid, const std::deque<Point>& points)
{
    const Axis& xAxis = *graph.XC;
    const Axis& yAxis = *graph.YC;
    // A bit a cell: the whole grid of a window-sized plot stays in the processor's cache.
    std::vector<std::uint64_t> taken((grid.cellCount() + 63) / 64);
    std::vector<QPointF> dots;
    bool lastInside = false;
    for (const Point& p : points) {
        lastInside = xAxis.mapsInside(p.x()) && yAxis.mapsInside(p.y());
        if (!lastInside) {
            graph.DrawPoint(p.x(), p.y());
            continue;
        }
        const QPointF at(xAxis.positionOf(p.x()), yAxis.positionOf(p.y()));
        const std::size_t cell = grid.cellOf(at);
        std::uint64_t& word = taken[cell / 64];
        const std::uint64_t bit = std::uint64_t(1) << (cell % 64);
        if ((word & bit) == 0)
            dots.push_back(at);
        word |= bit;
    }
    // What DrawPoint would have left for the last point, which lay inside the ranges.
    if (lastInside)
        graph.RErr = graph.UErr = false;
    return dots;
}

// A dot's rows as bytes of 1 from its left edge, dotCells cells left of its centre, in three
// 8-byte words each: a dot is stamped by OR-ing 3 words into each of its 21 rows, which keeps
// what other dots have stamped beside it.
constexpr int dotWords = 3;
static_assert(8 * dotWords >= 2 * dotCells + 1);
using DotRow = std::array<std::uint64_t, dotWords>;

std::array<DotRow, 2 * dotCells + 1> dotRows()
{
    std::array<DotRow, 2 * dotCells + 1> rows{};
    for (int dy = -dotCells; dy <= dotCells; ++dy) {
        const int half = int(std::sqrt(double(dotCells * dotCells - dy * dy)));
        std::array<std::uint8_t, 8 * dotWords> bytes{};
        std::memset(bytes.data() + dotCells - half, 1, std::size_t(2 * half + 1));
        std::memcpy(rows[std::size_t(dy + dotCells)].data(), bytes.data(), bytes.size());
    }
    return rows;
}

// The dots as a picture of the grid: each a disk of cells about the cell it falls on, in the
// colour given, on a transparent ground. Two colours in a byte a cell keep it quick to stamp
// and small in the file.
QImage dotLayer(const DotGrid& grid, const std::vector<QPointF>& dots, Color color)
{
    // Stamped into plain memory with a word of room at each row's end, then copied row by row.
    const std::size_t stride = std::size_t(grid.columns()) + 8 * dotWords;
    std::vector<std::uint8_t> cells(stride * std::size_t(grid.rows()));
    static const auto rows = dotRows();
    for (const QPointF& dot : dots) {
        const std::size_t left = std::size_t(grid.columnOf(dot.x()) - dotCells);
        const std::size_t top = std::size_t(grid.rowOf(dot.y()) - dotCells);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::uint8_t* at = cells.data() + (top + r) * stride + left;
            for (int w = 0; w < dotWords; ++w) {
                std::uint64_t word;
                std::memcpy(&word, at + 8 * w, 8);
                word |= rows[r][std::size_t(w)];
                std::memcpy(at + 8 * w, &word, 8);
            }
        }
    }
    QImage layer(grid.columns(), grid.rows(), QImage::Format_Indexed8);
    if (layer.isNull())
        return layer;
    layer.setColorTable({qRgba(0, 0, 0, 0), qRgb(color.r, color.g, color.b)});
    for (int y = 0; y < grid.rows(); ++y)
        std::memcpy(layer.scanLine(y), cells.data() + std::size_t(y) * stride, std::size_t(grid.columns()));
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
    const std::vector<QPointF> dots = distinctDots(graph, grid, points);
    if (dots.size() <= dotLayerThreshold) {
        for (const QPointF& dot : dots)
            file.FillEllipseAt(dot, dotRadius, dotRadius);
        return;
    }
    const QImage layer = dotLayer(grid, dots, graph.GT->ForeColor);
    if (!layer.isNull())
        file.DrawImageAt(layer, grid.area());
}

} // namespace OrbitPlot
