#include "gui/PainterGraphics.h"

#include "gui/Fonts.h"
#include "gui/Picture.h"

#include <QFontMetricsF>
#include <QPolygon>
#include <algorithm>

namespace {
// QPainter works in int; anything beyond this lies far outside every device, and clamping keeps
// the conversion defined.
constexpr Integer coordLimit = 1 << 24;

int px(Integer v) { return static_cast<int>(std::clamp<Integer>(v, -coordLimit, coordLimit)); }

QRect normalised(Integer x, Integer y, Integer w, Integer h)
{
    const Integer left = w < 0 ? x + w : x;
    const Integer top = h < 0 ? y + h : y;
    return QRect(px(left), px(top), px(w < 0 ? -w : w), px(h < 0 ? -h : h));
}

QPolygon polygonOf(const std::vector<Integer>& xy)
{
    QPolygon polygon;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
        polygon << QPoint(px(xy[i]), px(xy[i + 1]));
    return polygon;
}
} // namespace

PainterGraphics::PainterGraphics(QPaintDevice* device) : m_painter(device)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

PainterGraphics::~PainterGraphics() = default;

QColor PainterGraphics::penColor() const { return QColor(ForeColor.r, ForeColor.g, ForeColor.b); }

void PainterGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2)
{
    m_painter.setPen(QPen(penColor(), 0, Qt::SolidLine, Qt::SquareCap));
    m_painter.drawLine(px(x1), px(y1), px(x2), px(y2));
}

void PainterGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    m_painter.setPen(QPen(penColor(), 0));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(normalised(x, y, w, h));
}

void PainterGraphics::FillRect(Integer x, Integer y, Integer w, Integer h)
{
    m_painter.fillRect(normalised(x, y, w, h), penColor());
}

void PainterGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    m_painter.setPen(QPen(penColor(), 0));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(normalised(x, y, w - 1, h - 1));
}

void PainterGraphics::FillOval(Integer x, Integer y, Integer w, Integer h)
{
    m_painter.setPen(QPen(penColor(), 0));
    m_painter.setBrush(penColor());
    m_painter.drawEllipse(normalised(x, y, w - 1, h - 1));
}

void PainterGraphics::DrawPolygon(const std::vector<Integer>& xy)
{
    m_painter.setPen(QPen(penColor(), 0));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolygon(polygonOf(xy));
}

void PainterGraphics::FillPolygon(const std::vector<Integer>& xy)
{
    m_painter.setPen(QPen(penColor(), 0));
    m_painter.setBrush(penColor());
    m_painter.drawPolygon(polygonOf(xy));
}

void PainterGraphics::DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw,
                                  Integer dh, Integer sx, Integer sy, Integer sw, Integer sh)
{
    m_painter.drawImage(normalised(dx, dy, dw, dh), picture.image(), normalised(sx, sy, sw, sh));
}

const QFont& PainterGraphics::currentFont()
{
    const TextState now = TextState::of(*this);
    if (now.font != m_fontState.font || now.size != m_fontState.size || now.bold != m_fontState.bold
        || now.italic != m_fontState.italic || m_font.pixelSize() <= 0) {
        m_fontState = now;
        m_font = ResolveFont(now.font, now.size, now.bold, now.italic);
    }
    return m_font;
}

QString PainterGraphics::shownText(const QString& text) const
{
    return IsSymbolFont(TextFont) ? SymbolToGreek(text) : text;
}

void PainterGraphics::DrawString(const QString& text, Integer x, Integer baseline)
{
    m_painter.setFont(currentFont());
    m_painter.setPen(penColor());
    m_painter.drawText(px(x), px(baseline), shownText(text));
}

double PainterGraphics::StringWidth(const QString& text)
{
    return QFontMetricsF(currentFont(), m_painter.device()).horizontalAdvance(shownText(text));
}

double PainterGraphics::TextHeight()
{
    return QFontMetricsF(currentFont(), m_painter.device()).height();
}
