/*
 * Holds an image in device pixels and the drawing context that writes into it, addressed in
 * logical pixels. The constructor sets m_graphics last, so a null context marks every refused
 * size, ratio or allocation. Regions are copied and put back through the context's own edge
 * rounding, which makes both directions agree.
 */
#include "gui/Picture.h"

#include "gui/ScaledPictureGraphics.h"

#include <algorithm>
#include <cmath>

namespace {
// Larger pictures than this are refused rather than attempted: QImage's own limit is near here,
// and a failed allocation must show as an invalid picture, not as a crash.
constexpr Integer maxSide = 32767;

bool usableRatio(double ratio) { return std::isfinite(ratio) && ratio >= 1 && ratio <= 8; }
} // namespace

Integer DeviceEdge(Integer v, double ratio)
{
    if (ratio == 1)
        return v;
    // The clamp keeps the conversion to double exact. At ratio 1.25, edges 0, 1, 2, 3 fall on 0,
    // 1, 3, 4, so logical pixel 1 is two device pixels wide.
    constexpr Integer far = Integer(1) << 52;
    return std::llround(static_cast<double>(std::clamp(v, -far, far)) * ratio);
}

Picture::Picture(Integer width, Integer height, double ratio)
{
    if (width < 1 || height < 1 || !usableRatio(ratio))
        return;
    const double deviceWidth = std::ceil(static_cast<double>(width) * ratio);
    const double deviceHeight = std::ceil(static_cast<double>(height) * ratio);
    if (deviceWidth > maxSide || deviceHeight > maxSide)
        return;
    m_image = QImage(static_cast<int>(deviceWidth), static_cast<int>(deviceHeight), QImage::Format_RGB32);
    if (m_image.isNull())
        return;
    // Must precede the context, which reads the ratio once when it is constructed.
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::white);
    m_width = width;
    m_height = height;
    if (ratio == 1)
        m_graphics = std::make_unique<PictureGraphics>(m_image);
    else
        m_graphics = std::make_unique<ScaledPictureGraphics>(m_image);
}

// m_graphics is declared after m_image and so destroyed first, ending its painter while the image
// still exists.
Picture::~Picture() = default;

bool Picture::isValid() const { return m_graphics != nullptr; }
Graphics* Picture::graphics() { return m_graphics.get(); }

QRect Picture::deviceRect(Integer x, Integer y, Integer w, Integer h) const
{
    return m_graphics ? m_graphics->deviceRect(x, y, w, h) : QRect();
}

QImage Picture::region(Integer x, Integer y, Integer w, Integer h) const
{
    // The empty case needs its own answer: QImage::copy takes a null rectangle to mean the whole
    // image.
    const QRect rect = deviceRect(x, y, w, h);
    return rect.isEmpty() ? QImage() : m_image.copy(rect);
}

void Picture::putRegion(const QImage& region, Integer x, Integer y)
{
    if (!m_graphics || region.isNull())
        return;
    m_graphics->putPixels(region, m_graphics->deviceCorner(x, y));
}
