#pragma once

// One trajectory position in plot units (GM): x = r·cos(phi), y = r·sin(phi).
// The window keeps every computed point for its redraws, so the type stays two plain doubles
// and a std::vector<Point> stays dense.
struct Point {
    constexpr Point(double x, double y) : x(x), y(y) {}

    // A point is a record of where the particle was; it never changes once made.
    const double x;
    const double y;

    friend bool operator==(const Point&, const Point&) = default;
};

static_assert(sizeof(Point) == 2 * sizeof(double), "Point must stay two packed doubles");
