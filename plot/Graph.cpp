/*
 * Opens, closes and paints the plot and converts the view's size into plot pixels. Opening builds
 * the backing picture first, since the drawing context GT comes from it, then the axes and the
 * title, and finally lets the host fill the plot. Painting copies the picture to the screen and
 * adds the border and any drag rectangle on top, so neither becomes part of the picture. A change
 * of plot scale acts through the area and ratio helpers, which layout and picture creation both
 * read.
 */
#include "plot/Graph.h"

#include "graphics/Services.h"
#include "plot/Axis.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
constexpr Color selectionGrey{128, 128, 128};

// Axis and title creation may fail without throwing, so that opening can report it.
template <typename T>
std::unique_ptr<T> tryCreate()
{
    // Only a failed allocation gives null here; an exception from T's constructor still passes
    // through.
    return std::unique_ptr<T>(new (std::nothrow) T);
}
} // namespace

Graph::Graph(GraphView* view, GraphHost* host) : m_view(view), m_host(host) {}

Graph::~Graph() = default;

void Graph::setFrame(Integer left, Integer top, Integer width, Integer height)
{
    m_frameLeft = left;
    m_frameTop = top;
    m_frameWidth = width;
    m_frameHeight = height;
}

std::optional<Graph::Selection> Graph::selection() const
{
    if (!MDFlag)
        return std::nullopt;
    return Selection{MDGX, MDGY, CurrGX, CurrGY};
}

void Graph::SetFontInfo(const std::string& font, Integer size, bool bold, bool italic)
{
    SetFontInfo(font, size);
    GT->Bold = bold;
    GT->Italic = italic;
}

void Graph::SetFontInfo(const std::string& font, Integer size)
{
    if (!font.empty())
        GT->TextFont = font;
    if (size != 0)
        GT->TextSize = static_cast<double>(size);
}

void Graph::SetColor(Color c) { GT->ForeColor = c; }

void Graph::Event_Open()
{
    if (!createPicture()) {
        services().Quit();
        return;
    }
    // The bars come before the extents: a direction with a bar is laid out over the full picture
    // size, one without over the visible area.
    SBV = m_host ? m_host->ScBarVQuery(*this) : nullptr;
    SBH = m_host ? m_host->ScBarHQuery(*this) : nullptr;
    FHeight = SBV ? MaxHeight : areaHeight();
    FWidth = SBH ? MaxWidth : areaWidth();
    fitPictureToFrameArea();
    setFrame(0, 0, 0, 0);
    // The offsets are cleared before the adjustments because adjustScrollBar resets them only when
    // there is nothing to scroll.
    ScPixH = ScPixV = 0;
    zSBVAdjust();
    zSBHAdjust();

    CBlack = RGB(0, 0, 0);
    CWhite = RGB(255, 255, 255);
    CErr = RErr = UErr = TErr = Printing = RestoreOK = Square = false;
    MULastT = 0;
    PrevCX = PrevCY = LastXCMin = LastXCMax = LastYCMin = LastYCMax = 0;
    SetFontInfo("Helvetica", 10, false, false);
    SetColor(CBlack);

    if (!createAxes() || !createTitle()) {
        services().Quit();
        return;
    }
    ClearFrame();
    GT->DrawRect(0, 0, areaWidth() - 1, areaHeight() - 1);
    // The host is called only once axes, title and GT exist, because its handler configures them.
    if (m_host)
        m_host->Open(*this);
    UpdateScreen();
}

bool Graph::createPicture()
{
    MaxHeight = pictureHeight;
    MaxWidth = pictureWidth;
    GPict = std::make_unique<Picture>(MaxWidth, MaxHeight, pictureRatio(), painter());
    if (!GPict->isValid()) {
        services().MsgBox("Graph.Open: GPict Initialization Error");
        return false;
    }
    GT = GPict->graphics();
    if (!GT) {
        services().MsgBox("Graph.Open: GT Initialization Error");
        return false;
    }
    return true;
}

// Every axis is tried, so that each failure is reported before the opening gives up.
bool Graph::createAxes()
{
    bool ok = true;
    auto makeAxis = [&](Integer type, bool active) {
        std::unique_ptr<Axis> axis = tryCreate<Axis>();
        if (!axis) {
            services().MsgBox("Graph.Open: Axis Initialization Error");
            ok = false;
        } else if (!axis->InitOK(type, active, this)) {
            ok = false; // the axis has shown its own message
        }
        // An axis whose InitOK failed is still returned and stored; only ok records the failure.
        return axis;
    };
    XB = makeAxis(AxisType::XBottom, true);
    XT = makeAxis(AxisType::XTop, false);
    YL = makeAxis(AxisType::YLeft, true);
    YR = makeAxis(AxisType::YRight, false);
    XC = XB.get();
    YC = YL.get();
    return ok;
}

bool Graph::createTitle()
{
    Title = tryCreate<SString>();
    if (!Title) {
        services().MsgBox("Graph.Open: Title Initialization Error");
        return false;
    }
    if (!Title->InitOK(this)) {
        services().MsgBox("Graph.Open: Title Target Error");
        return false;
    }
    Title->SetJust(0, 0);
    Title->SetFontInfo("Helvetica", 12, true, false);
    Title->SetColor(RGB(0, 0, 0));
    return true;
}

// The axes are closed while GT and the picture still exist, and the borrowed pointers are cleared
// before their owners go. The host hears of it last, when isOpen is already false, so its handler
// must not draw.
void Graph::Event_Close()
{
    for (Axis* axis : {XB.get(), XT.get(), YL.get(), YR.get()})
        if (axis)
            axis->Close();
    GT = nullptr;
    XC = YC = nullptr;
    XB.reset();
    XT.reset();
    YL.reset();
    YR.reset();
    Title.reset();
    GPict.reset();
    if (m_host)
        m_host->Close(*this);
}

void Graph::Event_Paint(Graphics& g)
{
    const Integer w = areaWidth();
    const Integer h = areaHeight();
    // The inset leaves the border free on both sides: an area 500 wide shows 498 picture columns,
    // starting at ScPixH.
    if (GPict)
        g.DrawPicture(*GPict, pictureInset, pictureInset, w - 2 * pictureInset, h - 2 * pictureInset, ScPixH,
                      ScPixV, w - 2 * pictureInset, h - 2 * pictureInset);
    g.ForeColor = frameColor();
    g.DrawRect(0, 0, w - 1, h - 1);
    if (MDFlag) {
        g.ForeColor = selectionGrey;
        g.DrawRect(MDGX, MDGY, CurrGX - MDGX, CurrGY - MDGY);
    }
}

Color Graph::frameColor() const { return m_view ? m_view->FrameColor() : CBlack; }

void Graph::requestPaint()
{
    if (m_view)
        m_view->RequestPaint();
}

// The fraction is cut off: 1000 logical pixels at scale 1.5 give 666 plot pixels.
Integer Graph::areaWidth() const { return static_cast<Integer>(viewWidth() / m_plotScale); }

Integer Graph::areaHeight() const { return static_cast<Integer>(viewHeight() / m_plotScale); }

double Graph::pictureRatio() const { return (m_view ? m_view->DeviceRatio() : 1) * m_plotScale; }

PixelPainter Graph::painter() const { return m_view ? m_view->Painter() : PixelPainter(); }

void Graph::setPlotScale(double scale)
{
    // NaN would pass through clamp unchanged, so any non-finite scale becomes 1, infinity
    // included.
    scale = std::isfinite(scale) ? std::clamp(scale, 1.0, maxPlotScale) : 1.0;
    if (scale == m_plotScale)
        return;
    m_plotScale = scale;
    // Before opening, the scale is only stored; Event_Open then picks it up.
    if (!isOpen())
        return;
    HandleResize();
    requestPaint();
}

bool Graph::frameFitsAtScale(double scale) const
{
    if (GWidth() <= 0 || GHeight() <= 0)
        return false;
    const auto plotPixels = [scale](Integer logical) {
        return static_cast<Integer>(double(logical) / scale);
    };
    // With view and FWidth 800 and a frame 680 wide, the margins take 120: scale 2 leaves 400 -
    // 120 = 280 and fits, scale 4 leaves 80 and does not.
    return plotPixels(viewWidth()) - (FWidth - GWidth()) >= minFrameSide
           && plotPixels(viewHeight()) - (FHeight - GHeight()) >= minFrameSide;
}
