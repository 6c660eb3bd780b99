#pragma once

// One trajectory position in plot units (GM): x = r·cos(phi), y = r·sin(phi).
// A point records where the particle was, so it offers no way to change it; it stays a regular
// value (copyable, assignable) so containers of points behave normally. The window keeps every
// computed point for its redraws, hence two plain doubles: 16 bytes a point.
class Point {
public:
    constexpr Point(double x, double y) : xValue(x), yValue(y) {}

    constexpr double x() const { return xValue; }
    constexpr double y() const { return yValue; }

    friend bool operator==(const Point&, const Point&) = default;

private:
    double xValue;
    double yValue;
};

static_assert(sizeof(Point) == 2 * sizeof(double), "Point must stay two packed doubles");
