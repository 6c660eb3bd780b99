/*
 * Paints a graph through the canvas text painter and hands out the pixels in the canvas's byte
 * order. CanvasView::paint does this at the view's size and density into a buffer it keeps;
 * wholePicture does it for the entire graph at ratio 1 into a new one.
 */
#include "web/app/CanvasView.h"

#include "graphics/Picture.h"
#include "plot/Graph.h"
#include "web/app/CanvasText.h"

#include <algorithm>

namespace {

// A picture's 0xffRRGGBB words as the canvas's R, G, B, A bytes in memory (little-endian words).
void toCanvasOrder(const PixelBuffer& from, std::vector<std::uint32_t>& to)
{
    to.resize(std::size_t(from.width()) * std::size_t(from.height()));
    auto out = to.begin();
    for (int y = 0; y < from.height(); ++y)
        out = std::transform(from.row(y), from.row(y) + from.width(), out, [](Pixel p) {
            // Green and alpha stay put while red and blue change places: 0xff112233 becomes
            // 0xff332211, which lies in memory as 11 22 33 ff.
            return (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
        });
}

} // namespace

void CanvasView::setSize(Integer width, Integer height, double ratio)
{
    m_width = width;
    m_height = height;
    m_ratio = ratio;
}

Color CanvasView::FrameColor() const { return RGB(160, 160, 160); }

PixelPainter CanvasView::Painter() const { return PaintCanvasText; }

Integer CanvasView::deviceWidth() const { return DeviceEdge(m_width, m_ratio); }
Integer CanvasView::deviceHeight() const { return DeviceEdge(m_height, m_ratio); }

const std::vector<std::uint32_t>& CanvasView::paint(Graph& graph)
{
    // Cleared before painting, so that a repaint requested during Event_Paint stays pending.
    m_paintPending = false;
    Picture screen(m_width, m_height, m_ratio, PaintCanvasText);
    if (Graphics* g = screen.graphics())
        graph.Event_Paint(*g);
    // The buffer is reused, so pixels from an earlier call are overwritten.
    toCanvasOrder(screen.pixels(), m_screen);
    return m_screen;
}

std::vector<std::uint32_t> wholePicture(Graph& graph)
{
    Picture whole(graph.FWidth, graph.FHeight, 1, PaintCanvasText);
    std::vector<std::uint32_t> bytes;
    // Without a graphics the result stays empty.
    if (Graphics* g = whole.graphics()) {
        graph.DrawWhole(*g);
        toCanvasOrder(whole.pixels(), bytes);
    }
    return bytes;
}
