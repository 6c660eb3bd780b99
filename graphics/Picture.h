#pragma once

#include "graphics/PixelBuffer.h"
#include "graphics/Types.h"

#include <functional>
#include <memory>

class Graphics;
class PictureGraphics;

// Where logical pixel edge v lies on a device whose pixels are ratio to a logical one:
// round(v * ratio), so that neighbouring logical rectangles meet without gap or overlap at any
// ratio. Edges beyond +-2^52, far outside any picture, come out only near that.
Integer DeviceEdge(Integer v, double ratio);

// What a picture's own rasteriser leaves to the platform, its text and copies of other pictures:
// a context that draws them onto the same pixels (QPainter on the desktop). A picture made with
// none draws no text and measures every text as empty.
using PixelPainter = std::function<std::unique_ptr<Graphics>(PixelBuffer& pixels)>;

// An off-screen picture with its own drawing context, white when made.
//
// Its size and every coordinate drawn into it are logical pixels, the window's; the pixels behind
// it are ratio device pixels for each of them (a HiDPI screen's 2, a projector's 1.25), so that
// what is drawn is as sharp as the screen can show. At ratio 1 the two are the same.
class Picture {
public:
    Picture(Integer width, Integer height, double ratio = 1, const PixelPainter& painter = {});
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // False when there was no memory for the pixels, or the size or ratio is unusable.
    bool isValid() const;
    Integer Width() const { return m_width; }
    Integer Height() const { return m_height; }
    double ratio() const { return m_pixels.ratio(); }

    // The picture's drawing context; lives as long as the picture. Null for an invalid picture.
    Graphics* graphics();
    // The device pixels.
    const PixelBuffer& pixels() const { return m_pixels; }

    // The device pixels of the logical rectangle x .. x + w - 1, y .. y + h - 1 (w, h >= 0) that
    // lie in the picture; empty when none does.
    IRect deviceRect(Integer x, Integer y, Integer w, Integer h) const;
    // The device pixels under the logical rectangle, and putting such a copy back at (x, y):
    // the same rectangle in both directions, so that a copy taken and put back leaves the
    // picture exactly as it was at any ratio.
    PixelBuffer region(Integer x, Integer y, Integer w, Integer h) const;
    void putRegion(const PixelBuffer& region, Integer x, Integer y);

private:
    PixelBuffer m_pixels;
    Integer m_width = 0;
    Integer m_height = 0;
    std::unique_ptr<PictureGraphics> m_graphics;
};
