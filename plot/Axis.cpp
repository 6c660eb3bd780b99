#include "plot/Axis.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "plot/AxisScale.h"
#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <new>

namespace {
constexpr Color Black = RGB(0, 0, 0);
} // namespace

Axis::Axis() = default;
Axis::~Axis() = default;

bool Axis::InitOK(Integer type, bool active, Graph* graph)
{
    XYType = std::clamp<Integer>(type, AxisType::YRight, AxisType::YLeft);
    Active = active;
    Gph = graph;

    bool ok = true;
    // Created without throwing so that a failed allocation is reported like a failed binding.
    Label.reset(new (std::nothrow) SString);
    if (!Label) {
        services().MsgBox("Axis.InitOK: Label Initialization Error");
        ok = false;
    } else if (!Label->InitOK(graph)) {
        services().MsgBox("Axis.InitOK: Label Target Error");
        ok = false;
    } else {
        Label->SetJust(0, 0);
        Label->SetFontInfo("Helvetica", 10, false, false);
        Label->SetColor(Black);
    }

    PLabel.reset(new (std::nothrow) SString);
    if (!PLabel) {
        services().MsgBox("Axis.InitOK: PLabel Initialization Error");
        return false;
    }
    if (!PLabel->InitOK(graph)) {
        services().MsgBox("Axis.InitOK: PLabel Target Error");
        return false;
    }
    // The power label stands on the side of the tick labels: right of a right axis, else left
    // of its anchor. Judged by the clamped type, so that any type below -2 is a right axis too.
    PLabel->SetJust(XYType == -2 ? 1 : -1, 1);
    PLabel->SetFontInfo("Helvetica", 10, true, false);
    PLabel->SetColor(Black);
    return ok;
}

void Axis::SetLabel(const std::string& text)
{
    if (Label)
        Label->SetText(text);
}

void Axis::SetNoAdj(bool on) { NoAdj = on; }

void Axis::SetMinTPix(Integer pixels)
{
    // The most negative Integer has no positive counterpart; the largest spacing stands in.
    const Integer magnitude = pixels == std::numeric_limits<Integer>::min()
                                  ? std::numeric_limits<Integer>::max()
                                  : std::abs(pixels);
    MinTPix = magnitude < 3 ? 7 : magnitude;
}

void Axis::SetNoTix(bool on) { NoTix = on; }
void Axis::SetShoGrid(bool on) { ShoGrid = on; }

Axis::Enabling Axis::Enable()
{
    if (Master) {
        if (!Master->Enabled) {
            services().MsgBox("Axis.Enable: Can't link to Master");
            Enabled = false;
            return Enabling::MasterDisabled;
        }
        VMax = Master->VMax;
        VMin = Master->VMin;
        // A slave shows its master's range as it is, without decorations of its own.
        SetNoAdj(true);
        SetInclZero(0);
        SetShoLAZ(false);
        SetShoGrid(false);
    }

    const ScaleSettings settings{VMin, VMax, CLength, MinTPix, RTIZ, NoAdj, InvLog10};
    const auto scale = computeAxisScale(settings, [this](Integer n) { return zTickSize(n); });
    if (!scale) {
        Gph->UErr = true;
        Enabled = false;
        return Enabling::UnusableRange;
    }
    VMin = scale->vMin;
    VMax = scale->vMax;
    TPower = scale->tPower;
    TFactor = scale->tFactor;
    TickN = scale->tickN;
    VMinF = scale->vMinF;
    VMaxF = scale->vMaxF;
    VToPix = scale->vToPix;
    Enabled = true;
    return Enabling::Enabled;
}

Integer Axis::Coord(double value)
{
    const Mapped m = map(value);
    if (m.unusable)
        Gph->UErr = true;
    if (m.clamped)
        Gph->RErr = true;
    return m.px;
}

void Axis::SetInclZero(double ratio) { RTIZ = std::abs(ratio); }

void Axis::SetGridColor(Color c)
{
    GridColor = c;
    ShoGrid = true;
}

void Axis::SetShoLAZ(bool on) { ShoLAZ = on; }

void Axis::Disable()
{
    Enabled = false;
    if (Label)
        Label->SetSelect(false);
}

void Axis::SetActive(bool on)
{
    Active = on;
    if (!on && Label)
        Label->SetSelect(false);
}

bool Axis::Contains(double value) const { return Enabled && Active && VMinF <= value && value <= VMaxF; }

double Axis::zTickSize(Integer n) const { return tickStep(n); }

std::string Axis::zTickFormat(double step) const
{
    struct Pattern {
        double smallestStep;
        const char* pattern;
    };
    static constexpr Pattern patterns[] = {
        {1, "-#0"}, {0.1, "-#0.0"}, {0.01, "-#0.00"}, {0.001, "-#0.000"}, {0, "-#0.0000"}};
    // The last pattern takes every smaller step, and a NaN step too.
    const auto fits = [step](const Pattern& p) { return step >= p.smallestStep; };
    const Pattern* found = std::find_if(std::begin(patterns), std::end(patterns) - 1, fits);
    return found->pattern;
}

void Axis::SetCoords()
{
    const Graph& g = *Gph;
    const auto place = [this](Integer cofMin, Integer cofAxis, Integer cofOpp, Integer length) {
        CofMin = cofMin;
        CofAxis = cofAxis;
        CofOpp = cofOpp;
        CLength = length;
    };
    switch (XYType) {
    case AxisType::XBottom: place(g.GLeft(), g.GBot(), g.GTop(), g.GWidth()); break;
    case AxisType::XTop: place(g.GLeft(), g.GTop(), g.GBot(), g.GWidth()); break;
    case AxisType::YLeft: place(g.GBot(), g.GLeft(), g.GRight(), g.GHeight()); break;
    case AxisType::YRight: place(g.GBot(), g.GRight(), g.GLeft(), g.GHeight()); break;
    default: services().MsgBox("SetCoords: Undefined Axis Type"); break;
    }
    Enabled = false;
}

void Axis::Close()
{
    Label.reset();
    PLabel.reset();
}

Integer Axis::TickWidth()
{
    Graphics& gt = *Gph->GT;
    const ContextRestorer restorer(gt);
    Gph->SetFontInfo("Helvetica", 9, false, false);

    const double major = zTickSize(TickN + 2);
    const std::string pattern = zTickFormat(major);
    const double firstLabel = major * std::ceil(VMin / (major * TFactor) - 0.05);
    const double lastLabel = major * std::floor(VMax / (major * TFactor) + 0.05);
    const auto widthOf = [&](double label) {
        return Round(std::trunc(gt.StringWidth(Format(label, pattern))));
    };
    return std::max(widthOf(firstLabel), widthOf(lastLabel));
}

void Axis::SetRange(double min, double max)
{
    // Written as "not above zero" so that a NaN end is refused like an empty range.
    if (!(max - min > 0)) {
        Gph->UErr = true;
        return;
    }
    LastMax = max;
    LastMin = min;
    VMax = max;
    VMin = min;
    Enabled = false;
}

double Axis::CToVal(Integer pixel) const
{
    if (!Active || !Enabled)
        return 0;
    // In floating point: the difference of two far-apart Integers may not fit an Integer.
    const double fromMin = static_cast<double>(pixel) - static_cast<double>(CofMin);
    const double value = VMin + (isYAxis() ? -fromMin : fromMin) / VToPix;
    return VMinF < value && value < VMaxF ? value : 0;
}

void Axis::SetColor(Color c)
{
    AxisColor = c;
    if (Label)
        Label->SetColor(c);
    if (PLabel)
        PLabel->SetColor(c);
}

void Axis::SetMaster(Axis* axis)
{
    if (!axis) {
        Master = nullptr;
        return;
    }
    // Only an axis of the same orientation, and never a slave: there are no chains of masters.
    if (std::abs(axis->XYType) == std::abs(XYType) && !axis->Master)
        Master = axis;
}

void Axis::SetNoMinTix(bool on) { NoMinTix = on; }
