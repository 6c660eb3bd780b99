#pragma once

#include "graphics/Types.h"

#include <cmath>
#include <functional>
#include <optional>

// The scale of an axis as pure functions of its settings, so that the tick arithmetic can be
// checked from a table without a window (Axis::Enable and Axis::Draw are thin wrappers).
//
// Steps follow the 1-2-5 sequence ... 0.1, 0.2, 0.5, 1, 2, 5, 10 ... with index 0 at 1; an axis
// shows minor ticks at step TickN and labelled major ticks at step TickN + 2, both in units of
// TFactor = 10^TPower.

// 10^e as the nearest double for |e| <= 22: a negative exponent divides, so that 10^-3 is the
// double nearest 0.001, as a literal 0.001 compared with it would be.
double powerOfTen(Integer e);

// The n-th step of the 1-2-5 sequence: -1 -> 0.5, 0 -> 1, 3 -> 10.
double tickStep(Integer n);

// The nearest Integer to a value from 0 to 2^62, halves up: what std::round gives there, without
// a library call, as a full redraw rounds two values for every point of the trajectory. Exact:
// a double less its whole part is exact, and from 2^52 on every double is whole. A value from
// -2^62 to 0 gives its whole part or that plus one, never more than 0. The half is added as a
// count, not chosen by a branch: whether a point lies in the left or right half of its pixel
// follows no pattern that a branch predictor could learn.
inline Integer roundHalfUp(double value)
{
    const auto whole = static_cast<Integer>(value);
    return whole + Integer(value - static_cast<double>(whole) >= 0.5);
}

// A whole-valued double as an Integer, or nothing when it is not finite or lies beyond 2^53,
// where consecutive integers stop being distinct doubles.
std::optional<Integer> exactInteger(double wholeValue);

struct ScaleSettings {
    double vMin = 0;
    double vMax = 1;
    Integer cLength = 0; // axis length, pixels
    Integer minTPix = 7; // smallest wanted distance between minor ticks, pixels
    double rtiz = 0;     // include-zero ratio
    bool noAdj = false;  // keep the range instead of widening it to major ticks
    double invLog10 = 1 / std::log(10.0);
};

// Values up to this share of the span beyond either end still count as inside the range, so that
// an end computed with a rounding error is not lost. On an axis of up to 50000 pixels that is
// less than half a pixel, so such a value lands on the frame's edge pixel.
constexpr double toleranceShare = 1e-5;

struct AxisScale {
    double vMin = 0; // the range after including zero and rounding to major ticks
    double vMax = 1;
    Integer tPower = 0; // a multiple of 3
    double tFactor = 1; // 10^tPower
    Integer tickN = 0;  // minor step index
    double vToPix = 0;  // pixels per value unit
    double vMinF = 0;   // tolerant range ends
    double vMaxF = 0;
};

using TickSizeFunction = std::function<double(Integer)>;

// The scale for these settings, or nothing when the axis cannot map: no length, an empty or
// non-finite range, or a range so narrow or so far out for a double that its ticks cannot be
// counted or its ends collapse onto one value. tickSize gives the steps of the sequence.
std::optional<AxisScale> computeAxisScale(const ScaleSettings& settings,
                                          const TickSizeFunction& tickSize = tickStep);

// The most ticks one axis draws; an ordinary axis has a few hundred at most.
constexpr Integer MaxTicks = 100000;

// Which ticks to draw, as indices counted in minor steps from value 0.
struct TickIndices {
    Integer first = 0; // first and last minor index inside the range
    Integer last = 0;  // capped so that at most MaxTicks indices are drawn
    Integer firstMajor = 0;
    Integer ratio = 1; // minor steps per major step
};

// The ticks of the range vMin .. vMax for the given steps (in units of tFactor), or nothing when
// their indices cannot be counted exactly.
std::optional<TickIndices> tickIndices(double vMin, double vMax, double minor, double major, double tFactor);
