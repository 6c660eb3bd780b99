#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The integer type of the plot's geometry and of every count the system keeps: 64-bit signed,
// so that arithmetic on pixel coordinates and tick indices never overflows a 32-bit int.
using Integer = std::int64_t;

// A 24-bit RGB colour.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) { return Color{r, g, b}; }

// A point at exact, unrounded plot coordinates (pixels, y downwards).
struct PointF {
    double x = 0;
    double y = 0;

    friend constexpr PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(const PointF&, const PointF&) = default;
};

// Points joined in order: a polyline, or a polygon's corners.
using PolygonF = std::vector<PointF>;

// A rectangle at exact coordinates: from left to right() = left + width, from top to bottom().
struct RectF {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // The rectangle between two corners.
    static constexpr RectF between(PointF topLeft, PointF bottomRight)
    {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    // Each edge moved by its own amount (a negative one leftwards or upwards).
    constexpr RectF adjusted(double dLeft, double dTop, double dRight, double dBottom) const
    {
        return {left + dLeft, top + dTop, width + dRight - dLeft, height + dBottom - dTop};
    }
    constexpr void translate(double dx, double dy)
    {
        left += dx;
        top += dy;
    }
    // Whether other lies within this rectangle, edges included. A rectangle without area neither
    // holds nor is held by anything.
    constexpr bool contains(const RectF& other) const
    {
        return !isFlat() && !other.isFlat() && other.minX() >= minX() && other.maxX() <= maxX()
               && other.minY() >= minY() && other.maxY() <= maxY();
    }
    // Whether the two share an area; touching edges do not.
    constexpr bool intersects(const RectF& other) const
    {
        return !isFlat() && !other.isFlat() && minX() < other.maxX() && other.minX() < maxX()
               && minY() < other.maxY() && other.minY() < maxY();
    }

    friend constexpr bool operator==(const RectF&, const RectF&) = default;

private:
    constexpr bool isFlat() const { return minX() == maxX() || minY() == maxY(); }
    // The edges in increasing order, whatever the sign of the size.
    constexpr double minX() const { return std::min(left, right()); }
    constexpr double maxX() const { return std::max(left, right()); }
    constexpr double minY() const { return std::min(top, bottom()); }
    constexpr double maxY() const { return std::max(top, bottom()); }
};

// A rectangle of whole pixels: columns left .. right(), rows top .. bottom(), both ends included.
struct IRect {
    Integer left = 0;
    Integer top = 0;
    Integer width = 0;
    Integer height = 0;

    constexpr Integer right() const { return left + width - 1; }
    constexpr Integer bottom() const { return top + height - 1; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // Whether the two share a pixel; an empty one meets nothing.
    constexpr bool intersects(const IRect& other) const
    {
        return !isEmpty() && !other.isEmpty() && left <= other.right() && other.left <= right()
               && top <= other.bottom() && other.top <= bottom();
    }
    // The least rectangle that holds both; an empty one adds nothing.
    constexpr IRect united(const IRect& other) const
    {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        const Integer l = std::min(left, other.left);
        const Integer t = std::min(top, other.top);
        return {l, t, std::max(right(), other.right()) - l + 1, std::max(bottom(), other.bottom()) - t + 1};
    }

    friend constexpr bool operator==(const IRect&, const IRect&) = default;
};
