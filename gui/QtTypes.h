#pragma once

#include "graphics/Types.h"

#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <string>

// The core's geometry and text as Qt's, at the edge where it meets QPainter and the widgets. The
// core's text is UTF-8.

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }

inline std::string toUtf8(const QString& text) { return text.toStdString(); }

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
