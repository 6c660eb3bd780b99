#include "gui/PixelPainting.h"

#include "gui/PainterGraphics.h"

namespace {

QImage wrapping(uchar* bits, const PixelBuffer& pixels)
{
    QImage image(bits, pixels.width(), pixels.height(), qsizetype(pixels.bytesPerLine()),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(pixels.ratio());
    return image;
}

// The painter's device is an image over the picture's own pixels, so that both write to them.
class PixelPainterGraphics : public PainterGraphics {
public:
    explicit PixelPainterGraphics(PixelBuffer& pixels)
        : m_image(wrapping(reinterpret_cast<uchar*>(pixels.row(0)), pixels))
    {
        begin(&m_image);
    }
    // The painter ends before the image it paints on goes.
    ~PixelPainterGraphics() override { painter().end(); }
    PixelPainterGraphics(const PixelPainterGraphics&) = delete;
    PixelPainterGraphics& operator=(const PixelPainterGraphics&) = delete;

private:
    QImage m_image;
};

} // namespace

QImage ImageOf(const Picture& picture)
{
    const PixelBuffer& pixels = picture.pixels();
    if (pixels.isEmpty())
        return {};
    QImage image(reinterpret_cast<const uchar*>(pixels.row(0)), pixels.width(), pixels.height(),
                 qsizetype(pixels.bytesPerLine()), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixels.ratio());
    return image;
}

std::unique_ptr<Graphics> PaintPixels(PixelBuffer& pixels)
{
    return std::make_unique<PixelPainterGraphics>(pixels);
}
