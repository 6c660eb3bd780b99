#pragma once

#include "gui/Types.h"

#include <QImage>
#include <memory>

class Graphics;
class PictureGraphics;

// An off-screen picture with its own drawing context, white when made.
class Picture {
public:
    Picture(Integer width, Integer height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // False when the framework could not allocate the pixels.
    bool isValid() const;
    Integer Width() const;
    Integer Height() const;

    // The picture's drawing context; lives as long as the picture. Null for an invalid picture.
    Graphics* graphics();
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    std::unique_ptr<PictureGraphics> m_graphics;
};
