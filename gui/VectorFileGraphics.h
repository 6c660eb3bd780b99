#pragma once

#include "graphics/VectorGraphics.h"
#include "gui/PainterGraphics.h"

// The context of an SVG or PDF file: the plot's whole-pixel drawing through QPainter, scaled to
// the file's units, and the exact drawing that a file can keep besides.
class VectorFileGraphics : public PainterGraphics, public VectorGraphics {
public:
    // scale: the device's units per plot pixel.
    VectorFileGraphics(QPaintDevice* device, double scale);

    VectorGraphics* vector() override { return this; }

    void DrawLineAt(PointF from, PointF to) override;
    void DrawPolylineAt(const PolygonF& points) override;
    void FillPolygonAt(const PolygonF& points) override;
    void FillEllipseAt(PointF centre, double rx, double ry) override;
    void DrawEllipseAt(PointF centre, double rx, double ry, double dash) override;
    void FillMaskAt(const Mask& mask, const RectF& target) override;
    void ClipTo(const RectF& area) override;
    void ClearClip() override;

private:
    // A one-pixel line with round ends and joins, so that a path of short steps stays smooth.
    QPen exactPen() const;
    // The mask as an image: 1-bit, its set pixels in the pen's colour, the rest transparent.
    QImage colouredMask(const QImage& mask) const;
    void fillMaskInTiles(const QImage& mask, const QRectF& target);
};
