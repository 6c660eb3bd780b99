#pragma once

#include <string>

class Point;

// The five outside operations the integrator needs. The main window supplies them in the
// application; tests and the trace tool supply their own, so the integrator runs alone.
class OrbitHost {
public:
    virtual ~OrbitHost() = default;

    // Keep a computed position at the end of the trajectory.
    virtual void AppendPoint(const Point& point) = 0;
    // Draw the point marker into the off-screen plot; the screen does not change yet.
    virtual void DrawPoint(double x, double y) = 0;
    // Make what has been drawn visible.
    virtual void UpdateScreen() = 0;
    // Show a modal message and return once the user has dismissed it.
    virtual void MsgBox(const std::string& text) = 0;
    // Sound the system beep.
    virtual void Beep() = 0;
};
