#include "gui/Picture.h"

#include "gui/PictureGraphics.h"

#include <algorithm>

namespace {
// Larger pictures than this are refused rather than attempted: QImage's own limit is near here,
// and a failed allocation must show as an invalid picture, not as a crash.
constexpr Integer maxSide = 32767;

int side(Integer v) { return static_cast<int>(std::clamp<Integer>(v, 0, maxSide)); }
} // namespace

Picture::Picture(Integer width, Integer height)
{
    if (width < 1 || height < 1 || width > maxSide || height > maxSide)
        return;
    m_image = QImage(side(width), side(height), QImage::Format_RGB32);
    if (m_image.isNull())
        return;
    m_image.fill(Qt::white);
    m_graphics = std::make_unique<PictureGraphics>(m_image);
}

Picture::~Picture() = default;

bool Picture::isValid() const { return m_graphics != nullptr; }
Integer Picture::Width() const { return m_image.width(); }
Integer Picture::Height() const { return m_image.height(); }
Graphics* Picture::graphics() { return m_graphics.get(); }
