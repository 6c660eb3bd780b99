/*
 * Paints shapes by writing colours straight into the image's memory instead of going through
 * QPainter. Most shapes are reduced to one inclusive range of columns or more per row, which is
 * cut to the picture before it is filled. Lines and small ovals that lie wholly inside take
 * shorter paths that check the bounds once and then write unchecked. The drawing calls take their
 * coordinates as image pixels; only the corner and rectangle conversions apply the ratio.
 */
#include "gui/PictureGraphics.h"

#include "gui/Picture.h"

#include <algorithm>

// The pixel pointer is taken once, so the image must outlive this context and keep the same
// buffer.
PictureGraphics::PictureGraphics(QImage& image)
    : PainterGraphics(&image),
      m_bits(image.bits()),
      m_bytesPerLine(image.bytesPerLine()),
      m_width(image.width()),
      m_height(image.height()),
      m_ratio(image.devicePixelRatio())
{
}

Integer PictureGraphics::edge(Integer v) const
{
    if (m_ratio == 1)
        return v;
    constexpr Integer far = Integer(1) << 52;
    return DeviceEdge(std::clamp(v, -far, far), m_ratio);
}

// A corner is an edge between pixels, so m_width and m_height are valid results: they close a
// rectangle that reaches the picture's border. Clamping also makes the casts to int fit.
QPoint PictureGraphics::deviceCorner(Integer x, Integer y) const
{
    return {static_cast<int>(std::clamp<Integer>(edge(x), 0, m_width)),
            static_cast<int>(std::clamp<Integer>(edge(y), 0, m_height))};
}

QRect PictureGraphics::deviceRect(Integer x, Integer y, Integer w, Integer h) const
{
    // QRect's second point is inclusive, hence the step back by one. At ratio 1.25, x = 1 and w =
    // 1 have edges 1 and 3 and give columns 1 to 2; a rectangle outside the picture gets equal
    // edges and comes out empty.
    return QRect(deviceCorner(x, y), deviceCorner(x + w, y + h) - QPoint(1, 1));
}

void PictureGraphics::putPixels(const QImage& image, QPoint at)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Without overlap the intersection is a null rectangle, whose bottom of -1 keeps the loop from
    // running. With at.x() = -2, copying starts at source column 2.
    const QRect target = QRect(at, pixels.size()).intersected(QRect(0, 0, m_width, m_height));
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y - at.y()));
        std::copy_n(from + (target.left() - at.x()), target.width(), pixelRow(y) + target.left());
    }
}

// Pairs with lastRow so that a shape off the picture gives an empty loop: with 100 rows, a shape
// on rows 150 to 160 yields 100 to 99, and one on rows -20 to -5 yields 0 to -1.
int PictureGraphics::firstRow(Integer top) const
{
    return static_cast<int>(std::clamp<Integer>(top, 0, m_height));
}

int PictureGraphics::lastRow(Integer bottom) const
{
    return static_cast<int>(std::clamp<Integer>(bottom, -1, m_height - 1));
}

// Cuts columns only; y must already be a row of the picture.
void PictureGraphics::fillSpan(int y, const Span& span, QRgb color)
{
    const Integer left = std::max<Integer>(span.left, 0);
    const Integer right = std::min<Integer>(span.right, m_width - 1);
    if (left > right)
        return;
    QRgb* row = pixelRow(y);
    std::fill(row + static_cast<int>(left), row + static_cast<int>(right) + 1, color);
}

bool PictureGraphics::fillSmallOvalInside(Integer x, Integer y, Integer w, Integer h)
{
    constexpr Integer side = OvalCoverage::tableSide;
    // Comparing x with m_width - w instead of adding x + w avoids overflow for huge coordinates.
    // Negative sizes also return false, leaving them to the general path.
    if (w < 1 || w > side || h < 1 || h > side || x < 0 || y < 0 || x > m_width - w || y > m_height - h)
        return false;
    const int width = static_cast<int>(w);
    const int height = static_cast<int>(h);
    // An inset is the number of pixels left out at each end of a row: rows of 3, 5, 5, 5, 3 in a 5
    // x 5 box mean insets 1, 0, 0, 0, 1.
    const unsigned char* insets = OvalCoverage::tableInsets(width, height);
    const QRgb color = pixelColor();
    for (int row = 0; row < height; ++row) {
        QRgb* pixels = pixelRow(static_cast<int>(y) + row) + x;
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
    // Cut to the limit square, not to the picture: new end points rounded at the picture's border
    // could shift the visible pixels.
    const std::optional<LineEnds> ends = LineWithinLimit({x1, y1, x2, y2});
    if (!ends)
        return;
    const LineCoverage line(*ends);
    paintRows(line.top(), line.bottom(), [&](int row) { return line.row(row); });
}

// Requires both ends inside the picture, since no step is checked. The main step is always
// positive, so the walk goes right or down whichever end was given first.
void PictureGraphics::walkInside(const LineEnds& line)
{
    LineWalk walk(line);
    // Steps are counted in pixels, not bytes. With a stride of 100, a steep line leaning left has
    // along = 100 and across = -1, so a turning step moves 99 pixels on.
    const qsizetype stride = m_bytesPerLine / qsizetype(sizeof(QRgb));
    const qsizetype along = walk.acrossFirst() ? 1 : stride;
    const qsizetype across = walk.acrossStep() * (walk.acrossFirst() ? stride : 1);
    const QRgb color = pixelColor();
    QRgb* pixel = pixelRow(static_cast<int>(walk.startY())) + walk.startX();
    *pixel = color;
    for (Integer step = 0; step < walk.steps(); ++step) {
        // The mask adds or drops the sideways step without a branch, which needs turns() to be
        // either all ones or 0.
        pixel += along + (across & walk.turns());
        *pixel = color;
    }
}

void PictureGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = Box::outlineOf(x, y, w, h);
    const QRgb color = pixelColor();
    const int last = lastRow(box.bottom());
    for (int row = firstRow(box.top); row <= last; ++row) {
        // Compared with the uncut box, so a cut-off edge is not redrawn at the border: for rows -3
        // to 5, rows 0 to 4 get only the sides and row 5 the full width.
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
    // All the oval paths must cover the same pixels, or a dot would change shape on touching the
    // picture's border.
    if (w == DotSide && h == DotSide && stampDotInside(x, y))
        return;
    fillOtherOval(x, y, w, h);
}

void PictureGraphics::fillOtherOval(Integer x, Integer y, Integer w, Integer h)
{
    if (fillSmallOvalInside(x, y, w, h))
        return;
    const OvalCoverage oval(Box::of(x, y, w, h));
    if (oval.box().isEmpty())
        return;
    paintRows(oval.box().top, oval.box().bottom(), [&](int row) { return oval.row(row); });
}

void PictureGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    // Uses the same coverage as the general fill, so the outline matches the filled oval of the
    // same box.
    const OvalCoverage oval(Box::of(x, y, w, h));
    if (oval.box().isEmpty())
        return;
    paintRows(oval.box().top, oval.box().bottom(), [&](int row) { return oval.rim(row); });
}

void PictureGraphics::FillPolygon(const std::vector<Integer>& xy)
{
    // Built once for the whole polygon, then asked for each row's part.
    const PolygonCoverage polygon(xy);
    if (polygon.isEmpty())
        return;
    paintRows(polygon.top(), polygon.bottom(), [&](int row) { return polygon.row(row); });
}
