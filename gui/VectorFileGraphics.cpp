#include "gui/VectorFileGraphics.h"

VectorFileGraphics::VectorFileGraphics(QPaintDevice* device, double scale)
{
    beginScaled(device, scale);
}

QPen VectorFileGraphics::exactPen() const
{
    return QPen(penColor(), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void VectorFileGraphics::DrawLineAt(QPointF from, QPointF to)
{
    painter().setPen(exactPen());
    painter().drawLine(from, to);
}

void VectorFileGraphics::DrawPolylineAt(const QPolygonF& points)
{
    painter().setPen(exactPen());
    painter().setBrush(Qt::NoBrush);
    painter().drawPolyline(points);
}

void VectorFileGraphics::FillPolygonAt(const QPolygonF& points)
{
    painter().setPen(Qt::NoPen);
    painter().setBrush(penColor());
    painter().drawPolygon(points);
}

void VectorFileGraphics::FillEllipseAt(QPointF centre, double rx, double ry)
{
    painter().setPen(Qt::NoPen);
    painter().setBrush(penColor());
    painter().drawEllipse(centre, rx, ry);
}

void VectorFileGraphics::DrawEllipseAt(QPointF centre, double rx, double ry, double dash)
{
    QPen pen(penColor(), 1, Qt::SolidLine, Qt::FlatCap);
    // A pen's dashes are counted in line widths; the line is one unit wide.
    if (dash > 0)
        pen.setDashPattern({dash, dash});
    painter().setPen(pen);
    painter().setBrush(Qt::NoBrush);
    painter().drawEllipse(centre, rx, ry);
}

void VectorFileGraphics::DrawImageAt(const QImage& image, const QRectF& target)
{
    // A PDF would otherwise be free to store the layer as a lossy JPEG, blurring its dots.
    painter().setRenderHint(QPainter::LosslessImageRendering, true);
    painter().setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter().drawImage(target, image);
}

void VectorFileGraphics::ClipTo(const QRectF& area) { painter().setClipRect(area); }

void VectorFileGraphics::ClearClip() { painter().setClipping(false); }
