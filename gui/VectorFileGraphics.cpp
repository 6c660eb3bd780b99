#include "gui/VectorFileGraphics.h"

#include "gui/QtTypes.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cstdint>
#include <cstring>

VectorFileGraphics::VectorFileGraphics(QPaintDevice* device, double scale) { beginScaled(device, scale); }

QPen VectorFileGraphics::exactPen() const
{
    return QPen(penColor(), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void VectorFileGraphics::DrawLineAt(PointF from, PointF to)
{
    painter().setPen(exactPen());
    painter().drawLine(toQt(from), toQt(to));
}

void VectorFileGraphics::DrawPolylineAt(const PolygonF& points)
{
    painter().setPen(exactPen());
    painter().setBrush(Qt::NoBrush);
    painter().drawPolyline(toQt(points));
}

void VectorFileGraphics::FillPolygonAt(const PolygonF& points)
{
    painter().setPen(Qt::NoPen);
    painter().setBrush(penColor());
    painter().drawPolygon(toQt(points));
}

void VectorFileGraphics::FillEllipseAt(PointF centre, double rx, double ry)
{
    painter().setPen(Qt::NoPen);
    painter().setBrush(penColor());
    painter().drawEllipse(toQt(centre), rx, ry);
}

void VectorFileGraphics::DrawEllipseAt(PointF centre, double rx, double ry, double dash)
{
    QPen pen(penColor(), 1, Qt::SolidLine, Qt::FlatCap);
    // A pen's dashes are counted in line widths; the line is one unit wide.
    if (dash > 0)
        pen.setDashPattern({dash, dash});
    painter().setPen(pen);
    painter().setBrush(Qt::NoBrush);
    painter().drawEllipse(toQt(centre), rx, ry);
}

QImage VectorFileGraphics::colouredMask(const QImage& mask) const
{
    QImage coloured = mask;
    coloured.setColorTable({qRgba(0, 0, 0, 0), penColor().rgb()});
    return coloured;
}

void VectorFileGraphics::FillMaskAt(const Mask& bits, const RectF& area)
{
    // The same bits, seen through an image without copying them.
    const QImage mask(bits.row(0), bits.width(), bits.height(), qsizetype(bits.bytesPerLine()),
                      QImage::Format_MonoLSB);
    const QRectF target = toQt(area);
    // A PDF would otherwise be free to store images as lossy JPEGs, blurring the mask's edges.
    painter().setRenderHint(QPainter::LosslessImageRendering, true);
    painter().setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (painter().paintEngine() && painter().paintEngine()->type() == QPaintEngine::Pdf)
        fillMaskInTiles(mask, target);
    else // an SVG keeps the mask as a PNG of a bit a pixel
        painter().drawImage(target, colouredMask(mask));
}

namespace {

// Tiles of a mask: whole 64-bit words of its rows, as many rows.
constexpr int tileSide = 64;

enum class TileKind { Clear, Full, Mixed };

TileKind kindOf(const QImage& mask, int column, int top)
{
    const int first = column * tileSide;
    const int width = std::min(tileSide, mask.width() - first);
    const std::size_t bytes = std::size_t(width + 7) / 8;
    const std::uint64_t all = width == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << width) - 1;
    bool anySet = false;
    bool anyClear = false;
    for (int y = top; y < std::min(top + tileSide, mask.height()); ++y) {
        std::uint64_t word = 0;
        std::memcpy(&word, mask.constScanLine(y) + first / 8, bytes); // cells from the low bit up
        word &= all;
        anySet |= word != 0;
        anyClear |= word != all;
        if (anySet && anyClear)
            return TileKind::Mixed;
    }
    return anySet ? TileKind::Full : TileKind::Clear;
}

} // namespace

// A PDF writer stores a 1-bit image with colours other than black and white as one of 32 bits
// with a separate alpha mask, and compresses both: for a layer of seven million pixels that takes
// a third of a second. A mask of dots is mostly clear or solidly filled, so it goes in tiles: the
// full ones as one filled shape, the mixed ones (runs of them along a row as one image), and the
// clear ones not at all.
void VectorFileGraphics::fillMaskInTiles(const QImage& mask, const QRectF& target)
{
    const double toX = target.width() / mask.width();
    const double toY = target.height() / mask.height();
    const auto area = [&](int left, int top, int width, int height) {
        return QRectF(target.left() + left * toX, target.top() + top * toY, width * toX, height * toY);
    };
    const QImage coloured = colouredMask(mask);
    QPainterPath full;
    const int columns = (mask.width() + tileSide - 1) / tileSide;
    for (int top = 0; top < mask.height(); top += tileSide) {
        const int height = std::min(tileSide, mask.height() - top);
        int column = 0;
        while (column < columns) {
            const TileKind kind = kindOf(mask, column, top);
            int end = column + 1;
            while (end < columns && kindOf(mask, end, top) == kind)
                ++end;
            const int left = column * tileSide;
            const int width = std::min(end * tileSide, mask.width()) - left;
            if (kind == TileKind::Full)
                full.addRect(area(left, top, width, height));
            else if (kind == TileKind::Mixed)
                painter().drawImage(area(left, top, width, height), coloured.copy(left, top, width, height));
            column = end;
        }
    }
    if (full.isEmpty())
        return;
    full.setFillRule(Qt::WindingFill); // one shape: no seams where the tiles meet
    painter().setPen(Qt::NoPen);
    painter().setBrush(penColor());
    painter().drawPath(full);
}

void VectorFileGraphics::ClipTo(const RectF& area) { painter().setClipRect(toQt(area)); }

void VectorFileGraphics::ClearClip() { painter().setClipping(false); }
