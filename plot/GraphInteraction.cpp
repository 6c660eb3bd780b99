// Mouse and keyboard: drag selection, clicks and double clicks with hit testing, title selection
// and nudging, zooming and its undo, scrolling.
#include "plot/Graph.h"

#include "graphics/Services.h"
#include "plot/Axis.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr Integer doubleClickTicks = 30;
constexpr Integer clickSlop = 3; // a press and release closer than this is a click
constexpr Integer axisBand = 8;  // the strip beside a frame edge that counts as the axis

// Neighbouring pixels of a range must differ by this many units in the last place of its
// magnitude; below that the axis's rounding and mapping are no longer exact to a pixel.
constexpr double resolvableUlpsPerPixel = 1024;

// True when lo .. hi, spread over the given number of pixels, is still resolved by a double.
bool rangeResolves(double lo, double hi, Integer pixels)
{
    const double span = hi - lo;
    if (!(span > 0) || !std::isfinite(span) || pixels < 1)
        return false;
    const double magnitude = std::max(std::abs(lo), std::abs(hi));
    const double perPixel = span / static_cast<double>(pixels);
    return std::isfinite(static_cast<double>(pixels) / span)
           && perPixel >= resolvableUlpsPerPixel * std::numeric_limits<double>::epsilon() * magnitude;
}
} // namespace

// The picture is shown one pixel in from the control's border (Event_Paint), scrolled by ScPix.
Integer Graph::pictureX(Integer x) const { return x - pictureInset + ScPixH; }

Integer Graph::pictureY(Integer y) const { return y - pictureInset + ScPixV; }

Integer Graph::clampX(Integer x) const
{
    return std::clamp(x, GLeft() + pictureInset - ScPixH, GRight() + pictureInset - ScPixH);
}

Integer Graph::clampY(Integer y) const
{
    return std::clamp(y, GTop() + pictureInset - ScPixV, GBot() + pictureInset - ScPixV);
}

bool Graph::Event_MouseDown(Integer x, Integer y)
{
    MDFirstX = x;
    MDFirstY = y;
    MDGX = clampX(x);
    MDGY = clampY(y);
    // A new rectangle, not one reaching to where the previous drag ended.
    CurrGX = MDGX;
    CurrGY = MDGY;
    MDFlag = true;
    return true; // always accepted, so that the drag and the release arrive
}

void Graph::Event_MouseDrag(Integer x, Integer y)
{
    CurrGX = clampX(x);
    CurrGY = clampY(y);
    if (CurrGX != MDGX && CurrGY != MDGY)
        requestPaint();
}

void Graph::Event_MouseUp(Integer x, Integer y)
{
    MDFlag = false;
    const Integer px = pictureX(x);
    const Integer py = pictureY(y);
    if (std::abs(MDFirstX - x) >= clickSlop || std::abs(MDFirstY - y) >= clickSlop) {
        const Integer xr = clampX(x);
        const Integer yr = clampY(y);
        if (m_host)
            m_host->DragSelect(*this, pictureX(std::min(MDGX, xr)), pictureY(std::min(MDGY, yr)),
                               pictureX(std::max(MDGX, xr)), pictureY(std::max(MDGY, yr)));
        requestPaint(); // removes the selection rectangle
        return;
    }
    const Hit hit = hitTest(px, py);
    const Integer now = services().Ticks();
    if (now - MULastT > doubleClickTicks) {
        MULastT = now;
        if (m_host)
            m_host->Click(*this, hit.kind, hit.axis, px, py);
    } else if (m_host) {
        m_host->DoublClick(*this, hit.kind, hit.axis, px, py);
    }
}

// Titles first, so a title over the plot area is found; frame edges themselves hit nothing.
Graph::Hit Graph::hitTest(Integer px, Integer py) const
{
    for (const Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        if (axis->Label->Contains(px, py))
            return {HitKind::AxisTitle, axis->XYType};
    if (Title->Contains(px, py))
        return {HitKind::PlotTitle, AxisType::None};
    if (GTop() < py && py < GBot()) {
        if (GLeft() - axisBand < px && px < GLeft())
            return {HitKind::AxisLine, YL->XYType};
        if (GRight() < px && px < GRight() + axisBand)
            return {HitKind::AxisLine, YR->XYType};
        if (GLeft() < px && px < GRight())
            return {HitKind::PlotArea, AxisType::None};
        return {};
    }
    if (GLeft() < px && px < GRight()) {
        if (GTop() - axisBand < py && py < GTop())
            return {HitKind::AxisLine, XT->XYType};
        if (GBot() < py && py < GBot() + axisBand)
            return {HitKind::AxisLine, XB->XYType};
    }
    return {};
}

Axis* Graph::axisOfCode(Integer code) const
{
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        if (axis->XYType == code)
            return axis;
    return nullptr;
}

void Graph::HandleClick(Integer what, Integer axis)
{
    SString* clicked = nullptr;
    if (what == HitKind::AxisTitle) {
        if (Axis* a = axisOfCode(axis))
            clicked = a->Label.get();
    } else if (what == HitKind::PlotTitle) {
        clicked = Title.get();
    }
    const bool was = clicked && clicked->Selected;
    if (!services().ShiftKey()) {
        for (Axis* a : {XB.get(), YL.get(), XT.get(), YR.get()})
            a->Label->SetSelect(false);
        Title->SetSelect(false);
    }
    if (what == HitKind::PlotArea && RestoreOK) {
        RetFromZoom(); // lays the plot out again, which draws every title unselected
        return;
    }
    if (clicked)
        clicked->SetSelect(!was);
    redrawInPlace();
}

bool Graph::HasSelectedTitle() const
{
    const auto selected = [](const Axis* axis) { return axis->Label->Selected; };
    return Title->Selected || selected(XB.get()) || selected(XT.get()) || selected(YL.get())
           || selected(YR.get());
}

void Graph::HandleNudge(const std::string& key)
{
    const Integer step = services().AltKey() ? 10 : 1;
    Integer dx = 0;
    Integer dy = 0;
    switch (key.empty() ? 0 : key.front()) {
    case ArrowKey::Left: dx = -step; break;
    case ArrowKey::Right: dx = step; break;
    case ArrowKey::Up: dy = -step; break;
    case ArrowKey::Down: dy = step; break;
    default: return;
    }
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        axis->Label->Nudge(dx, dy, false);
    Title->Nudge(dx, dy, false);
    redrawInPlace();
}

bool Graph::currentAxesUsable() const
{
    return XC && YC && XC->Active && XC->Enabled && YC->Active && YC->Enabled;
}

void Graph::DoZoomToSel(Integer x1, Integer y1, Integer x2, Integer y2)
{
    UErr = false;
    if (!currentAxesUsable()) {
        UErr = true;
        return;
    }
    const double vx1 = XC->CToVal(x1);
    const double vx2 = XC->CToVal(x2);
    const double vy1 = YC->CToVal(y1);
    const double vy2 = YC->CToVal(y2);
    std::optional<ValueRange> x;
    std::optional<ValueRange> y;
    if (x1 != x2)
        x = ValueRange{std::min(vx1, vx2), std::max(vx1, vx2)};
    if (y1 != y2)
        y = ValueRange{std::min(vy1, vy2), std::max(vy1, vy2)};
    zoomTo(x, y);
}

void Graph::ZoomAboutCentre(double factor)
{
    UErr = false;
    if (!currentAxesUsable() || !(factor > 0) || !std::isfinite(factor)) {
        UErr = true;
        return;
    }
    const auto scaled = [factor](const Axis& axis) {
        const double centre = axis.VMin / 2 + axis.VMax / 2; // halves first: no overflow
        const double half = (axis.VMax / 2 - axis.VMin / 2) / factor;
        return ValueRange{centre - half, centre + half};
    };
    zoomTo(scaled(*XC), scaled(*YC));
}

// A range too narrow (or too wide) for a double to resolve would wreck the axes; the plot then
// stays as it is. Otherwise the ranges before the first zoom are kept for the return.
void Graph::zoomTo(const std::optional<ValueRange>& x, const std::optional<ValueRange>& y)
{
    if ((x && !rangeResolves(x->min, x->max, XC->CLength))
        || (y && !rangeResolves(y->min, y->max, YC->CLength))) {
        UErr = true;
        return;
    }
    if (!RestoreOK) {
        LastXCMin = XC->LastMin;
        LastXCMax = XC->LastMax;
        LastYCMin = YC->LastMin;
        LastYCMax = YC->LastMax;
        RestoreOK = true;
    }
    if (x)
        XC->SetRange(x->min, x->max);
    if (y)
        YC->SetRange(y->min, y->max);
    ReDrawAll();
}

bool Graph::Event_KeyDown(char key)
{
    if (!isOpen())
        return false;
    switch (key) {
    case '+':
    case '=': ZoomAboutCentre(keyZoomFactor); return true;
    case '-': ZoomAboutCentre(1 / keyZoomFactor); return true;
    case '0': RetFromZoom(); return true;
    default: return false;
    }
}

void Graph::RetFromZoom()
{
    if (!RestoreOK)
        return;
    XC->SetRange(LastXCMin, LastXCMax);
    YC->SetRange(LastYCMin, LastYCMax);
    ReDrawAll();
    RestoreOK = false;
}

void Graph::CantReturn() { RestoreOK = false; }

void Graph::zSBHAdjust() { adjustScrollBar(SBH, FWidth, areaWidth(), ScPixH); }

void Graph::zSBVAdjust() { adjustScrollBar(SBV, FHeight, areaHeight(), ScPixV); }

void Graph::adjustScrollBar(ScrollBar* bar, Integer extent, Integer visible, Integer& offset)
{
    if (!bar)
        return;
    bar->SetSteps(10, 50);
    if (extent - visible < 1) {
        bar->SetEnabled(false);
        offset = 0;
    } else {
        bar->SetEnabled(true);
        bar->SetMaximum(extent - visible);
    }
}

void Graph::HandleHScroll(Integer value)
{
    ScPixH = value;
    UpdateScreen();
}

void Graph::HandleVScroll(Integer value)
{
    ScPixV = value;
    UpdateScreen();
}
