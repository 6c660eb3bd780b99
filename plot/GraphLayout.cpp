// Frame layout, titles, square aspect, resizing and the redraw cycle.
#include "plot/Graph.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "plot/Axis.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Integer gap = 8;
constexpr Integer tickAllowance = 14;

// The margin of one side: what the side needs, plus the gap, or a bare 16 when it needs nothing.
Integer finishMargin(Integer needed) { return needed > 0 ? needed + gap : 2 * gap; }

Integer topMargin(const SString& title, const Axis& top)
{
    Integer needed = title.SSHeight();
    if (needed > 0)
        needed += gap;
    if (top.Active) {
        const Integer label = top.Label->SSHeight();
        if (label > 0)
            needed += label + gap;
        if (!top.NoTix)
            needed += tickAllowance;
    }
    return finishMargin(needed);
}

Integer bottomMargin(const Axis& bottom)
{
    Integer needed = 0;
    if (bottom.Active) {
        needed = bottom.Label->SSHeight();
        if (needed > 0)
            needed += gap;
        if (!bottom.NoTix)
            needed += tickAllowance;
    }
    return finishMargin(needed);
}

// The left or right margin: the axis title, and the tick labels as wide as the axis measures
// them, which needs the axis enabled.
Integer sideMargin(Axis& side)
{
    Integer needed = 0;
    if (side.Active) {
        needed = side.Label->SSWidth();
        if (!side.NoTix)
            needed += side.TickWidth() + gap;
        if (needed > 0)
            needed += gap;
    }
    return finishMargin(needed);
}
} // namespace

void Graph::zSetGRect(Integer left, Integer top, Integer width, Integer height)
{
    UErr = false;
    // Written as differences, which cannot overflow once the sizes are known to be positive.
    if (left < 0 || top < 0 || width < minFrameSide || height < minFrameSide || left > FWidth - width
        || top > FHeight - height) {
        UErr = true;
        return;
    }
    setFrame(left, top, width, height);
    XT->SetCoords();
    XB->SetCoords();
    YR->SetCoords();
    YL->SetCoords();
}

void Graph::zDefineGRect()
{
    const Integer top = topMargin(*Title, *XT);
    const Integer bottom = bottomMargin(*XB);
    const Integer plotHeight = FHeight - top - bottom;
    UErr = plotHeight < minFrameSide;
    if (UErr) {
        services().MsgBox("Graph.DefineGRect: Graph is not tall enough.");
        return;
    }
    YL->CLength = plotHeight;
    YR->CLength = plotHeight;
    // Both are enabled before either outcome is judged. A missing master has shown its own
    // message and does not stop the layout.
    const auto unusable = [](Axis& axis) {
        return axis.Active && axis.Enable() == Axis::Enabling::UnusableRange;
    };
    const bool leftUnusable = unusable(*YL);
    const bool rightUnusable = unusable(*YR);
    if (leftUnusable || rightUnusable) {
        services().MsgBox("Graph.DefineGRect: A vertical axis has an illegal range.");
        return;
    }
    const Integer left = sideMargin(*YL);
    const Integer right = sideMargin(*YR);
    zSetGRect(left, top, FWidth - left - right, plotHeight);
}

// Layout, enabling, square adjustment, clearing and drawing; every step that fails (UErr) ends
// it, leaving the picture as it was.
void Graph::DefineGraph()
{
    UErr = false;
    if (Square)
        startFromSetRanges();
    zDefineGRect();
    if (UErr)
        return;
    enableInMasterOrder(*XB, *XT);
    enableInMasterOrder(*YL, *YR);
    if (UErr)
        return;
    if (Square) {
        zSquareAdj();
        if (UErr)
            return;
    }
    XC = XB.get();
    YC = YL.get();
    ClearFrame();
    zDrawGRect();
    zDrawLabels();
    XB->Draw();
    YL->Draw();
    XT->Draw();
    YR->Draw();
}

// A square layout starts from the ranges last set, by the host or a zoom: the square adjustment
// widens one of them to fit the present size, and widening its result again at every resize
// would let the ranges grow without end.
void Graph::startFromSetRanges()
{
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()}) {
        axis->VMin = axis->LastMin;
        axis->VMax = axis->LastMax;
    }
}

// A slave copies its master's range, so the master is enabled first.
void Graph::enableInMasterOrder(Axis& leader, Axis& other)
{
    if (leader.Master) {
        other.Enable();
        leader.Enable();
    } else {
        leader.Enable();
        other.Enable();
    }
}

// The whole picture again as it stands, without a new layout: the titles keep their selection and
// their nudged places, and whatever a moved title or a removed selection frame uncovered (frame,
// ticks, tick labels, data) comes back.
void Graph::redrawInPlace()
{
    if (GWidth() <= 0)
        return; // never laid out: no title has been drawn
    ClearFrame();
    zDrawGRect();
    // The titles zDrawLabels draws, in its order, each where it was last drawn.
    auto drawAgain = [](SString& label) { label.Draw(label.lastx, label.lasty); };
    if (XT->Enabled && XT->Active)
        drawAgain(*XT->Label);
    drawAgain(*Title);
    for (Axis* axis : {XB.get(), YL.get(), YR.get()})
        if (axis->Enabled && axis->Active)
            drawAgain(*axis->Label);
    XB->Draw();
    YL->Draw();
    XT->Draw();
    YR->Draw();
    GetContent();
}

void Graph::ReDrawAll()
{
    DefineGraph();
    GetContent();
}

void Graph::GetContent()
{
    if (m_host)
        m_host->DrawContent(*this);
    UpdateScreen();
}

void Graph::UpdateScreen()
{
    if (!Printing)
        requestPaint();
}

void Graph::ReDrawLabels()
{
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        if (axis->Active && axis->Enabled)
            axis->Label->ReDraw();
    Title->ReDraw();
    UpdateScreen();
}

void Graph::ClearFrame()
{
    if (FHeight <= 0 || FWidth <= 0)
        return;
    const ContextRestorer restorer(*GT);
    SetColor(CWhite);
    GT->FillRect(0, 0, GPict->Width(), GPict->Height());
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        axis->Label->Cleared();
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        axis->PLabel->Cleared();
    Title->Cleared();
}

void Graph::ClearGraph()
{
    if (GHeight() <= 0 || GWidth() <= 0)
        return;
    const ContextRestorer restorer(*GT);
    SetColor(CWhite);
    GT->FillRect(GLeft(), GTop(), GWidth(), GHeight());
    SetColor(CBlack);
    GT->DrawRect(GLeft(), GTop(), GWidth(), GHeight());
}

void Graph::zDrawGRect()
{
    if (GWidth() <= 0)
        return;
    const ContextRestorer restorer(*GT);
    SetColor(CBlack);
    GT->DrawRect(GLeft(), GTop(), GWidth(), GHeight());
}

void Graph::zDrawLabels()
{
    auto drawAt = [](SString& label, Integer x, Integer y) {
        label.SetSelect(false);
        label.Draw(x, y);
    };
    auto shown = [](const Axis& axis) { return axis.Enabled && axis.Active; };
    const Integer xc = GLeft() + GWidth() / 2;
    const Integer yc = (GTop() + GBot()) / 2;

    Integer y = GTop() - gap;
    if (shown(*XT)) {
        if (!XT->NoTix)
            y = GTop() - gap - tickAllowance;
        const Integer half = XT->Label->SSHeight() / 2;
        if (half > 0) {
            drawAt(*XT->Label, xc, y - half);
            y -= 2 * half + gap;
        }
    }
    drawAt(*Title, xc, y - Title->SSHeight() / 2);

    if (shown(*XB)) {
        const Integer below = GBot() + gap + (XB->NoTix ? 0 : tickAllowance);
        drawAt(*XB->Label, xc, below + XB->Label->SSHeight() / 2);
    }
    if (shown(*YL)) {
        const Integer x = YL->NoTix ? GLeft() - gap : GLeft() - YL->TickWidth() - 2 * gap;
        drawAt(*YL->Label, x - YL->Label->SSWidth() / 2, yc);
    }
    if (shown(*YR)) {
        const Integer x = YR->NoTix ? GRight() + gap : GRight() + YR->TickWidth() + 2 * gap;
        drawAt(*YR->Label, x + YR->Label->SSWidth() / 2, yc);
    }
}

void Graph::SetSquare(bool on) { Square = on; }

// Widens the range of the axis with more pixels per unit until both scales agree, then narrows
// the frame in that direction to the length the range needs at the common scale.
void Graph::zSquareAdj()
{
    Axis* px = XB->Master ? XT.get() : XB.get();
    Axis* sx = XB->Master ? XB.get() : XT.get();
    Axis* py = YL->Master ? YR.get() : YL.get();
    Axis* sy = YL->Master ? YL.get() : YR.get();
    const bool adjustX = px->VToPix > py->VToPix;
    Axis& a = adjustX ? *px : *py;
    Axis& r = adjustX ? *py : *px;

    const double widen = (a.VMax - a.VMin) * (a.VToPix / r.VToPix - 1) / 2;
    if (!std::isfinite(widen)) {
        UErr = true;
        return;
    }
    a.VMax += widen;
    a.VMin -= widen;
    a.Enable();
    if (a.NoAdj && a.RTIZ == 0)
        return;

    double hi = a.VMax;
    double lo = a.VMin;
    // Each pass takes 3 % off both ends until the range, as Enable rounds it, fits at the
    // reference scale. A range that stops shrinking (below what a double resolves) or that the
    // axis refuses ends the adjustment as a failed layout instead of looping for ever.
    while (a.Enabled && !(a.VToPix >= r.VToPix)) {
        const double newHi = hi - 0.03 * (hi - lo);
        const double newLo = lo + 0.03 * (newHi - lo);
        if (!(newLo < newHi) || (newHi == hi && newLo == lo)) {
            UErr = true;
            return;
        }
        hi = newHi;
        lo = newLo;
        a.VMax = hi;
        a.VMin = lo;
        a.Enable();
    }
    if (!a.Enabled)
        return; // Enable has set UErr

    const double needed = std::trunc((a.VMax - a.VMin) * r.VToPix);
    const Integer length = Round(needed);
    const Integer offset = Round(0.5 * (static_cast<double>(a.CLength) - needed));
    if (adjustX)
        zSetGRect(GLeft() + offset, GTop(), length, GHeight());
    else
        zSetGRect(GLeft(), GTop() + offset, GWidth(), length);
    // The adjusted axis keeps the reference scale exactly instead of being enabled again.
    a.VToPix = r.VToPix;
    a.Enabled = true;
    for (Axis* axis : {adjustX ? sx : sy, adjustX ? py : px, adjustX ? sy : sx})
        axis->Enable();
}

void Graph::HandleResize()
{
    if (SBH)
        zSBHAdjust();
    else
        FWidth = areaWidth();
    if (SBV)
        zSBVAdjust();
    else
        FHeight = areaHeight();
    if (SBH && SBV)
        return;
    fitPictureToFrameArea();
    DefineGraph();
    if (m_host)
        m_host->DrawContent(*this);
}

// The picture follows the laid-out area, never smaller than its first size: a control larger than
// the picture would otherwise lose everything drawn beyond its edges, and one that has shrunk again
// gives back what its largest size took.
void Graph::fitPictureToFrameArea()
{
    // A larger plot scale needs fewer of the plot's pixels for the same device pixels.
    const auto smallest = [this](Integer side) {
        return static_cast<Integer>(std::ceil(static_cast<double>(side) / m_plotScale));
    };
    const Integer wanted = std::max(FWidth, smallest(pictureWidth));
    const Integer wantedHeight = std::max(FHeight, smallest(pictureHeight));
    const double ratio = pictureRatio();
    if (wanted == GPict->Width() && wantedHeight == GPict->Height() && ratio == GPict->ratio())
        return;
    auto fitted = std::make_unique<Picture>(wanted, wantedHeight, ratio, painter());
    if (!fitted->isValid())
        return; // beyond what can be allocated: keep drawing into the picture there is
    Graphics& g = *fitted->graphics();
    // A layout that fails afterwards leaves the previous contents in place, as it would have.
    const Integer w = std::min(wanted, GPict->Width());
    const Integer h = std::min(wantedHeight, GPict->Height());
    g.DrawPicture(*GPict, 0, 0, w, h, 0, 0, w, h);
    if (GT == GPict->graphics()) {
        g.ForeColor = GT->ForeColor;
        TextState::of(*GT).applyTo(g);
        GT = &g;
    }
    GPict = std::move(fitted);
    MaxWidth = GPict->Width();
    MaxHeight = GPict->Height();
}
