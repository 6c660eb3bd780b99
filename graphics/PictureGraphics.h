#pragma once

#include "graphics/Graphics.h"
#include "graphics/PixelBuffer.h"
#include "graphics/PixelCoverage.h"

#include <cstddef>
#include <memory>
#include <type_traits>

// The side of the plot's dot, FillOval(px - 2, py - 2, 5, 5).
constexpr Integer DotSide = 5;

// The drawing context of a Picture. Every shape covers exactly the pixels that Graphics.h defines:
// they are computed here (PixelCoverage) and written straight into the pixels, which is also what
// makes the plot's million 5 x 5 dots per redraw cheap. Picture copies and text go through the
// platform's painter (PixelPainter), into the same pixels, in this context's colour and text state.
//
// Coordinates are logical pixels; the pixels' ratio says how many device pixels each one has.
// This class draws at ratio 1, where the two are the same; ScaledPictureGraphics draws at any
// other.
class PictureGraphics : public Graphics {
public:
    // A device pixel's column and row.
    struct DevicePixel {
        int x = 0;
        int y = 0;
    };

    // pixels must outlive this context; painter, if any, draws onto them.
    PictureGraphics(PixelBuffer& pixels, std::unique_ptr<Graphics> painter);
    ~PictureGraphics() override;

    // The device pixel where logical pixel edge v lies (DeviceEdge at this picture's ratio).
    Integer edge(Integer v) const;
    // The device pixel of logical pixel (x, y)'s top left corner, held within the picture.
    DevicePixel deviceCorner(Integer x, Integer y) const;
    // The device pixels of the logical rectangle x .. x + w - 1, y .. y + h - 1 (w, h >= 0) that
    // lie in the picture; empty when none does.
    IRect deviceRect(Integer x, Integer y, Integer w, Integer h) const;
    // Writes the pixels of part with their top left at device pixel at; what lies beyond the
    // picture is left out.
    void putPixels(const PixelBuffer& part, DevicePixel at);
    // A copy of the device pixels under the logical rectangle (deviceRect), which putPixels at
    // deviceCorner(x, y) puts back; empty when none lies in the picture.
    PixelBuffer copyPixels(Integer x, Integer y, Integer w, Integer h) const;

    void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
    void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
    void FillRect(Integer x, Integer y, Integer w, Integer h) override;
    void DrawOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillOval(Integer x, Integer y, Integer w, Integer h) override;
    void DrawPolygon(const std::vector<Integer>& xy) override;
    void FillPolygon(const std::vector<Integer>& xy) override;
    void DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh, Integer sx,
                     Integer sy, Integer sw, Integer sh) override;
    void DrawString(const std::string& text, Integer x, Integer baseline) override;
    double StringWidth(const std::string& text) override;
    double TextHeight() override;

protected:
    double ratio() const { return m_ratio; }
    // The picture's size in device pixels.
    int deviceWidth() const { return m_width; }
    int deviceHeight() const { return m_height; }
    // Any other filled oval; apart, so that the dot's way in is short (no registers to save).
    [[gnu::noinline]] void fillOtherOval(Integer x, Integer y, Integer w, Integer h);

    // Paints the part of span that lies in picture row y, which must be a row of the picture.
    void fillSpan(int y, const Span& span, Pixel color);
    // Paints, in the current colour, what spansAt(row) gives (one Span or a list of them) for
    // every picture row from top to bottom; rows beyond the picture are skipped.
    template <typename SpansAt>
    void paintRows(Integer top, Integer bottom, SpansAt spansAt)
    {
        const Pixel color = pixelColor();
        const int last = lastRow(bottom);
        for (int row = firstRow(top); row <= last; ++row) {
            const auto spans = spansAt(row);
            if constexpr (std::is_same_v<decltype(spans), const Span>)
                fillSpan(row, spans, color);
            else
                for (const Span& span : spans)
                    fillSpan(row, span, color);
        }
    }
    // The plot's dot, FillOval(px - 2, py - 2, 5, 5), wholly inside the picture: rows of 3, 5, 5,
    // 5 and 3 pixels written at once, as a full redraw stamps one for every point of the
    // trajectory. False, and nothing drawn, for a dot that the picture's edges cut.
    bool stampDotInside(Integer x, Integer y)
    {
        if (x < 0 || y < 0 || x > m_width - DotSide || y > m_height - DotSide)
            return false;
        const Pixel color = pixelColor();
        const std::ptrdiff_t stride = m_width;
        Pixel* top = pixelRow(static_cast<int>(y)) + x;
        Pixel* bottom = top + 4 * stride;
        top[1] = top[2] = top[3] = color;
        bottom[1] = bottom[2] = bottom[3] = color;
        for (Pixel* row = top + stride; row != bottom; row += stride)
            row[0] = row[1] = row[2] = row[3] = row[4] = color;
        return true;
    }

private:
    // Other small ovals wholly inside the picture, straight from the table. False, and nothing
    // drawn, for any other oval.
    bool fillSmallOvalInside(Integer x, Integer y, Integer w, Integer h);
    Pixel pixelColor() const { return PixelOf(ForeColor); }
    // The platform's painter in this context's colour and text state; null without one.
    Graphics* painter();
    // A line between two pixels of the picture, pixel by pixel along it.
    void walkInside(const LineEnds& line);
    // Whether (x, y) is a pixel of the picture.
    bool holds(Integer x, Integer y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    Pixel* pixelRow(int y) { return m_bits + std::ptrdiff_t(y) * m_width; }
    // The rows first .. last of the picture, where last < first when none is.
    int firstRow(Integer top) const;
    int lastRow(Integer bottom) const;

    // The first pixel, taken once: the full redraw's million dots each find their row from it.
    Pixel* m_bits;
    std::unique_ptr<Graphics> m_painter;
    int m_width;
    int m_height;
    double m_ratio;
};
