#pragma once

#include "graphics/Types.h"
#include "plot/AxisScale.h"
#include "plot/GraphHost.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

class Graph;
class SString;

// Where a value lands along an axis, and whether it could be placed there: the outcome of a
// mapping as a value, so that a caller sees it where it maps instead of in flags set elsewhere.
struct Mapped {
    Integer px = 0;        // pixel coordinate along the axis
    bool clamped = false;  // the value lay outside the range: px is the nearer frame edge
    bool unusable = false; // the axis cannot map (disabled or inactive): px is 0
};

// One edge of a Graph's frame: the range of values shown along it, a power-of-ten scale and a
// 1-2-5 tick spacing for that range, the mapping between values and pixels, and the drawing of
// ticks, tick labels, grid and the line at zero. XYType names the edge, an AxisType (GraphHost.h).
class Axis {
public:
    // What Enable did. The two failures are reported differently: a master that is not enabled
    // by its own message, a range that cannot be scaled as a usage error (the graph's UErr).
    enum class Enabling { Enabled, MasterDisabled, UnusableRange };

    Axis();
    virtual ~Axis();

    std::unique_ptr<SString> Label; // the axis title, drawn by the Graph
    Integer TPower = 0;             // decimal exponent of the scale factor, a multiple of 3
    double TFactor = 1;             // 10^TPower; tick labels show value / TFactor
    double VMax = 1;
    double VMin = 0;
    double VToPix = 0;  // pixels per value unit
    Integer TickN = 0;  // minor step index in the 1-2-5 sequence; major is TickN + 2
    double RTIZ = 0;    // include-zero ratio
    bool NoAdj = false; // keep the range instead of widening it to major ticks
    bool NoTix = false;
    bool ShoGrid = false;
    Integer MinTPix = 7;                  // smallest wanted distance between minor ticks, pixels
    bool Enabled = false;                 // scale computed for the current range and frame
    Integer CofMin = 0;                   // pixel coordinate of VMin along the axis
    double InvLog10 = 1 / std::log(10.0); // turns a natural logarithm into a decimal one
    Color GridColor{180, 180, 180};
    bool ShoLAZ = false; // line across the frame at value 0
    bool Active = false;
    Graph* Gph = nullptr; // not owned
    Integer CLength = 0;  // axis length in pixels
    Integer CofAxis = 0;  // pixel coordinate, across the axis, of its frame edge
    Integer CofOpp = 0;   // ... and of the opposite edge
    Integer XYType = 0;
    std::unique_ptr<SString> PLabel; // the power-of-ten label
    Color AxisColor{0, 0, 0};
    double VMaxF = 1.00001; // tolerant range ends: 1e-5 of the span beyond the range
    double VMinF = -1e-5;
    double LastMax = 1; // the range last given to SetRange
    double LastMin = 0;
    Axis* Master = nullptr; // the axis whose range this one copies; not owned
    bool NoMinTix = false;

    // Operations, in slot order.
    virtual bool InitOK(Integer type, bool active, Graph* graph);
    virtual void SetLabel(const std::string& text);
    virtual void SetNoAdj(bool on);
    virtual void SetMinTPix(Integer pixels);
    virtual void SetNoTix(bool on);
    virtual void SetShoGrid(bool on);
    virtual Enabling Enable();
    virtual void zDrawNX();
    virtual Integer Coord(double value);
    virtual void SetInclZero(double ratio);
    virtual void SetGridColor(Color c);
    virtual void SetShoLAZ(bool on);
    virtual void Disable();
    virtual void SetActive(bool on);
    virtual bool Contains(double value) const;
    virtual double zTickSize(Integer n) const;
    virtual std::string zTickFormat(double step) const;
    virtual void Draw();
    virtual void SetCoords();
    virtual void zDrawNY();
    virtual void Close();
    virtual Integer TickWidth();
    virtual void SetRange(double min, double max);
    virtual double CToVal(Integer pixel) const;
    virtual void SetColor(Color c);
    virtual void SetMaster(Axis* axis);
    virtual void SetNoMinTix(bool on);

    // Coord without side effects: the pixel of value and what happened on the way. Coord is this
    // plus the graph's flags. Inline because a full redraw maps two values per trajectory point.
    bool canMap() const { return Enabled && Active; }
    Mapped map(double value) const
    {
        if (!canMap())
            return {0, false, true};
        if (mapsInside(value))
            return {pixelOf(value), false, false};
        // NaN counts as below the range: it has no place on the axis.
        return {value > VMaxF ? farEnd() : CofMin, true, false};
    }
    // Whether map places the value without clamping it (NaN is never inside).
    bool mapsInside(double value) const { return canMap() && VMinF <= value && value <= VMaxF; }
    // The pixel of a value that mapsInside: CofMin plus or minus the offset rounded to the
    // nearest pixel, halves away from zero, and never beyond the frame's edges. A value within
    // the tolerance lies a hair beyond the range, and after the square adjustment a range end
    // may lie up to a pixel beyond the frame (the frame is the whole pixels the range needs):
    // both still belong on the edge pixel, not on the tick labels.
    Integer pixelOf(double value) const
    {
        const double offset = (value - VMin) * VToPix;
        // An offset below zero rounds to zero or less and is then held at zero; one beyond 2^62
        // (or NaN, from a scale set by hand) is not converted at all.
        const Integer steps = std::abs(offset) < 0x1p62
                                  ? std::max<Integer>(0, std::min(roundHalfUp(offset), CLength))
                                  : (offset > 0 ? std::max<Integer>(0, CLength) : 0);
        return isYAxis() ? CofMin - steps : CofMin + steps;
    }

    // The position of a value that mapsInside before pixelOf rounds it, held to the frame's
    // edges the same way: where a vector file places it, so that a zoomed figure shows the
    // values where they are and not where the screen's pixels are. Within half a pixel of
    // pixelOf.
    double positionOf(double value) const
    {
        const double length = static_cast<double>(CLength);
        const double offset = (value - VMin) * VToPix;
        // Written so that a NaN offset lands on the range's start, as in pixelOf.
        const double held = !(offset > 0) ? 0 : offset < length ? offset : std::max(0.0, length);
        return static_cast<double>(CofMin) + (isYAxis() ? -held : held);
    }
    // Where a value lies on the axis's line, unrounded and not held to the frame: a shape that
    // reaches beyond the frame is cut at its edges afterwards.
    double linePositionOf(double value) const
    {
        const double offset = (value - VMin) * VToPix;
        return static_cast<double>(CofMin) + (isYAxis() ? -offset : offset);
    }

private:
    friend class EdgeDrawing; // the drawing shared by zDrawNX and zDrawNY

    bool isYAxis() const { return std::abs(XYType) == AxisType::YLeft; }
    // The pixel along the axis where VMax lies: right of CofMin on an X axis, above it on a Y axis.
    Integer farEnd() const { return isYAxis() ? CofMin - CLength : CofMin + CLength; }
};
