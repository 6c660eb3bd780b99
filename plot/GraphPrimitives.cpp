// Drawing in plot coordinates: points, markers, clipped lines, arrows, error bars, bars, curves.
// A value that is not finite has no place on any axis: the primitive draws nothing and reports it
// as a range error (RErr). Finite values beyond a range are clamped by the axis as usual, so a
// line out to 1e308 is cut at the frame edge, and a point there is not drawn.
#include "plot/Graph.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/VectorGraphics.h"
#include "plot/Axis.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {
bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// A segment with its ends ordered by x, cut to the axis ranges.
struct Segment {
    double xa, ya, xb, yb;
    bool clipped = false;
};

Segment clipVertical(double x, double y1, double y2, double ymin, double ymax)
{
    Segment s{x, std::min(y1, y2), x, std::max(y1, y2)};
    if (s.ya < ymin) {
        s.ya = ymin;
        s.clipped = true;
    }
    if (s.yb > ymax) {
        s.yb = ymax;
        s.clipped = true;
    }
    return s;
}

Segment clipSloped(double x1, double y1, double x2, double y2, double xmin, double xmax, double ymin,
                   double ymax)
{
    Segment s = x2 > x1 ? Segment{x1, y1, x2, y2} : Segment{x2, y2, x1, y1};
    const double slope = (s.yb - s.ya) / (s.xb - s.xa);
    const double intercept = (s.ya * s.xb - s.yb * s.xa) / (s.xb - s.xa);
    if (s.xa < xmin) {
        s.ya = slope * xmin + intercept;
        s.xa = xmin;
        s.clipped = true;
    }
    if (s.ya > ymax && slope < 0) {
        s.xa = (ymax - intercept) / slope;
        s.ya = ymax;
        s.clipped = true;
    } else if (s.ya < ymin && slope > 0) {
        s.xa = (ymin - intercept) / slope;
        s.ya = ymin;
        s.clipped = true;
    }
    if (s.xb > xmax) {
        s.yb = slope * xmax + intercept;
        s.xb = xmax;
        s.clipped = true;
    }
    if (s.yb > ymax && slope > 0) {
        s.xb = (ymax - intercept) / slope;
        s.yb = ymax;
        s.clipped = true;
    } else if (s.yb < ymin && slope < 0) {
        s.xb = (ymin - intercept) / slope;
        s.yb = ymin;
        s.clipped = true;
    }
    return s;
}

// Whether a line end at value lies in the axis's range, where the clipping leaves it as it is,
// and maps without clamping.
bool insideRange(const Axis& axis, double value)
{
    return axis.VMin <= value && value <= axis.VMax && axis.mapsInside(value);
}

// A point through both axes. A value that is not finite has no place on any axis: the point is
// then clamped (a range error) without asking the axes, so it is never reported unusable.
struct PointMapping {
    Integer px = 0;
    Integer py = 0;
    PointF exact; // before rounding, for a vector file
    bool clamped = false;
    bool unusable = false;
    bool finite = true;

    bool drawable() const { return !clamped && !unusable; }
};

PointMapping mapPoint(const Axis& xAxis, const Axis& yAxis, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return {0, 0, {}, true, false, false};
    const Mapped mx = xAxis.map(x);
    const Mapped my = yAxis.map(y);
    return {mx.px,
            my.px,
            {xAxis.positionOf(x), yAxis.positionOf(y)},
            mx.clamped || my.clamped,
            mx.unusable || my.unusable,
            true};
}

// The dot of DrawPoint: a 5 x 5 pixel disk on a picture, a disk of the same size at the exact
// position in a vector file.
constexpr double dotRadius = 2.5;

void drawDot(Graphics& g, Integer px, Integer py, PointF exact)
{
    if (VectorGraphics* v = g.vector())
        v->FillEllipseAt(exact, dotRadius, dotRadius);
    else
        g.FillOval(px - 2, py - 2, 5, 5);
}

void drawLine(Graphics& g, Integer x1, Integer y1, Integer x2, Integer y2, PointF from, PointF to)
{
    if (VectorGraphics* v = g.vector())
        v->DrawLineAt(from, to);
    else
        g.DrawLine(x1, y1, x2, y2);
}
} // namespace

void Graph::DrawPoint(double x, double y)
{
    // A full redraw comes here for every point of the trajectory, nearly all of them inside: those
    // take the shortest way, the same pixels as mapPoint gives them.
    if (XC->mapsInside(x) && YC->mapsInside(y)) {
        RErr = UErr = false;
        drawDot(*GT, XC->pixelOf(x), YC->pixelOf(y), {XC->positionOf(x), YC->positionOf(y)});
        return;
    }
    const PointMapping p = mapPoint(*XC, *YC, x, y);
    RErr = p.clamped;
    UErr = p.unusable;
    if (p.drawable())
        drawDot(*GT, p.px, p.py, p.exact);
}

void Graph::DrawShape(double x, double y, Integer shape)
{
    const PointMapping p = mapPoint(*XC, *YC, x, y);
    RErr = p.clamped;
    UErr = p.unusable;
    if (!p.drawable())
        return;
    const Integer px = p.px;
    const Integer py = p.py;
    auto diagonalCross = [&] {
        GT->DrawLine(px - 2, py - 2, px + 2, py + 2);
        GT->DrawLine(px - 2, py + 2, px + 2, py - 2);
    };
    auto uprightCross = [&] {
        GT->DrawLine(px, py - 3, px, py + 3);
        GT->DrawLine(px - 3, py, px + 3, py);
    };
    switch (shape) {
    case 1: GT->DrawOval(px - 2, py - 2, 5, 5); break;
    case 2: GT->FillRect(px - 2, py - 2, 5, 5); break;
    case 3: GT->DrawRect(px - 2, py - 2, 4, 4); break;
    case 4: diagonalCross(); break;
    case 5: uprightCross(); break;
    case 6:
        GT->DrawOval(px - 3, py - 3, 7, 7);
        diagonalCross();
        break;
    case 7:
        GT->DrawOval(px - 3, py - 3, 7, 7);
        uprightCross();
        break;
    case 8: GT->FillPolygon({px - 4, py - 3, px, py + 4, px + 4, py - 3}); break;
    case 9: GT->DrawPolygon({px - 3, py - 2, px, py + 3, px + 3, py - 2}); break;
    default: GT->FillOval(px - 2, py - 2, 5, 5);
    }
}

void Graph::DrawALine(double x1, double y1, double x2, double y2)
{
    // Nearly every line of a full redraw lies inside the ranges, as Connect Dots draws one for
    // every point: those take the shortest way, ends in the order the clipping gives them and
    // mapped as mapPoint maps them.
    if (insideRange(*XC, x1) && insideRange(*YC, y1) && insideRange(*XC, x2) && insideRange(*YC, y2)) {
        UErr = RErr = TErr = false;
        if (x2 < x1 || (x2 == x1 && y2 < y1)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        drawLine(*GT, XC->pixelOf(x1), YC->pixelOf(y1), XC->pixelOf(x2), YC->pixelOf(y2),
                 {XC->positionOf(x1), YC->positionOf(y1)}, {XC->positionOf(x2), YC->positionOf(y2)});
        return;
    }
    UErr = !XC->canMap() || !YC->canMap();
    if (UErr)
        return;
    RErr = !allFinite({x1, y1, x2, y2});
    if (RErr)
        return;
    const Segment s = x2 == x1 ? clipVertical(x1, y1, y2, YC->VMin, YC->VMax)
                               : clipSloped(x1, y1, x2, y2, XC->VMin, XC->VMax, YC->VMin, YC->VMax);
    // Both axes can map (checked above), so only a range error can stop the line.
    const PointMapping a = mapPoint(*XC, *YC, s.xa, s.ya);
    const PointMapping b = mapPoint(*XC, *YC, s.xb, s.yb);
    RErr = a.clamped || b.clamped;
    if (RErr)
        return; // the segment misses the frame
    drawLine(*GT, a.px, a.py, b.px, b.py, a.exact, b.exact);
    TErr = s.clipped;
}

bool Graph::GphContains(double x, double y) { return XC->Contains(x) && YC->Contains(y); }

void Graph::DrawVector(double x, double y, double dx, double dy)
{
    RErr = false;
    if (!allFinite({x, y, dx, dy})) {
        RErr = true;
        return;
    }
    const double gx = XC->VToPix * dx;
    const double gy = YC->VToPix * dy; // counts upwards
    const double length = std::hypot(gx, gy);
    // The head is 10 pixels long on long arrows and half the arrow on short ones.
    const double h = length > 20 ? 10 / length : 0.5;
    if (length > 2)
        DrawALine(x, y, x + dx, y + dy);
    if (UErr)
        return;
    // RErr keeps what the shaft reported; the tip only decides whether there is a head.
    const Mapped tx = XC->map(x + dx);
    const Mapped ty = YC->map(y + dy);
    if (tx.unusable || ty.unusable) { // a shaft too short to draw has not checked the axes
        UErr = true;
        return;
    }
    if (length > 10 && !tx.clamped && !ty.clamped) {
        const Integer x2 = tx.px + Round(-h * gx - 0.5 * h * gy);
        const Integer y2 = ty.px - Round(-h * gy + 0.5 * h * gx);
        GT->FillPolygon({tx.px, ty.px, x2, y2, x2 + Round(h * gy), y2 + Round(h * gx)});
    }
}

void Graph::DrawXUBar(double x, double y, double plus, double minus)
{
    drawErrorBar(*XC, *YC, ErrorBar::Horizontal, x, y, plus, minus);
}

void Graph::DrawYUBar(double x, double y, double plus, double minus)
{
    drawErrorBar(*YC, *XC, ErrorBar::Vertical, y, x, plus, minus);
}

// One routine for both orientations: `along` maps the bar's values, `across` the position the
// bar stands at; a bar coordinate pair (a, c) is turned into picture pixels by the orientation.
void Graph::drawErrorBar(const Axis& along, const Axis& across, ErrorBar orientation, double value, double at,
                         double plus, double minus)
{
    RErr = UErr = TErr = false;
    if (!allFinite({value, at, plus, minus})) {
        RErr = true;
        return;
    }
    auto line = [&](Integer a1, Integer c1, Integer a2, Integer c2) {
        if (orientation == ErrorBar::Horizontal)
            GT->DrawLine(a1, c1, a2, c2);
        else
            GT->DrawLine(c1, a1, c2, a2);
    };
    const Mapped c = across.map(at);
    UErr = !along.canMap() || c.unusable;
    RErr = c.clamped;
    if (RErr || UErr)
        return;
    const Mapped low = along.map(value - minus);
    if (!low.clamped)
        line(low.px, c.px + 3, low.px, c.px - 3);
    const Mapped high = along.map(value + plus);
    if (!high.clamped)
        line(high.px, c.px + 3, high.px, c.px - 3);
    // RErr tells of the far end only, as each end's range error is cleared before the next.
    RErr = high.clamped;
    if (low.clamped && high.clamped && low.px == high.px) {
        RErr = TErr = true; // wholly beyond one edge
        return;
    }
    line(low.px, c.px, high.px, c.px);
    TErr = low.clamped || high.clamped;
}

void Graph::DrawBar(double x, double y, double w)
{
    RErr = UErr = false;
    if (!allFinite({x, y, w})) {
        RErr = true;
        return;
    }
    // Clamping cuts a bar off at the frame edge: a range error is reported but does not stop it.
    const Mapped left = XC->map(x - w / 2);
    const Mapped right = XC->map(x + w / 2);
    const Mapped base = YC->map(0);
    const Mapped top = YC->map(y);
    RErr = left.clamped || right.clamped || base.clamped || top.clamped;
    UErr = left.unusable || base.unusable;
    const Integer xl = left.px, xr = right.px, y0 = base.px, y1 = top.px;
    if (UErr || xl == xr || y0 == y1)
        return;
    if (GT->ForeColor == CBlack) {
        GT->DrawRect(xl, y0, xr - xl, y1 - y0);
        return;
    }
    const ContextRestorer restorer(*GT); // the fill colour stays the current one
    GT->FillRect(xl, y0, xr - xl, y1 - y0);
    SetColor(CBlack);
    GT->DrawRect(xl, y0, xr - xl, y1 - y0);
}

void Graph::CurveStart(double x, double y)
{
    const PointMapping p = mapPoint(*XC, *YC, x, y);
    RErr = p.clamped;
    if (p.finite)
        rememberCurvePoint(p.exact, p.px, p.py);
    UErr = UErr || p.unusable;
    CErr = RErr;
}

// A segment is drawn only when both its ends lie inside the ranges; a point outside interrupts
// the curve until two consecutive points are inside again.
void Graph::CurveTo(double x, double y)
{
    const PointMapping p = mapPoint(*XC, *YC, x, y);
    RErr = p.clamped;
    if (!p.finite) {
        CErr = true;
        return;
    }
    UErr = UErr || p.unusable;
    if (!RErr && !CErr)
        drawLine(*GT, Round(PrevCX), Round(PrevCY), p.px, p.py, m_prevCurveExact, p.exact);
    CErr = RErr;
    rememberCurvePoint(p.exact, p.px, p.py);
}

void Graph::rememberCurvePoint(PointF exact, Integer px, Integer py)
{
    PrevCX = static_cast<double>(px);
    PrevCY = static_cast<double>(py);
    m_prevCurveExact = exact;
}
