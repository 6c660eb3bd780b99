#pragma once

#include "graphics/Types.h"

#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

// The core's geometry as Qt's, at the edge where it meets QPainter and the widgets.

inline QPointF toQt(PointF p) { return {p.x, p.y}; }

inline QRectF toQt(const RectF& r) { return {r.left, r.top, r.width, r.height}; }

inline QRect toQt(const IRect& r) { return {int(r.left), int(r.top), int(r.width), int(r.height)}; }

inline QPolygonF toQt(const PolygonF& points)
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (PointF p : points)
        polygon << toQt(p);
    return polygon;
}
