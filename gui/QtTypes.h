/*
 * Converts the core's strings, lists, points, rectangles and polygons to Qt's types, and text back
 * again, returning new values. The overloads are picked by argument type, and the list and polygon
 * versions call the single-item ones declared above them.
 */
#pragma once

#include "graphics/Types.h"

#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The core's geometry and text as Qt's, at the edge where it meets QPainter and the widgets. The
// core's text is UTF-8.

inline QString toQt(const std::string& text) { return QString::fromStdString(text); }

inline std::string toUtf8(const QString& text) { return text.toStdString(); }

inline QStringList toQt(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list << toQt(t);
    return list;
}

inline std::vector<std::string> toUtf8(const QStringList& texts)
{
    std::vector<std::string> list;
    for (const QString& t : texts)
        list.push_back(toUtf8(t));
    return list;
}

inline QPointF toQt(PointF p) { return {p.x, p.y}; }

inline QRectF toQt(const RectF& r) { return {r.left, r.top, r.width, r.height}; }

// QRect holds int, so each of the four values must fit in one.
inline QRect toQt(const IRect& r) { return {int(r.left), int(r.top), int(r.width), int(r.height)}; }

// The points are passed on in order, with no closing point added.
inline QPolygonF toQt(const PolygonF& points)
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (PointF p : points)
        polygon << toQt(p);
    return polygon;
}
