#pragma once

#include "graphics/Types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// One pixel of a picture: 0xffRRGGBB in a 32-bit word, the layout of a Format_RGB32 QImage, which
// can therefore show a picture's pixels without copying them.
using Pixel = std::uint32_t;

// A colour as a pixel; components beyond 0 .. 255 are clamped.
constexpr Pixel PixelOf(const Color& c)
{
    const auto channel = [](int v) { return Pixel(std::clamp(v, 0, 255)); };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// The pixels of a picture, row after row from the top, each row from the left; width x height
// device pixels, ratio of them to a logical pixel.
class PixelBuffer {
public:
    PixelBuffer() = default;
    // Filled with fill. Throws std::bad_alloc when there is no memory for them.
    PixelBuffer(int width, int height, double ratio, Pixel fill)
        : m_width(width),
          m_height(height),
          m_ratio(ratio),
          m_pixels(std::size_t(width) * std::size_t(height), fill)
    {
    }

    bool isEmpty() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    double ratio() const { return m_ratio; }
    std::size_t bytesPerLine() const { return std::size_t(m_width) * sizeof(Pixel); }
    Pixel* row(int y) { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    const Pixel* row(int y) const { return m_pixels.data() + std::size_t(y) * std::size_t(m_width); }
    // The device pixels x .. x + w - 1, y .. y + h - 1, all of which must lie in the buffer.
    PixelBuffer copy(const IRect& area) const
    {
        PixelBuffer part(int(area.width), int(area.height), m_ratio, 0);
        for (int y = 0; y < part.height(); ++y)
            std::copy_n(row(int(area.top) + y) + area.left, part.width(), part.row(y));
        return part;
    }

    friend bool operator==(const PixelBuffer& a, const PixelBuffer& b)
    {
        return a.m_width == b.m_width && a.m_height == b.m_height && a.m_pixels == b.m_pixels;
    }

private:
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1;
    std::vector<Pixel> m_pixels;
};
