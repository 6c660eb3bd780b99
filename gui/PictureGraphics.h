#pragma once

#include "graphics/PixelCoverage.h"
#include "gui/PainterGraphics.h"

#include <QImage>
#include <QRect>
#include <type_traits>

// The side of the plot's dot, FillOval(px - 2, py - 2, 5, 5).
constexpr Integer DotSide = 5;

// The drawing context of a Picture. Every shape covers exactly the pixels that Graphics.h defines:
// they are computed here (PixelCoverage) and written straight into the image, which is also what
// makes the plot's million 5 x 5 dots per redraw cheap. Picture copies and text go through
// QPainter, into the same pixels.
//
// Coordinates are logical pixels; the image's device pixel ratio says how many device pixels each
// one has. This class draws at ratio 1, where the two are the same; ScaledPictureGraphics draws at
// any other.
class PictureGraphics : public PainterGraphics {
public:
    // image must be a Format_RGB32 image that outlives this context.
    explicit PictureGraphics(QImage& image);

    // The device pixel where logical pixel edge v lies (DeviceEdge at this picture's ratio).
    Integer edge(Integer v) const;
    // The device pixel of logical pixel (x, y)'s top left corner, held within the picture.
    QPoint deviceCorner(Integer x, Integer y) const;
    // The device pixels of the logical rectangle x .. x + w - 1, y .. y + h - 1 (w, h >= 0) that
    // lie in the picture; empty when none does.
    QRect deviceRect(Integer x, Integer y, Integer w, Integer h) const;
    // Writes the pixels of image with their top left at device pixel at; what lies beyond the
    // picture is left out.
    void putPixels(const QImage& image, QPoint at);

    void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
    void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
    void FillRect(Integer x, Integer y, Integer w, Integer h) override;
    void DrawOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillPolygon(const std::vector<Integer>& xy) override;

protected:
    double ratio() const { return m_ratio; }
    // The picture's size in device pixels.
    int deviceWidth() const { return m_width; }
    int deviceHeight() const { return m_height; }
    // Any other filled oval; apart, so that the dot's way in is short (no registers to save).
    [[gnu::noinline]] void fillOtherOval(Integer x, Integer y, Integer w, Integer h);

    // Paints the part of span that lies in picture row y, which must be a row of the picture.
    void fillSpan(int y, const Span& span, QRgb color);
    // Paints, in the current colour, what spansAt(row) gives (one Span or a list of them) for
    // every picture row from top to bottom; rows beyond the picture are skipped.
    template <typename SpansAt>
    void paintRows(Integer top, Integer bottom, SpansAt spansAt)
    {
        const QRgb color = pixelColor();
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
        const QRgb color = pixelColor();
        const qsizetype stride = m_bytesPerLine / qsizetype(sizeof(QRgb));
        QRgb* top = pixelRow(static_cast<int>(y)) + x;
        QRgb* bottom = top + 4 * stride;
        top[1] = top[2] = top[3] = color;
        bottom[1] = bottom[2] = bottom[3] = color;
        for (QRgb* row = top + stride; row != bottom; row += stride)
            row[0] = row[1] = row[2] = row[3] = row[4] = color;
        return true;
    }

private:
    // Other small ovals wholly inside the picture, straight from the table. False, and nothing
    // drawn, for any other oval.
    bool fillSmallOvalInside(Integer x, Integer y, Integer w, Integer h);
    QRgb pixelColor() const { return RgbOf(ForeColor); }
    // A line between two pixels of the picture, pixel by pixel along it.
    void walkInside(const LineEnds& line);
    // Whether (x, y) is a pixel of the picture.
    bool holds(Integer x, Integer y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    QRgb* pixelRow(int y) { return reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine); }
    // The rows first .. last of the picture, where last < first when none is.
    int firstRow(Integer top) const;
    int lastRow(Integer bottom) const;

    // The pixels QPainter paints into: taken once the painter is active, so that both write to
    // the same buffer.
    uchar* m_bits;
    qsizetype m_bytesPerLine;
    int m_width;
    int m_height;
    double m_ratio;
};
