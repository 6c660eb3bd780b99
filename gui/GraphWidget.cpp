#include "gui/GraphWidget.h"

#include "graphics/Services.h"
#include "gui/PixelPainting.h"
#include "gui/WidgetPainting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

int toInt(Integer v) { return static_cast<int>(std::clamp<Integer>(v, INT_MIN, INT_MAX)); }

// The keys the plot reads, as Graph::Event_KeyDown takes them.
std::optional<char> plotKey(int key)
{
    switch (key) {
    case Qt::Key_Plus: return '+';
    case Qt::Key_Equal: return '=';
    case Qt::Key_Minus: return '-';
    case Qt::Key_0: return '0';
    default: return std::nullopt;
    }
}

} // namespace

GraphWidget::GraphWidget(QWidget* parent, GraphHost* host) : QWidget(parent), Graph(this, host) {}

Color GraphWidget::FrameColor() const
{
    // A plot with the keyboard focus shows it as a focused field does, in the highlight colour, on
    // the frame round the picture: the picture, and every file and page made from it, stay as
    // they are.
    const QColor c = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Dark);
    return RGB(c.red(), c.green(), c.blue());
}

PixelPainter GraphWidget::Painter() const { return PaintPixels; }

QPoint GraphWidget::plotPosition(const QMouseEvent& event) const
{
    return (event.position() / plotScale()).toPoint();
}

void GraphWidget::paintEvent(QPaintEvent*)
{
    // A box opened while painting would run its event loop inside the paint.
    const MessageHold hold;
    PaintWidget(*this, plotScale(), [this](Graphics& g) { Event_Paint(g); });
}

void GraphWidget::mousePressEvent(QMouseEvent* event)
{
    if (!isOpen() || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint p = plotPosition(*event);
    if (Event_MouseDown(p.x(), p.y()))
        event->accept();
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!isOpen() || !selection())
        return QWidget::mouseMoveEvent(event);
    const QPoint p = plotPosition(*event);
    Event_MouseDrag(p.x(), p.y());
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isOpen() || !selection() || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPoint p = plotPosition(*event);
    Event_MouseUp(p.x(), p.y());
}

void GraphWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<char> key = plotKey(event->key());
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!plain || !key || !Event_KeyDown(*key))
        QWidget::keyPressEvent(event);
}

void GraphScrollBar::SetSteps(Integer singleStep, Integer pageStep)
{
    m_bar.setMinimum(0);
    m_bar.setSingleStep(toInt(singleStep));
    m_bar.setPageStep(toInt(pageStep));
}

void GraphScrollBar::SetMaximum(Integer maximum) { m_bar.setMaximum(toInt(maximum)); }

void GraphScrollBar::SetEnabled(bool enabled) { m_bar.setEnabled(enabled); }
