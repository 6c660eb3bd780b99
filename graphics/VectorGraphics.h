#pragma once

#include "graphics/Mask.h"
#include "graphics/Types.h"

// Drawing at the plot's exact, unrounded positions, which only a vector file (SVG, PDF) can keep:
// a picture rounds every shape to its pixels, a file that is zoomed into shows where the shapes
// really lie, so rounded dots look like a string of beads and a circle of short lines like a
// polygon. Coordinates are plot pixels as in Graphics (a pixel's centre on its integer
// coordinate), and each shape takes the context's ForeColor; lines are one plot pixel wide.
class VectorGraphics {
public:
    virtual ~VectorGraphics() = default;

    virtual void DrawLineAt(PointF from, PointF to) = 0;
    // A run of connected lines, one shape in the file however many points it has.
    virtual void DrawPolylineAt(const PolygonF& points) = 0;
    virtual void FillPolygonAt(const PolygonF& points) = 0;
    virtual void FillEllipseAt(PointF centre, double rx, double ry) = 0;
    // dash is the length of each dash and of each gap along the outline; 0 draws it whole.
    virtual void DrawEllipseAt(PointF centre, double rx, double ry, double dash) = 0;
    // A mask shown over target: its set pixels filled with ForeColor, the others leaving what lies
    // under them; smoothed when a viewer scales it.
    virtual void FillMaskAt(const Mask& mask, const RectF& target) = 0;
    // What follows is cut to area until the clip is cleared.
    virtual void ClipTo(const RectF& area) = 0;
    virtual void ClearClip() = 0;
};

// Cuts a vector context's drawing to an area while it lives.
class ClipScope {
public:
    ClipScope(VectorGraphics& g, const RectF& area) : m_g(g) { m_g.ClipTo(area); }
    ~ClipScope() { m_g.ClearClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    VectorGraphics& m_g;
};
