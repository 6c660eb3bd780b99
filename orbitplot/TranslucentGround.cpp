/*
 * Paints a faded ground under a box that is redrawn over a changing picture. lay works out the
 * picture without the box, fades a copy and puts it down; the contents are drawn next, and then
 * drawn copies the result, which lets the next lay tell new pixels from the box's own.
 */
#include "orbitplot/TranslucentGround.h"

#include "graphics/Graphics.h"
#include "graphics/PictureGraphics.h"
#include "plot/Graph.h"

PictureGraphics* TranslucentGround::pixelsOf(const Graph& graph)
{
    return dynamic_cast<PictureGraphics*>(graph.GT);
}

Pixel TranslucentGround::faded(Pixel pixel)
{
    // A channel of 0 becomes 765 / 4 = 191 and 255 stays 255, so a faded channel lies between 191
    // and 255.
    const auto mixed = [pixel](int shift) { return ((3 * 255 + ((pixel >> shift) & 0xffu)) / 4) << shift; };
    return 0xff000000u | mixed(16) | mixed(8) | mixed(0);
}

void TranslucentGround::forget()
{
    m_under = PixelBuffer();
    m_over = PixelBuffer();
    m_box = {};
}

void TranslucentGround::lay(Graph& graph, const IRect& box)
{
    if (!graph.GT)
        return;
    PictureGraphics* pixels = pixelsOf(graph);
    if (!pixels) {
        const ContextRestorer white(*graph.GT, RGB(255, 255, 255));
        graph.GT->FillRect(box.left, box.top, box.width, box.height);
        forget();
        return;
    }
    const auto region = [pixels](const IRect& r) {
        return pixels->copyPixels(r.left, r.top, r.width, r.height);
    };
    const auto put = [pixels](const PixelBuffer& part, const IRect& r) {
        pixels->putPixels(part, pixels->deviceCorner(r.left, r.top));
    };
    // What was drawn into the box since it was last drawn belongs under it.
    const auto takeInNew = [&] {
        const PixelBuffer now = region(m_box);
        // Pixels are compared one to one, so a copy of another size makes lay start afresh from
        // the picture as it stands.
        if (m_under.isEmpty() || now.width() != m_over.width() || now.height() != m_over.height())
            return false;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.row(y)[x] != m_over.row(y)[x])
                    m_under.row(y)[x] = now.row(y)[x];
        return true;
    };
    const bool same = box.left == m_box.left && box.top == m_box.top && box.width == m_box.width
                      && box.height == m_box.height;
    // This must run before m_box changes, as it reads the picture at the old box's place.
    const bool kept = takeInNew();
    if (!same || !kept) {
        // A box grown wider: the old one comes off first, so that its text leaves no trace.
        if (kept)
            put(m_under, m_box);
        m_under = region(box);
    }
    m_box = box;
    // Fading works on a copy: m_under stays unfaded, or each redraw would lighten it again.
    PixelBuffer ground = m_under;
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            ground.row(y)[x] = faded(ground.row(y)[x]);
    put(ground, box);
}

void TranslucentGround::drawn(const Graph& graph)
{
    if (PictureGraphics* pixels = pixelsOf(graph); pixels && !m_under.isEmpty())
        m_over = pixels->copyPixels(m_box.left, m_box.top, m_box.width, m_box.height);
}
