#include "window/OrbitDataWindow.h"

#include "sim/Math.h"
#include "plot/Graph.h"
#include "window/MainWndo.h"
#include "window/OrbitReadouts.h"
#include "window/PotentialPlot.h"
#include "window/ToolWindow.h"
#include "window/WindowPlacement.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>

namespace {
constexpr int plotWidth = 440;
constexpr int plotHeight = 340;
constexpr int gapToMain = 8; // pixels between the two windows
constexpr int refreshInterval = 100; // milliseconds: faster than a reader follows numbers
} // namespace

OrbitDataWindow::OrbitDataWindow(MainWndo& main)
    : QWidget(&main, Qt::Tool), m_main(main)
{
    setObjectName(QStringLiteral("OrbitData"));
    setWindowTitle(tr("Orbit Data"));
    closeWithEscapeAndCtrlW(*this);
    // Numbers above, the plot below: the pair stays narrow enough to sit beside the main window.
    auto* layout = new QVBoxLayout(this);
    m_rows = new QGridLayout;
    layout->addLayout(m_rows);
    m_plot = std::make_unique<PotentialPlot>(this, plotWidth, plotHeight);
    layout->addWidget(&m_plot->graph(), 0, Qt::AlignHCenter);
    for (const Readout& row : orbitReadouts(main.record())) {
        const int at = m_rows->rowCount();
        auto* caption = new QLabel(row.caption + QStringLiteral(":"), this);
        auto* value = new QLabel(this);
        value->setObjectName(row.name);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_rows->addWidget(caption, at, 0, Qt::AlignRight);
        m_rows->addWidget(value, at, 1);
    }
    m_rows->setColumnStretch(1, 1);
    m_plot->open();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(refreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &OrbitDataWindow::refresh);
    connect(&main, &MainWndo::screenUpdated, this, &OrbitDataWindow::followMain);
}

OrbitDataWindow::~OrbitDataWindow() = default;

QLabel* OrbitDataWindow::value(const QString& name) const
{
    return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

void OrbitDataWindow::showBeside()
{
    if (!m_placed) {
        refresh(); // the numbers in place, so that the size taken is the size shown
        adjustSize();
        WindowPlacement::keep(*this, objectName(),
                              QRect(m_main.frameGeometry().topRight() + QPoint(gapToMain, 0), size()));
        m_placed = true;
    }
    if (isVisible())
        raise();
    else
        show();
}

void OrbitDataWindow::followMain()
{
    if (isVisible() && !m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void OrbitDataWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

// Hidden, the window does no work; showing it reads the run anyway.
void OrbitDataWindow::hideEvent(QHideEvent* event)
{
    m_refreshTimer.stop();
    QWidget::hideEvent(event);
}

void OrbitDataWindow::refresh()
{
    m_refreshTimer.stop();
    ++m_refreshes;
    fill();
    const OrbitRecord& record = m_main.record();
    std::optional<PotentialScene> scene;
    if (record.hasOrbit())
        scene = PotentialScene{record.orbit(), Math::rn};
    m_plot->show(scene);
}

void OrbitDataWindow::fill()
{
    for (const Readout& row : orbitReadouts(m_main.record()))
        if (QLabel* label = value(row.name))
            label->setText(row.value);
}
