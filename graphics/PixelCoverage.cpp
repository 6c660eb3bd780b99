#include "graphics/PixelCoverage.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

namespace {
constexpr Integer integerMin = std::numeric_limits<Integer>::min();
constexpr Integer integerMax = std::numeric_limits<Integer>::max();

// a + b, held at the ends of the Integer range.
Integer saturatingAdd(Integer a, Integer b)
{
    Integer sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? integerMin : integerMax;
}

// The distance between two Integers, which may exceed the largest Integer.
std::uint64_t distance(Integer a, Integer b)
{
    return a < b ? static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a)
                 : static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b);
}

// The Integer steps from `from` towards `to`; steps must not exceed their distance.
Integer moveTowards(Integer from, Integer to, std::uint64_t steps)
{
    const auto start = static_cast<std::uint64_t>(from);
    return static_cast<Integer>(to < from ? start - steps : start + steps);
}

// --- Ovals -------------------------------------------------------------------------------------

// Boxes up to this side are decided exactly: the products below stay below 2^62.
constexpr std::uint64_t exactOvalSide = std::uint64_t(1) << 15;

// Row v and column u are measured from the box's centre in half pixels, so that both are whole
// numbers; the pixel centre lies on or inside the ellipse when u²h² + v²w² <= w²h².
bool insideOval(Integer u, Integer v, Integer w, Integer h)
{
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// The largest |u| of row v's pixels inside the oval, or a negative number when there is none.
// u runs over the numbers of the same parity as w - 1 (the centres of the box's columns).
Integer widestColumn(Integer w, Integer h, Integer v)
{
    const double ratio = static_cast<double>(v) / static_cast<double>(h);
    const double estimate = static_cast<double>(w) * std::sqrt(std::max(0.0, 1 - ratio * ratio));
    Integer u = static_cast<Integer>(estimate); // 0 <= estimate <= w
    if ((u - (w - 1)) % 2 != 0)
        --u;
    // The square root is within a few units in the last place; settle the pixels on the rim exactly.
    while (insideOval(u + 2, v, w, h))
        u += 2;
    while (u >= 0 && !insideOval(u, v, w, h))
        u -= 2;
    return u;
}

// A row of a box too large to decide exactly: the widest column u <= the rim's |u| that has the
// parity of w - 1 is w - 1 - 2 * inset.
Integer estimatedInset(std::uint64_t width, std::uint64_t height, std::uint64_t row)
{
    const double w = static_cast<double>(width);
    const double h = static_cast<double>(height);
    // 1 - v²/h² as (h - |v|)(h + |v|)/h², from the row's distance k to the nearer end row, so
    // that the rows near the top and bottom keep their width instead of cancelling to nothing.
    const double k = static_cast<double>(std::min(row, height - 1 - row));
    const double rim = w * std::sqrt((2 * k + 1) / h * ((2 * (h - k) - 1) / h));
    const double inset = std::max(0.0, std::ceil((w - 1 - rim) / 2)); // at most about 2^62
    return std::min(static_cast<Integer>(inset), EmptyOvalInset(width));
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
                    t[tableIndex(w, h) + row] =
                        static_cast<unsigned char>(OvalRowInset(w, h, static_cast<std::uint64_t>(row)));
        return t;
    }();
    return table;
}

// --- Cutting to the clip square -----------------------------------------------------------------

struct Point {
    Integer x, y;
};

// One side of the clip square: the line x = bound (vertical) or y = bound.
struct Side {
    bool vertical;
    Integer bound;

    Integer along(const Point& p) const { return vertical ? p.x : p.y; }
    Integer across(const Point& p) const { return vertical ? p.y : p.x; }
    bool beyond(const Point& p) const { return bound < 0 ? along(p) < bound : along(p) > bound; }
    Point at(Integer acrossValue) const
    {
        return vertical ? Point{bound, acrossValue} : Point{acrossValue, bound};
    }
};

constexpr Side clipSides[] = {{true, -clipLimit}, {true, clipLimit}, {false, -clipLimit}, {false, clipLimit}};

bool insideSquare(const Point& p)
{
    return std::none_of(std::begin(clipSides), std::end(clipSides),
                        [&](const Side& side) { return side.beyond(p); });
}

// a * b / c rounded to the nearest whole number (halves up), exactly, for a < c. The product may
// need 128 bits, so it is formed bit by bit as quotient and remainder, both of which fit.
std::uint64_t scaledRounded(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    std::uint64_t q = 0;
    std::uint64_t r = 0; // q * c + r is a times the bits of b taken so far, and r < c
    for (int bit = 63; bit >= 0; --bit) {
        q <<= 1;
        if (r >= c - r) {
            r -= c - r;
            ++q;
        } else {
            r <<= 1;
        }
        if ((b >> bit) & 1) {
            if (r >= c - a) {
                r -= c - a;
                ++q;
            } else {
                r += a;
            }
        }
    }
    return r >= c - r ? q + 1 : q;
}

// Where the segment from p, beyond the side, to q, not beyond it, crosses the side: exact, then
// rounded to the nearest pixel along the side.
Point cut(const Point& p, const Point& q, const Side& side)
{
    const std::uint64_t toSide = distance(side.along(p), side.bound);
    const std::uint64_t toQ = distance(side.along(p), side.along(q));
    if (toSide == toQ)
        return q;
    const Integer from = side.across(p);
    const Integer to = side.across(q);
    return side.at(moveTowards(from, to, scaledRounded(toSide, distance(from, to), toQ)));
}

// Where the segment from p to q enters the clip square from p's end: p itself when it lies
// inside, none when the segment misses the square.
std::optional<Point> entry(const Point& p, const Point& q)
{
    if (insideSquare(p))
        return p;
    const auto bothBeyond = [&](const Side& side) { return side.beyond(p) && side.beyond(q); };
    if (std::any_of(std::begin(clipSides), std::end(clipSides), bothBeyond))
        return std::nullopt;
    // Of the sides p lies beyond, the segment enters through the one whose crossing is on the square.
    for (const Side& side : clipSides) {
        if (!side.beyond(p))
            continue;
        const Point crossing = cut(p, q, side);
        if (insideSquare(crossing))
            return crossing;
    }
    return std::nullopt;
}

// --- Polygons -----------------------------------------------------------------------------------

// Where an edge crosses a row, as floor(x) and whether x is a whole number.
struct Crossing {
    Integer floor;
    bool exact;

    Integer ceil() const { return exact ? floor : floor + 1; }
    friend bool operator<(const Crossing& a, const Crossing& b)
    {
        return a.floor != b.floor ? a.floor < b.floor : a.exact && !b.exact;
    }
};

template <typename Edge>
Crossing crossingAt(const Edge& e, Integer y)
{
    Integer num = (y - e.y1) * (e.x2 - e.x1);
    Integer den = e.y2 - e.y1;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Integer quotient = num / den;
    Integer remainder = num % den;
    if (remainder < 0) { // round toward minus infinity
        --quotient;
        remainder += den;
    }
    return {e.x1 + quotient, remainder == 0};
}

// Division rounding down and up, for a positive divisor.
Integer floorDiv(Integer num, Integer den)
{
    const Integer q = num / den;
    return q * den > num ? q - 1 : q;
}

Integer ceilDiv(Integer num, Integer den) { return -floorDiv(-num, den); }

Integer magnitude(Integer v) { return v < 0 ? -v : v; }
} // namespace

// --- Boxes ----------------------------------------------------------------------------------------

Box Box::of(Integer x, Integer y, Integer w, Integer h)
{
    Box box;
    if (w == 0 || h == 0)
        return box;
    // n pixels from p: p .. p + n - 1, or p + n .. p - 1 for a negative n.
    box.left = w < 0 ? saturatingAdd(x, w) : x;
    box.m_right = w < 0 ? saturatingAdd(x, -1) : saturatingAdd(x, w - 1);
    box.top = h < 0 ? saturatingAdd(y, h) : y;
    box.m_bottom = h < 0 ? saturatingAdd(y, -1) : saturatingAdd(y, h - 1);
    return box;
}

Box Box::outlineOf(Integer x, Integer y, Integer w, Integer h)
{
    Box box;
    std::tie(box.left, box.m_right) = std::minmax(x, saturatingAdd(x, w));
    std::tie(box.top, box.m_bottom) = std::minmax(y, saturatingAdd(y, h));
    return box;
}

std::uint64_t Box::width() const { return isEmpty() ? 0 : distance(left, m_right) + 1; }

std::uint64_t Box::height() const { return isEmpty() ? 0 : distance(top, m_bottom) + 1; }

// --- Ovals ----------------------------------------------------------------------------------------

Integer OvalRowInset(std::uint64_t width, std::uint64_t height, std::uint64_t row)
{
    if (width == 0 || height == 0 || row >= height)
        return EmptyOvalInset(width);
    if (width > exactOvalSide || height > exactOvalSide)
        return estimatedInset(width, height, row);
    const auto w = static_cast<Integer>(width);
    const auto h = static_cast<Integer>(height);
    const Integer u = widestColumn(w, h, 2 * static_cast<Integer>(row) - (h - 1));
    return u < 0 ? EmptyOvalInset(width) : (w - 1 - u) / 2;
}

OvalCoverage::OvalCoverage(const Box& box) : m_box(box), m_width(box.width()), m_height(box.height())
{
    if (!box.isEmpty() && m_width <= tableSide && m_height <= tableSide)
        m_table = tableInsets(static_cast<int>(m_width), static_cast<int>(m_height));
}

const unsigned char* OvalCoverage::tableInsets(int w, int h)
{
    return smallOvalInsets().data() + tableIndex(w, h);
}

Integer OvalCoverage::inset(Integer y) const
{
    if (y < m_box.top || y > m_box.bottom())
        return EmptyOvalInset(m_width);
    const std::uint64_t index = distance(m_box.top, y);
    return m_table ? m_table[index] : OvalRowInset(m_width, m_height, index);
}

Span OvalCoverage::row(Integer y) const
{
    const Integer in = inset(y);
    if (leavesNothing(in))
        return {};
    return {m_box.left + in, m_box.right() - in};
}

std::vector<Span> OvalCoverage::rim(Integer y) const
{
    const Integer in = inset(y);
    if (leavesNothing(in))
        return {};
    // A pixel is inside the rim when its row's ends and the rows above and below all enclose it.
    // Rows nearer the centre are never narrower, so one inset describes that interior.
    const Integer interior = std::max({in + 1, inset(y - 1), inset(y + 1)});
    const Span whole{m_box.left + in, m_box.right() - in};
    if (leavesNothing(interior))
        return {whole};
    return {{whole.left, m_box.left + interior - 1}, {m_box.right() - interior + 1, whole.right}};
}

// --- Polygons -------------------------------------------------------------------------------------

std::vector<Integer> PolygonWithinLimit(const std::vector<Integer>& xy)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        points.push_back({xy[i], xy[i + 1]});
    if (!std::all_of(points.begin(), points.end(), insideSquare)) {
        // One side at a time: keep the vertices on its inner side, and where an edge crosses it,
        // the crossing. The parts outside become runs along the square's sides, far from any
        // picture, and every point inside keeps its place inside or outside the polygon.
        for (const Side& side : clipSides) {
            std::vector<Point> kept;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point& previous = points[(i + points.size() - 1) % points.size()];
                const Point& current = points[i];
                const bool currentIn = !side.beyond(current);
                if (currentIn != !side.beyond(previous))
                    kept.push_back(currentIn ? cut(previous, current, side) : cut(current, previous, side));
                if (currentIn)
                    kept.push_back(current);
            }
            points = std::move(kept);
        }
    }
    std::vector<Integer> vertices;
    for (const Point& p : points) {
        vertices.push_back(p.x);
        vertices.push_back(p.y);
    }
    return vertices;
}

PolygonCoverage::PolygonCoverage(const std::vector<Integer>& xy)
{
    const std::vector<Integer> vertices = PolygonWithinLimit(xy);
    const std::size_t n = vertices.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Edge e{vertices[2 * i], vertices[2 * i + 1], vertices[2 * j], vertices[2 * j + 1]};
        m_top = m_edges.empty() ? e.y1 : std::min(m_top, e.y1);
        m_bottom = m_edges.empty() ? e.y1 : std::max(m_bottom, e.y1);
        m_edges.push_back(e);
    }
}

std::vector<Span> PolygonCoverage::row(Integer y) const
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

// --- Lines ----------------------------------------------------------------------------------------

std::optional<LineEnds> LineWithinLimit(const LineEnds& line)
{
    const Point a{line.x1, line.y1};
    const Point b{line.x2, line.y2};
    // Each end from the line as given, so that the order of the ends does not matter.
    const std::optional<Point> from = entry(a, b);
    const std::optional<Point> to = entry(b, a);
    if (!from || !to)
        return std::nullopt;
    return LineEnds{from->x, from->y, to->x, to->y};
}

LineCoverage::LineCoverage(const LineEnds& line)
    : m_acrossFirst(magnitude(line.x2 - line.x1) >= magnitude(line.y2 - line.y1)),
      m_x1(line.x1),
      m_y1(line.y1),
      m_x2(line.x2),
      m_y2(line.y2)
{
    if (m_acrossFirst ? m_x1 > m_x2 : m_y1 > m_y2) {
        std::swap(m_x1, m_x2);
        std::swap(m_y1, m_y2);
    }
}

Span LineCoverage::row(Integer y) const
{
    if (y < top() || y > bottom())
        return {};
    const Integer across = m_x2 - m_x1;
    const Integer down = m_y2 - m_y1;
    const Integer r = y - m_y1;
    if (!m_acrossFirst) {
        // The column nearest to the line; of two, the one towards the upper end (x1).
        const Integer n = r * across;
        const Integer offset =
            across >= 0 ? ceilDiv(2 * n - down, 2 * down) : floorDiv(2 * n + down, 2 * down);
        return {m_x1 + offset, m_x1 + offset};
    }
    if (down == 0)
        return {m_x1, m_x2};
    // The columns whose nearest row is y, of two the upper one:
    // (2r - 1) * across < 2 * (x - x1) * down <= (2r + 1) * across.
    Integer first, last;
    if (down > 0) {
        first = floorDiv((2 * r - 1) * across, 2 * down) + 1;
        last = floorDiv((2 * r + 1) * across, 2 * down);
    } else {
        first = ceilDiv(-(2 * r + 1) * across, -2 * down);
        last = ceilDiv(-(2 * r - 1) * across, -2 * down) - 1;
    }
    return {m_x1 + std::max<Integer>(first, 0), m_x1 + std::min(last, across)};
}
