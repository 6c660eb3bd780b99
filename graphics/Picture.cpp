/*
 * Pairs an off-screen pixel buffer with the one context that draws into it, and copies regions out
 * and back. The constructor makes the pixels first, then the painter and the context that write to
 * them. Stopping early leaves the context null, and that null is what marks the picture invalid.
 */
#include "graphics/Picture.h"

#include "graphics/ScaledPictureGraphics.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// Larger pictures than this are refused rather than attempted: an allocation that fails must
// show as an invalid picture, not as a crash.
constexpr Integer maxSide = 32767;

bool usableRatio(double ratio) { return std::isfinite(ratio) && ratio >= 1 && ratio <= 8; }
} // namespace

Integer DeviceEdge(Integer v, double ratio)
{
    if (ratio == 1)
        return v;
    constexpr Integer far = Integer(1) << 52;
    // At ratio 1.25, edges 1, 2 and 3 land on 1, 3 and 4, as 2.5 rounds away from zero.
    return std::llround(static_cast<double>(std::clamp(v, -far, far)) * ratio);
}

Picture::Picture(Integer width, Integer height, double ratio, const PixelPainter& painter)
{
    if (width < 1 || height < 1 || !usableRatio(ratio))
        return;
    // Rounded up, so 101 logical pixels at 1.25 get 127 device pixels; kept as doubles until the
    // limit is checked, since a huge size would not fit an int.
    const double deviceWidth = std::ceil(static_cast<double>(width) * ratio);
    const double deviceHeight = std::ceil(static_cast<double>(height) * ratio);
    if (deviceWidth > maxSide || deviceHeight > maxSide)
        return;
    try {
        m_pixels = PixelBuffer(static_cast<int>(deviceWidth), static_cast<int>(deviceHeight), ratio,
                               PixelOf(RGB(255, 255, 255)));
    } catch (const std::bad_alloc&) {
        return;
    }
    m_width = width;
    m_height = height;
    std::unique_ptr<Graphics> platform = painter ? painter(m_pixels) : nullptr;
    if (ratio == 1)
        m_graphics = std::make_unique<PictureGraphics>(m_pixels, std::move(platform));
    else
        m_graphics = std::make_unique<ScaledPictureGraphics>(m_pixels, std::move(platform));
}

Picture::~Picture() = default;

bool Picture::isValid() const { return m_graphics != nullptr; }
Graphics* Picture::graphics() { return m_graphics.get(); }

IRect Picture::deviceRect(Integer x, Integer y, Integer w, Integer h) const
{
    return m_graphics ? m_graphics->deviceRect(x, y, w, h) : IRect{};
}

PixelBuffer Picture::region(Integer x, Integer y, Integer w, Integer h) const
{
    const IRect rect = deviceRect(x, y, w, h);
    return rect.isEmpty() ? PixelBuffer() : m_pixels.copy(rect);
}

void Picture::putRegion(const PixelBuffer& region, Integer x, Integer y)
{
    if (!m_graphics || region.isEmpty())
        return;
    // The corner is held within the picture just as region's was, so a copy cut at the left edge
    // goes back to column 0.
    m_graphics->putPixels(region, m_graphics->deviceCorner(x, y));
}
