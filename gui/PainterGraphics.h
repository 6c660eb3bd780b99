#pragma once

#include "graphics/Graphics.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

class QPaintDevice;

// A colour as Qt's 32-bit pixel value; components beyond 0 .. 255 are clamped.
inline QRgb RgbOf(const Color& c)
{
    return qRgb(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
}

// A Graphics that paints with QPainter on any paint device: a widget during its paint event, a
// printer, or (through PictureGraphics) a Picture's image. Shapes are not antialiased; text is,
// for readability.
class PainterGraphics : public Graphics {
public:
    explicit PainterGraphics(QPaintDevice* device);
    ~PainterGraphics() override;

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
    // For a context that must make its device first: it calls begin() once the device exists.
    PainterGraphics();
    void begin(QPaintDevice* device);
    // Begins on device with scale device pixels a unit, the units' origin at (left, top) in
    // device pixels, and lines one unit wide, as a picture's line is one pixel.
    void beginScaled(QPaintDevice* device, double scale, double left = 0, double top = 0);

    QPainter& painter() { return m_painter; }
    QColor penColor() const;
    // The width of lines in the context's units; 0, the default, is one device pixel.
    void setLineWidth(double width) { m_lineWidth = width; }

private:
    QPen linePen() const;
    // The QFont for the current text state, rebuilt only when that state changed.
    const QFont& currentFont();
    // The text as the current font shows it (Greek letters for a "Symbol" run).
    QString shownText(const std::string& text) const;

    QPainter m_painter;
    double m_lineWidth = 0;
    TextState m_fontState;
    QFont m_font;
};
