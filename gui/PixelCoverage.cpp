#include "gui/PixelCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Boxes up to this side are decided exactly: their products stay below 2^126.
constexpr WideInt exactOvalSide = WideInt(1) << 31;

WideInt magnitude(WideInt v) { return v < 0 ? -v : v; }

// Row v and column u are measured from the box's centre in half pixels, so that both are whole
// numbers; the pixel centre lies on or inside the ellipse when u²h² + v²w² <= w²h².
bool insideOval(WideInt u, WideInt v, WideInt w, WideInt h)
{
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// The largest |u| of row v's pixels inside the oval, or a negative number when there is none.
// u runs over the numbers of the same parity as w - 1 (the centres of the box's columns).
WideInt widestColumn(WideInt w, WideInt h, WideInt v)
{
    const double ratio = static_cast<double>(v) / static_cast<double>(h);
    const double estimate = static_cast<double>(w) * std::sqrt(std::max(0.0, 1 - ratio * ratio));
    WideInt u = static_cast<WideInt>(estimate); // 0 <= estimate <= w < 2^64
    if ((u - (w - 1)) % 2 != 0)
        --u;
    if (w > exactOvalSide || h > exactOvalSide)
        return u;
    // The square root is within a few units in the last place; settle the pixels on the rim exactly.
    while (insideOval(u + 2, v, w, h))
        u += 2;
    while (u >= 0 && !insideOval(u, v, w, h))
        u -= 2;
    return u;
}

using InsetTable =
    std::array<unsigned char, OvalCoverage::tableSide * OvalCoverage::tableSide * OvalCoverage::tableSide>;

std::size_t tableIndex(int w, int h)
{
    return (static_cast<std::size_t>(w - 1) * OvalCoverage::tableSide + (h - 1)) * OvalCoverage::tableSide;
}

const InsetTable& smallOvalInsets()
{
    static const InsetTable table = [] {
        InsetTable t{};
        for (int w = 1; w <= OvalCoverage::tableSide; ++w)
            for (int h = 1; h <= OvalCoverage::tableSide; ++h)
                for (int row = 0; row < h; ++row)
                    t[tableIndex(w, h) + row] = static_cast<unsigned char>(OvalRowInset(w, h, row));
        return t;
    }();
    return table;
}

// Coordinates of a polygon are held within this, so that a difference of two of them times a
// picture row's distance from a vertex fits 128 bits.
constexpr WideInt polygonLimit = WideInt(1) << 62;

WideInt clampToPolygonLimit(Integer v) { return std::clamp<WideInt>(v, -polygonLimit, polygonLimit); }

// Where an edge crosses a row, as floor(x) and whether x is a whole number.
struct Crossing {
    WideInt floor;
    bool exact;

    WideInt ceil() const { return exact ? floor : floor + 1; }
    friend bool operator<(const Crossing& a, const Crossing& b)
    {
        return a.floor != b.floor ? a.floor < b.floor : a.exact && !b.exact;
    }
};

template <typename Edge>
Crossing crossingAt(const Edge& e, WideInt y)
{
    WideInt num = (y - e.y1) * (e.x2 - e.x1);
    WideInt den = e.y2 - e.y1;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    WideInt quotient = num / den;
    WideInt remainder = num % den;
    if (remainder < 0) { // round toward minus infinity
        --quotient;
        remainder += den;
    }
    return {e.x1 + quotient, remainder == 0};
}

// Division rounding down and up, for a positive divisor.
WideInt floorDiv(WideInt num, WideInt den)
{
    const WideInt q = num / den;
    return q * den > num ? q - 1 : q;
}

WideInt ceilDiv(WideInt num, WideInt den) { return -floorDiv(-num, den); }

bool withinLineLimit(Integer v) { return v >= -lineLimit && v <= lineLimit; }
} // namespace

Box Box::of(Integer x, Integer y, Integer w, Integer h)
{
    const WideInt width = w;
    const WideInt height = h;
    return {width < 0 ? x + width : x, height < 0 ? y + height : y, magnitude(width), magnitude(height)};
}

Box Box::outlineOf(Integer x, Integer y, Integer w, Integer h)
{
    const WideInt width = w;
    const WideInt height = h;
    return {std::min<WideInt>(x, x + width), std::min<WideInt>(y, y + height), magnitude(width) + 1,
            magnitude(height) + 1};
}

WideInt OvalRowInset(WideInt width, WideInt height, WideInt row)
{
    if (width <= 0 || height <= 0 || row < 0 || row >= height)
        return EmptyOvalInset(width);
    const WideInt u = widestColumn(width, height, 2 * row - (height - 1));
    return u < 0 ? EmptyOvalInset(width) : (width - 1 - u) / 2;
}

OvalCoverage::OvalCoverage(const Box& box) : m_box(box)
{
    if (!box.isEmpty() && box.width <= tableSide && box.height <= tableSide)
        m_table = tableInsets(static_cast<int>(box.width), static_cast<int>(box.height));
}

const unsigned char* OvalCoverage::tableInsets(int w, int h)
{
    return smallOvalInsets().data() + tableIndex(w, h);
}

WideInt OvalCoverage::inset(WideInt row) const
{
    if (row < 0 || row >= m_box.height)
        return EmptyOvalInset(m_box.width);
    return m_table ? m_table[static_cast<std::size_t>(row)]
                   : OvalRowInset(m_box.width, m_box.height, row);
}

Span OvalCoverage::row(WideInt y) const
{
    const WideInt in = inset(y - m_box.top);
    return {m_box.left + in, m_box.right() - in};
}

std::vector<Span> OvalCoverage::rim(WideInt y) const
{
    const WideInt row = y - m_box.top;
    const WideInt in = inset(row);
    // A pixel is inside the rim when its row's ends and the rows above and below all enclose it.
    // Rows nearer the centre are never narrower, so one inset describes that interior.
    const WideInt interior = std::max({in + 1, inset(row - 1), inset(row + 1)});
    const Span whole{m_box.left + in, m_box.right() - in};
    if (m_box.left + interior > m_box.right() - interior)
        return {whole};
    return {{whole.left, m_box.left + interior - 1}, {m_box.right() - interior + 1, whole.right}};
}

PolygonCoverage::PolygonCoverage(const std::vector<Integer>& xy)
{
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Edge e{clampToPolygonLimit(xy[2 * i]), clampToPolygonLimit(xy[2 * i + 1]),
                     clampToPolygonLimit(xy[2 * j]), clampToPolygonLimit(xy[2 * j + 1])};
        m_top = m_edges.empty() ? e.y1 : std::min(m_top, e.y1);
        m_bottom = m_edges.empty() ? e.y1 : std::max(m_bottom, e.y1);
        m_edges.push_back(e);
    }
}

std::vector<Span> PolygonCoverage::row(WideInt y) const
{
    std::vector<Span> spans;
    std::vector<Crossing> crossings;
    for (const Edge& e : m_edges) {
        if (e.y1 == e.y2) {
            if (y == e.y1)
                spans.push_back({std::min(e.x1, e.x2), std::max(e.x1, e.x2)});
            continue;
        }
        const auto [low, high] = std::minmax(e.y1, e.y2);
        if (y < low || y > high)
            continue;
        const Crossing c = crossingAt(e, y);
        if (c.exact) // a pixel centre on the boundary
            spans.push_back({c.floor, c.floor});
        if (y < high) // half-open, so that a vertex between two edges counts once
            crossings.push_back(c);
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        spans.push_back({crossings[i].ceil(), crossings[i + 1].floor});
    return spans;
}

std::optional<LineEnds> LineWithinLimit(const LineEnds& line)
{
    if (withinLineLimit(line.x1) && withinLineLimit(line.y1) && withinLineLimit(line.x2)
        && withinLineLimit(line.y2))
        return line;
    const double x1 = static_cast<double>(line.x1), y1 = static_cast<double>(line.y1);
    const double dx = static_cast<double>(line.x2) - x1, dy = static_cast<double>(line.y2) - y1;
    const double limit = static_cast<double>(lineLimit);
    // Liang-Barsky: each side of the square, as p * t <= q, bounds the part of the line inside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + limit, limit - x1, y1 + limit, limit - y1};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
        } else if (p[i] < 0) {
            t0 = std::max(t0, q[i] / p[i]);
        } else {
            t1 = std::min(t1, q[i] / p[i]);
        }
    }
    if (t0 > t1)
        return std::nullopt;
    // Both ends now lie within the square, so the conversions are in range.
    const auto at = [](double v) { return static_cast<Integer>(std::lround(v)); };
    return LineEnds{at(x1 + t0 * dx), at(y1 + t0 * dy), at(x1 + t1 * dx), at(y1 + t1 * dy)};
}

LineCoverage::LineCoverage(const LineEnds& line)
    : m_acrossFirst(magnitude(WideInt(line.x2) - line.x1) >= magnitude(WideInt(line.y2) - line.y1)),
      m_x1(line.x1), m_y1(line.y1), m_x2(line.x2), m_y2(line.y2)
{
    if (m_acrossFirst ? m_x1 > m_x2 : m_y1 > m_y2) {
        std::swap(m_x1, m_x2);
        std::swap(m_y1, m_y2);
    }
}

Span LineCoverage::row(WideInt y) const
{
    if (y < top() || y > bottom())
        return {};
    const WideInt across = m_x2 - m_x1;
    const WideInt down = m_y2 - m_y1;
    const WideInt r = y - m_y1;
    if (!m_acrossFirst) {
        // The column nearest to the line; of two, the one towards the upper end (x1).
        const WideInt n = r * across;
        const WideInt offset = across >= 0 ? ceilDiv(2 * n - down, 2 * down)
                                           : floorDiv(2 * n + down, 2 * down);
        return {m_x1 + offset, m_x1 + offset};
    }
    if (down == 0)
        return {m_x1, m_x2};
    // The columns whose nearest row is y, of two the upper one:
    // (2r - 1) * across < 2 * (x - x1) * down <= (2r + 1) * across.
    WideInt first, last;
    if (down > 0) {
        first = floorDiv((2 * r - 1) * across, 2 * down) + 1;
        last = floorDiv((2 * r + 1) * across, 2 * down);
    } else {
        first = ceilDiv(-(2 * r + 1) * across, -2 * down);
        last = ceilDiv(-(2 * r - 1) * across, -2 * down) - 1;
    }
    return {m_x1 + std::max<WideInt>(first, 0), m_x1 + std::min(last, across)};
}
