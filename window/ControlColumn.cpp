#include "window/ControlColumn.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int barGap = 2;    // pixels between the scroll bar and the plot
constexpr int lineStep = 20; // a control's height: one click of the arrows or the wheel
} // namespace

ControlColumn::ControlColumn(QWidget& content, Anchoring& anchoring, int width, int layoutHeight)
    : QObject(&content),
      m_content(content),
      m_anchoring(anchoring),
      m_width(width),
      m_layoutHeight(layoutHeight),
      m_bar(new QScrollBar(Qt::Vertical, &content))
{
    m_bar->setObjectName(QStringLiteral("ControlColumnScroll"));
    // Tab reaches every control, and the focus brings it into view: the bar needs no focus.
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setSingleStep(lineStep);
    m_bar->setAccessibleName(tr("Scroll the controls"));
    m_bar->setToolTip(tr("The window is lower than its controls: scroll to reach the rest of them"));
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, [this] { m_anchoring.apply(column()); });
    content.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { reveal(now); });
}

Anchoring::Column ControlColumn::column() const { return {m_layoutHeight, m_bar->value()}; }

void ControlColumn::fit()
{
    const int height = m_content.height();
    const int hidden = std::max(0, m_layoutHeight - height);
    {
        const QSignalBlocker quiet(m_bar); // the controls are placed once, below
        m_bar->setRange(0, hidden);
        m_bar->setPageStep(height);
    }
    place();
    m_bar->setVisible(hidden > 0);
    m_anchoring.apply(column());
}

void ControlColumn::place() const
{
    const int extent = m_bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bar);
    m_bar->setGeometry(m_width - barGap - extent, 0, extent, m_content.height());
}

void ControlColumn::reveal(const QWidget* control)
{
    if (!control || !m_bar->isVisible() || control == m_bar || !m_content.isAncestorOf(control))
        return;
    const QRect rect(control->mapTo(&m_content, QPoint(0, 0)), control->size());
    if (rect.left() >= m_width)
        return; // the plot
    if (rect.top() < 0)
        m_bar->setValue(m_bar->value() + rect.top());
    else if (rect.bottom() >= m_content.height())
        m_bar->setValue(m_bar->value() + std::min(rect.top(), rect.bottom() + 1 - m_content.height()));
}

// The wheel over the column's free space (or a label, which passes it on) scrolls it; a slider or
// pop-up under the pointer keeps its own wheel, as in any scrolled form.
bool ControlColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_content && event->type() == QEvent::Wheel && m_bar->isVisible()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->position().x() < m_width) {
            QCoreApplication::sendEvent(m_bar, event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
