#include "gui/PainterGraphics.h"

#include "graphics/Picture.h"
#include "graphics/PixelCoverage.h"
#include "gui/FileTextMeasures.h"
#include "gui/Fonts.h"
#include "gui/PixelPainting.h"
#include "gui/QtTypes.h"

#include <QFontMetricsF>
#include <QPolygon>
#include <algorithm>

namespace {
// QPainter works in int. Anything beyond the square that lines are cut to lies far outside every
// device, and QPainter's rasterizer is exact well within it; clamping keeps conversions defined.
int device(Integer v) { return static_cast<int>(std::clamp<Integer>(v, -clipLimit, clipLimit)); }

// The pixel box of a FillRect call as a QRect; empty boxes give a null rectangle.
QRect deviceRect(const Box& box)
{
    if (box.isEmpty())
        return {};
    return QRect(QPoint(device(box.left), device(box.top)),
                 QPoint(device(box.right()), device(box.bottom())));
}

// Cut like the picture's polygons, so that the vertices fit an int and the shape stays the same.
QPolygon polygonOf(const std::vector<Integer>& xy)
{
    const std::vector<Integer> cut = PolygonWithinLimit(xy);
    QPolygon polygon;
    for (std::size_t i = 0; i + 1 < cut.size(); i += 2)
        polygon << QPoint(static_cast<int>(cut[i]), static_cast<int>(cut[i + 1]));
    return polygon;
}
} // namespace

PainterGraphics::PainterGraphics(QPaintDevice* device) { begin(device); }

PainterGraphics::PainterGraphics() = default;

PainterGraphics::~PainterGraphics() = default;

void PainterGraphics::begin(QPaintDevice* device)
{
    m_painter.begin(device);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void PainterGraphics::beginScaled(QPaintDevice* device, double scale, double left, double top)
{
    begin(device);
    setLineWidth(1);
    m_painter.translate(left, top);
    m_painter.scale(scale, scale);
}

QColor PainterGraphics::penColor() const { return QColor::fromRgb(RgbOf(ForeColor)); }

QPen PainterGraphics::linePen() const
{
    return QPen(penColor(), m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void PainterGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2)
{
    const std::optional<LineEnds> line = LineWithinLimit({x1, y1, x2, y2});
    if (!line)
        return;
    m_painter.setPen(linePen());
    m_painter.drawLine(device(line->x1), device(line->y1), device(line->x2), device(line->y2));
}

void PainterGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = Box::outlineOf(x, y, w, h);
    m_painter.setPen(linePen());
    m_painter.setBrush(Qt::NoBrush);
    // QPainter's outline of a w x h QRect runs through columns left and left + w.
    const int left = device(box.left), top = device(box.top);
    m_painter.drawRect(QRect(left, top, device(box.right()) - left, device(box.bottom()) - top));
}

void PainterGraphics::FillRect(Integer x, Integer y, Integer w, Integer h)
{
    const QRect rect = deviceRect(Box::of(x, y, w, h));
    if (!rect.isNull())
        m_painter.fillRect(rect, penColor());
}

void PainterGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    const QRect box = deviceRect(Box::of(x, y, w, h));
    if (box.isNull())
        return;
    m_painter.setPen(linePen());
    m_painter.setBrush(Qt::NoBrush);
    // The line runs through the centres of the box's outer pixels.
    m_painter.drawEllipse(QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1));
}

void PainterGraphics::FillOval(Integer x, Integer y, Integer w, Integer h)
{
    const QRect box = deviceRect(Box::of(x, y, w, h));
    if (box.isNull())
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(penColor());
    // Pixel (x, y) is centred on (x, y): the box reaches half a pixel beyond its outer centres.
    m_painter.drawEllipse(QRectF(box.left() - 0.5, box.top() - 0.5, box.width(), box.height()));
}

void PainterGraphics::DrawPolygon(const std::vector<Integer>& xy)
{
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        DrawLine(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]);
    }
}

void PainterGraphics::FillPolygon(const std::vector<Integer>& xy)
{
    m_painter.setPen(linePen());
    m_painter.setBrush(penColor());
    m_painter.drawPolygon(polygonOf(xy));
}

void PainterGraphics::DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh,
                                  Integer sx, Integer sy, Integer sw, Integer sh)
{
    const QRect target = deviceRect(Box::of(dx, dy, dw, dh));
    const QRect source = deviceRect(Box::of(sx, sy, sw, sh));
    if (target.isNull() || source.isNull())
        return;
    const double ratio = picture.ratio();
    // The painter's device pixels per unit: its device's ratio times its own scaling.
    const double painterRatio = m_painter.device()->devicePixelRatioF() * m_painter.worldTransform().m11();
    if (ratio == painterRatio && target.size() == source.size()) {
        // Device pixel for device pixel: the target's corners are put on the device pixels where
        // its logical edges lie, and the source has the target's device size, so nothing is
        // resampled even where the ratio gives logical pixels of unequal device widths.
        auto edge = [ratio](int v) { return static_cast<double>(DeviceEdge(v, ratio)); };
        const QRectF onDevice(QPointF(edge(target.left()), edge(target.top())),
                              QPointF(edge(target.right() + 1), edge(target.bottom() + 1)));
        const QRectF from(QPointF(edge(source.left()), edge(source.top())), onDevice.size());
        m_painter.drawImage(QRectF(onDevice.topLeft() / ratio, onDevice.size() / ratio), ImageOf(picture),
                            from);
        return;
    }
    // Scaled: the painter maps the target to its device, the source is counted in the picture's
    // device pixels.
    m_painter.drawImage(QRectF(target), ImageOf(picture),
                        QRectF(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio));
}

const QFont& PainterGraphics::currentFont()
{
    const TextState now = TextState::of(*this);
    if (now.font != m_fontState.font || now.size != m_fontState.size || now.bold != m_fontState.bold
        || now.italic != m_fontState.italic || m_font.pixelSize() <= 0) {
        m_fontState = now;
        m_font = ResolveFont(toQt(now.font), now.size, now.bold, now.italic);
    }
    return m_font;
}

QString PainterGraphics::shownText(const std::string& text) const
{
    return IsSymbolFont(toQt(TextFont)) ? SymbolToGreek(toQt(text)) : toQt(text);
}

void PainterGraphics::DrawString(const std::string& text, Integer x, Integer baseline)
{
    m_painter.setFont(currentFont());
    m_painter.setPen(penColor());
    m_painter.drawText(QPoint(device(x), device(baseline)), shownText(text));
}

// The font files measure, as on every platform; Qt only where they cannot.
double PainterGraphics::StringWidth(const std::string& text)
{
    if (const std::optional<double> width = FileStringWidth(TextState::of(*this), currentFont(), text))
        return *width;
    return QFontMetricsF(currentFont(), m_painter.device()).horizontalAdvance(shownText(text));
}

double PainterGraphics::TextHeight()
{
    if (const std::optional<double> height = FileTextHeight(TextState::of(*this), currentFont()))
        return *height;
    return QFontMetricsF(currentFont(), m_painter.device()).height();
}
