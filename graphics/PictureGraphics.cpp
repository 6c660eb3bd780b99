/*
 * Draws shapes by working out, row by row, which columns they cover and writing the colour
 * straight into the picture's pixels. The general path cuts rows with firstRow and lastRow and
 * columns with fillSpan; lines, dots and small ovals wholly inside the picture skip that and write
 * directly. Text and picture copies are handed to the platform's painter, which first receives the
 * current colour and text state.
 */
#include "graphics/PictureGraphics.h"

#include "graphics/Picture.h"

#include <algorithm>

PictureGraphics::PictureGraphics(PixelBuffer& pixels, std::unique_ptr<Graphics> painter)
    : m_bits(pixels.row(0)),
      m_painter(std::move(painter)),
      m_width(pixels.width()),
      m_height(pixels.height()),
      m_ratio(pixels.ratio())
{
}

PictureGraphics::~PictureGraphics() = default;

Integer PictureGraphics::edge(Integer v) const
{
    if (m_ratio == 1)
        return v;
    constexpr Integer far = Integer(1) << 52;
    return DeviceEdge(std::clamp(v, -far, far), m_ratio);
}

PictureGraphics::DevicePixel PictureGraphics::deviceCorner(Integer x, Integer y) const
{
    // The upper bound is m_width, not m_width - 1, because this is an edge: a rectangle reaching
    // the right side must end there.
    return {static_cast<int>(std::clamp<Integer>(edge(x), 0, m_width)),
            static_cast<int>(std::clamp<Integer>(edge(y), 0, m_height))};
}

PixelBuffer PictureGraphics::copyPixels(Integer x, Integer y, Integer w, Integer h) const
{
    const IRect area = deviceRect(x, y, w, h);
    if (area.isEmpty())
        return {};
    PixelBuffer part(int(area.width), int(area.height), m_ratio, 0);
    for (int row = 0; row < part.height(); ++row)
        std::copy_n(m_bits + (area.top + row) * m_width + area.left, part.width(), part.row(row));
    return part;
}

IRect PictureGraphics::deviceRect(Integer x, Integer y, Integer w, Integer h) const
{
    const DevicePixel from = deviceCorner(x, y);
    const DevicePixel to = deviceCorner(x + w, y + h);
    // The size comes from the two rounded corners, not from w * ratio: at 1.25, x = 1 and w = 2
    // give edges 1 and 4, so 3 columns. A rectangle wholly to one side has both corners held to
    // the same edge, hence no width or height.
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void PictureGraphics::putPixels(const PixelBuffer& part, DevicePixel at)
{
    // With at.x = -2 and a part 5 wide, columns 0 to 2 are written from the part's columns 2 to 4.
    const int left = std::max(at.x, 0);
    const int right = std::min(at.x + part.width(), m_width);
    for (int y = std::max(at.y, 0); y < std::min(at.y + part.height(), m_height); ++y)
        if (left < right)
            std::copy_n(part.row(y - at.y) + (left - at.x), right - left, pixelRow(y) + left);
}

Graphics* PictureGraphics::painter()
{
    if (!m_painter)
        return nullptr;
    // Copied on every call, as this context's state may have changed since the last; measuring
    // text needs it as much as drawing.
    m_painter->ForeColor = ForeColor;
    TextState::of(*this).applyTo(*m_painter);
    return m_painter.get();
}

void PictureGraphics::DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh,
                                  Integer sx, Integer sy, Integer sw, Integer sh)
{
    if (Graphics* p = painter())
        p->DrawPicture(picture, dx, dy, dw, dh, sx, sy, sw, sh);
}

void PictureGraphics::DrawString(const std::string& text, Integer x, Integer baseline)
{
    if (Graphics* p = painter())
        p->DrawString(text, x, baseline);
}

double PictureGraphics::StringWidth(const std::string& text)
{
    Graphics* p = painter();
    return p ? p->StringWidth(text) : 0;
}

double PictureGraphics::TextHeight()
{
    Graphics* p = painter();
    return p ? p->TextHeight() : 0;
}

void PictureGraphics::DrawPolygon(const std::vector<Integer>& xy)
{
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        // The last vertex joins back to the first; a single vertex gives a line from that point to
        // itself.
        const std::size_t j = (i + 1) % n;
        DrawLine(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]);
    }
}

int PictureGraphics::firstRow(Integer top) const
{
    return static_cast<int>(std::clamp<Integer>(top, 0, m_height));
}

int PictureGraphics::lastRow(Integer bottom) const
{
    // The limits differ from firstRow's so that a shape wholly above gives rows 0 .. -1 and one
    // wholly below gives m_height .. m_height - 1: the loop runs for neither.
    return static_cast<int>(std::clamp<Integer>(bottom, -1, m_height - 1));
}

void PictureGraphics::fillSpan(int y, const Span& span, Pixel color)
{
    // Spans include both ends; an empty one, with left beyond right, stays empty after this cut.
    const Integer left = std::max<Integer>(span.left, 0);
    const Integer right = std::min<Integer>(span.right, m_width - 1);
    if (left > right)
        return;
    Pixel* row = pixelRow(y);
    std::fill(row + static_cast<int>(left), row + static_cast<int>(right) + 1, color);
}

bool PictureGraphics::fillSmallOvalInside(Integer x, Integer y, Integer w, Integer h)
{
    constexpr Integer side = OvalCoverage::tableSide;
    // The sizes are checked first, so m_width - w cannot overflow, whereas x + w could for a huge
    // x.
    if (w < 1 || w > side || h < 1 || h > side || x < 0 || y < 0 || x > m_width - w || y > m_height - h)
        return false;
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    const unsigned char* insets = OvalCoverage::tableInsets(width, height);
    const Pixel color = pixelColor();
    for (int row = 0; row < height; ++row) {
        Pixel* pixels = pixelRow(static_cast<int>(y) + row) + x;
        // The same inset applies at both ends: 1 in a row 5 wide leaves columns 1 to 3.
        std::fill(pixels + insets[row], pixels + width - insets[row], color);
    }
    return true;
}

void PictureGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2)
{
    // A line between two pixels of the picture has nothing to cut: it is walked pixel by pixel
    // straight into the image. Connect Dots draws one for every point of the trajectory.
    if (holds(x1, y1) && holds(x2, y2)) {
        walkInside({x1, y1, x2, y2});
        return;
    }
    // Far ends are cut to the clip square before LineCoverage multiplies coordinate differences;
    // no result means the line misses the square.
    const std::optional<LineEnds> ends = LineWithinLimit({x1, y1, x2, y2});
    if (!ends)
        return;
    const LineCoverage line(*ends);
    paintRows(line.top(), line.bottom(), [&](int row) { return line.row(row); });
}

void PictureGraphics::walkInside(const LineEnds& line)
{
    LineWalk walk(line);
    const std::ptrdiff_t stride = m_width;
    const std::ptrdiff_t along = walk.acrossFirst() ? 1 : stride;
    // Both steps are pointer offsets. In a picture 100 wide, a line that advances by columns and
    // climbs has along = 1 and across = -100, so a turning step adds -99. The mask from turns()
    // must be all ones or zero, which adds the sideways offset or nothing without a branch.
    const std::ptrdiff_t across = walk.acrossStep() * (walk.acrossFirst() ? stride : 1);
    const Pixel color = pixelColor();
    Pixel* pixel = pixelRow(static_cast<int>(walk.startY())) + walk.startX();
    *pixel = color;
    for (Integer step = 0; step < walk.steps(); ++step) {
        pixel += along + (across & walk.turns());
        *pixel = color;
    }
}

void PictureGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    // The outline runs from x to x + w inclusive, one column more than FillRect covers: w = 10 at
    // x = 0 paints columns 0 to 10.
    const Box box = Box::outlineOf(x, y, w, h);
    const Pixel color = pixelColor();
    const int last = lastRow(box.bottom());
    for (int row = firstRow(box.top); row <= last; ++row) {
        // Compared with the box, not with the cut rows, so a rectangle that starts above the
        // picture shows no false edge along row 0.
        if (row == box.top || row == box.bottom()) {
            fillSpan(row, {box.left, box.right()}, color);
        } else {
            fillSpan(row, {box.left, box.left}, color);
            fillSpan(row, {box.right(), box.right()}, color);
        }
    }
}

void PictureGraphics::FillRect(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = Box::of(x, y, w, h);
    if (box.isEmpty())
        return;
    paintRows(box.top, box.bottom(), [&](int) { return Span{box.left, box.right()}; });
}

void PictureGraphics::FillOval(Integer x, Integer y, Integer w, Integer h)
{
    if (w == DotSide && h == DotSide && stampDotInside(x, y))
        return;
    fillOtherOval(x, y, w, h);
}

void PictureGraphics::fillOtherOval(Integer x, Integer y, Integer w, Integer h)
{
    if (fillSmallOvalInside(x, y, w, h))
        return;
    // Takes what the table path refuses: ovals that are large, cut by the picture's edges, or
    // given with a negative size, which Box::of turns into an ordinary box.
    const OvalCoverage oval(Box::of(x, y, w, h));
    if (oval.box().isEmpty())
        return;
    paintRows(oval.box().top, oval.box().bottom(), [&](int row) { return oval.row(row); });
}

void PictureGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    const OvalCoverage oval(Box::of(x, y, w, h));
    if (oval.box().isEmpty())
        return;
    // A rim row is a list of spans: left and right pieces, or a single span where the row has no
    // interior.
    paintRows(oval.box().top, oval.box().bottom(), [&](int row) { return oval.rim(row); });
}

void PictureGraphics::FillPolygon(const std::vector<Integer>& xy)
{
    const PolygonCoverage polygon(xy);
    if (polygon.isEmpty())
        return;
    // A row's spans may overlap, since boundary pixels are listed apart from the interior;
    // painting a pixel twice just stores the same colour again.
    paintRows(polygon.top(), polygon.bottom(), [&](int row) { return polygon.row(row); });
}
