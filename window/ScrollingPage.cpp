#include "window/ScrollingPage.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int smallestSide = 120; // pixels of page that a window shrunk to its least still shows

class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget* page = widget();
        return page ? page->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth()) : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override { return {smallestSide, smallestSide}; }
};

} // namespace

QScrollArea* scrollingPage(QWidget* page, QWidget* parent)
{
    auto* area = new FittingScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Tab goes from the tab bar straight to the page's first control; the area scrolls to
    // whichever has the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    return area;
}

void makeRoomForScrollBar(QWidget& window, int naturalHeight)
{
    if (window.height() >= naturalHeight || !window.screen())
        return;
    const QRect available = window.screen()->availableGeometry();
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    const QRect frame = window.frameGeometry();
    const int wider = std::min(bar, std::max(0, available.width() - frame.width()));
    const int overflow = frame.right() + wider - available.right();
    if (overflow > 0)
        window.move(window.x() - overflow, window.y());
    window.resize(window.width() + wider, window.height());
}
