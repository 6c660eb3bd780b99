#pragma once

#include "graphics/Types.h"

#include <string>
#include <vector>

class Picture;
class VectorGraphics;

// The drawing context through which the plot, its axes and its labels draw. A Picture's own
// context writes the shapes' pixels itself and leaves its text to the platform; the desktop's
// paints with QPainter into a widget during a paint, a printer or a vector file; tests use a
// recording one. Texts are UTF-8. The state (colour, font, size, bold, italic) is plain data that every drawing
// call reads when it runs, so saving and restoring it is a matter of copying five fields.
//
// Coordinates are whole pixels, origin top left, y downwards; an integer coordinate names a pixel
// and lies on its centre. Any Integer is accepted: what falls outside the picture is not drawn.
// Pixel coverage on a Picture (no antialiasing anywhere):
// - DrawLine(x1, y1, x2, y2): a one-pixel line that includes both end points.
// - DrawRect(x, y, w, h): the one-pixel outline through columns x and x + w and rows y and y + h,
//   so it covers (w + 1) x (h + 1) pixels. A negative w or h extends the rectangle left or up.
// - FillRect(x, y, w, h): columns x .. x + w - 1 and rows y .. y + h - 1 (w x h pixels); a
//   negative w or h extends left or up (columns x + w .. x - 1). Nothing for a zero size.
// - FillOval(x, y, w, h): the pixels of FillRect's box whose centres lie inside or on the ellipse
//   inscribed in that box (the box reaches half a pixel beyond its outer centres). The set is
//   symmetric about the box's centre, so the 5 x 5 dot FillOval(px - 2, py - 2, 5, 5) is centred
//   on pixel (px, py), with rows of 3, 5, 5, 5 and 3 pixels.
// - DrawOval(x, y, w, h): the pixels of FillOval's set that have a horizontal or vertical
//   neighbour outside the set (its one-pixel rim).
// - FillPolygon(xy): the pixels whose centres lie inside (even-odd rule) or on the boundary of the
//   polygon through the given pixels; DrawPolygon(xy): DrawLine between consecutive points and
//   back to the first.
// - DrawPicture(p, dx, dy, dw, dh, sx, sy, sw, sh): the source rectangle of p scaled onto the
//   destination rectangle (nearest pixel); both are w x h pixels like FillRect.
// - DrawString(text, x, baseline): the text (UTF-8) with its left end at x, its baseline on row
//   baseline; text is antialiased, for readability.
// Far coordinates stay safe: lines and polygons reaching beyond +-2^22 are first cut to that
// square, and ovals with sides beyond 2^15 are computed in floating point; each may then differ by
// a pixel (PixelCoverage.h). Widgets and printers paint the same shapes with QPainter, whose
// choice of pixels may differ at the edges.
class Graphics {
public:
    virtual ~Graphics() = default;

    Color ForeColor{0, 0, 0};
    std::string TextFont = "System";
    double TextSize = 12; // pixels: a 10-point text is 10 pixels high
    bool Bold = false;
    bool Italic = false;

    virtual void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) = 0;
    virtual void DrawRect(Integer x, Integer y, Integer w, Integer h) = 0;
    virtual void FillRect(Integer x, Integer y, Integer w, Integer h) = 0;
    virtual void DrawOval(Integer x, Integer y, Integer w, Integer h) = 0;
    virtual void FillOval(Integer x, Integer y, Integer w, Integer h) = 0;
    // xy holds the points as x1, y1, x2, y2, ...
    virtual void DrawPolygon(const std::vector<Integer>& xy) = 0;
    virtual void FillPolygon(const std::vector<Integer>& xy) = 0;
    virtual void DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh,
                             Integer sx, Integer sy, Integer sw, Integer sh) = 0;
    virtual void DrawString(const std::string& text, Integer x, Integer baseline) = 0;
    virtual double StringWidth(const std::string& text) = 0;
    virtual double TextHeight() = 0;

    // The same context's drawing at exact positions, when it writes a vector file; none when
    // it paints pixels, whose rules round every shape.
    virtual VectorGraphics* vector() { return nullptr; }
};

// The five text-state fields of a context, saved and put back as one value.
struct TextState {
    std::string font;
    double size = 0;
    bool bold = false;
    bool italic = false;

    static TextState of(const Graphics& g) { return {g.TextFont, g.TextSize, g.Bold, g.Italic}; }
    void applyTo(Graphics& g) const
    {
        g.TextFont = font;
        g.TextSize = size;
        g.Bold = bold;
        g.Italic = italic;
    }
    friend bool operator==(const TextState&, const TextState&) = default;
};

// Puts back a context's text state and colour when a drawing operation ends, however it ends:
// the plot shares one context among everything it draws.
class ContextRestorer {
public:
    explicit ContextRestorer(Graphics& gt) : m_gt(gt), m_text(TextState::of(gt)), m_color(gt.ForeColor) {}
    // Draws in c until it ends.
    ContextRestorer(Graphics& gt, Color c) : ContextRestorer(gt) { gt.ForeColor = c; }
    ~ContextRestorer()
    {
        m_text.applyTo(m_gt);
        m_gt.ForeColor = m_color;
    }
    ContextRestorer(const ContextRestorer&) = delete;
    ContextRestorer& operator=(const ContextRestorer&) = delete;

private:
    Graphics& m_gt;
    TextState m_text;
    Color m_color;
};
