#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture of one bit a pixel, all clear when made. Each row starts on a 32-bit boundary and
// holds its pixels from the left in the bits of each byte from the least significant up, the
// layout of a Format_MonoLSB QImage, which can therefore show it without copying.
class Mask {
public:
    Mask(int width, int height)
        : m_width(width),
          m_height(height),
          m_bytesPerLine((std::size_t(width) + 31) / 32 * 4),
          m_bits(m_bytesPerLine * std::size_t(height))
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    std::size_t bytesPerLine() const { return m_bytesPerLine; }
    std::uint8_t* row(int y) { return m_bits.data() + std::size_t(y) * m_bytesPerLine; }
    const std::uint8_t* row(int y) const { return m_bits.data() + std::size_t(y) * m_bytesPerLine; }

private:
    int m_width;
    int m_height;
    std::size_t m_bytesPerLine;
    std::vector<std::uint8_t> m_bits;
};
