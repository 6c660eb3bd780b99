// Drawing in plot coordinates: points, markers, clipped lines, arrows, error bars, bars, curves.
// A value that is not finite has no place on any axis: the primitive draws nothing and reports it
// as a range error (RErr). Finite values beyond a range are clamped by the axis as usual, so a
// line out to 1e308 is cut at the frame edge, and a point there is not drawn.
#include "plot/Graph.h"

#include "gui/NumberFormat.h"
#include "plot/Axis.h"

#include <cmath>
#include <initializer_list>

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

Segment clipSloped(double x1, double y1, double x2, double y2, double xmin, double xmax,
                   double ymin, double ymax)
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
} // namespace

bool Graph::mapPoint(double x, double y, Integer& px, Integer& py)
{
    RErr = false;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        RErr = true;
        return false;
    }
    px = XC->Coord(x);
    py = YC->Coord(y);
    return !RErr && !UErr;
}

void Graph::DrawPoint(double x, double y)
{
    UErr = false;
    Integer px, py;
    if (mapPoint(x, y, px, py))
        GT->FillOval(px - 2, py - 2, 5, 5);
}

void Graph::DrawShape(double x, double y, Integer shape)
{
    UErr = false;
    Integer px, py;
    if (!mapPoint(x, y, px, py))
        return;
    auto diagonalCross = [&] {
        GT->DrawLine(px - 2, py - 2, px + 2, py + 2);
        GT->DrawLine(px - 2, py + 2, px + 2, py - 2);
    };
    auto uprightCross = [&] {
        GT->DrawLine(px, py - 3, px, py + 3);
        GT->DrawLine(px - 3, py, px + 3, py);
    };
    switch (shape) {
    case 1:
        GT->DrawOval(px - 2, py - 2, 5, 5);
        break;
    case 2:
        GT->FillRect(px - 2, py - 2, 5, 5);
        break;
    case 3:
        GT->DrawRect(px - 2, py - 2, 4, 4);
        break;
    case 4:
        diagonalCross();
        break;
    case 5:
        uprightCross();
        break;
    case 6:
        GT->DrawOval(px - 3, py - 3, 7, 7);
        diagonalCross();
        break;
    case 7:
        GT->DrawOval(px - 3, py - 3, 7, 7);
        uprightCross();
        break;
    case 8:
        GT->FillPolygon({px - 4, py - 3, px, py + 4, px + 4, py - 3});
        break;
    case 9:
        GT->DrawPolygon({px - 3, py - 2, px, py + 3, px + 3, py - 2});
        break;
    default:
        GT->FillOval(px - 2, py - 2, 5, 5);
    }
}

void Graph::DrawALine(double x1, double y1, double x2, double y2)
{
    UErr = !(XC->Active && XC->Enabled && YC->Active && YC->Enabled);
    if (UErr)
        return;
    RErr = !allFinite({x1, y1, x2, y2});
    if (RErr)
        return;
    const Segment s = x2 == x1 ? clipVertical(x1, y1, y2, YC->VMin, YC->VMax)
                               : clipSloped(x1, y1, x2, y2, XC->VMin, XC->VMax, YC->VMin, YC->VMax);
    RErr = false;
    const Integer pxa = XC->Coord(s.xa);
    const Integer pya = YC->Coord(s.ya);
    const Integer pxb = XC->Coord(s.xb);
    const Integer pyb = YC->Coord(s.yb);
    if (RErr || UErr)
        return; // the segment misses the frame
    GT->DrawLine(pxa, pya, pxb, pyb);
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
    const bool shaftRErr = RErr;
    RErr = false;
    const Integer tx = XC->Coord(x + dx);
    const Integer ty = YC->Coord(y + dy);
    if (length > 10 && !RErr) {
        const Integer x2 = tx + Round(-h * gx - 0.5 * h * gy);
        const Integer y2 = ty - Round(-h * gy + 0.5 * h * gx);
        GT->FillPolygon({tx, ty, x2, y2, x2 + Round(h * gy), y2 + Round(h * gx)});
    }
    RErr = shaftRErr;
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
void Graph::drawErrorBar(Axis& along, Axis& across, ErrorBar orientation, double value,
                         double at, double plus, double minus)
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
    along.Coord(value); // only to learn whether the axis can map (UErr)
    RErr = false;
    const Integer c = across.Coord(at);
    if (RErr || UErr)
        return;
    const Integer low = along.Coord(value - minus);
    const bool lowClamped = RErr;
    if (!lowClamped)
        line(low, c + 3, low, c - 3);
    RErr = false;
    const Integer high = along.Coord(value + plus);
    const bool highClamped = RErr;
    if (!highClamped)
        line(high, c + 3, high, c - 3);
    if (lowClamped && highClamped && low == high) {
        RErr = TErr = true; // wholly beyond one edge
        return;
    }
    line(low, c, high, c);
    TErr = lowClamped || highClamped;
}

void Graph::DrawBar(double x, double y, double w)
{
    RErr = UErr = false;
    if (!allFinite({x, y, w})) {
        RErr = true;
        return;
    }
    // Range errors are not consulted: clamping cuts a bar off at the frame edge.
    const Integer xl = XC->Coord(x - w / 2);
    const Integer xr = XC->Coord(x + w / 2);
    const Integer y0 = YC->Coord(0);
    const Integer y1 = YC->Coord(y);
    if (UErr || xl == xr || y0 == y1)
        return;
    if (GT->ForeColor == CBlack) {
        GT->DrawRect(xl, y0, xr - xl, y1 - y0);
        return;
    }
    const Color fill = GT->ForeColor;
    GT->FillRect(xl, y0, xr - xl, y1 - y0);
    SetColor(CBlack);
    GT->DrawRect(xl, y0, xr - xl, y1 - y0);
    SetColor(fill);
}

void Graph::CurveStart(double x, double y)
{
    RErr = !allFinite({x, y});
    if (!RErr) {
        PrevCX = static_cast<double>(XC->Coord(x));
        PrevCY = static_cast<double>(YC->Coord(y));
    }
    CErr = RErr;
}

// A segment is drawn only when both its ends lie inside the ranges; a point outside interrupts
// the curve until two consecutive points are inside again.
void Graph::CurveTo(double x, double y)
{
    RErr = !allFinite({x, y});
    if (RErr) {
        CErr = true;
        return;
    }
    const Integer px = XC->Coord(x);
    const Integer py = YC->Coord(y);
    if (!RErr && !CErr)
        GT->DrawLine(Round(PrevCX), Round(PrevCY), px, py);
    CErr = RErr;
    PrevCX = static_cast<double>(px);
    PrevCY = static_cast<double>(py);
}
