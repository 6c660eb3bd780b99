#include "window/OrbitDataWindow.h"

#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "orbitplot/ClockPlot.h"
#include "plot/Graph.h"
#include "session/OrbitDataScenes.h"
#include "session/OrbitReadouts.h"
#include "sim/Math.h"
#include "window/MainWndo.h"
#include "window/PotentialPlotWidget.h"
#include "window/PresentationScale.h"
#include "window/ScrollingPage.h"
#include "window/ToolWindow.h"
#include "window/WindowPlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int plotWidth = 440;
constexpr int plotHeight = 340;
constexpr int gapToMain = 8;         // pixels between the two windows
constexpr int refreshInterval = 100; // milliseconds: faster than a reader follows numbers
constexpr int comparisonColumnWidth = 160;
constexpr double largestPlotGrowth = 2;
} // namespace

OrbitDataWindow::OrbitDataWindow(MainWndo& main) : QWidget(&main, Qt::Tool), m_main(main)
{
    setObjectName(QStringLiteral("OrbitData"));
    setWindowTitle(tr("Orbit Data"));
    closeWithEscapeAndCtrlW(*this);
    followDesktopFont(*this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("OrbitDataTabs"));
    (new QVBoxLayout(this))->addWidget(m_tabs);
    // Numbers above, the plot below: the pair stays narrow enough to sit beside the main window.
    auto* current = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(current);
    m_rows = new QGridLayout;
    layout->addLayout(m_rows);
    m_plot = std::make_unique<PotentialPlotWidget>(current, plotWidth, plotHeight);
    layout->addWidget(&m_plot->graph(), 0, Qt::AlignHCenter);
    m_current = current;
    m_tabs->addTab(scrollingPage(current, m_tabs), tr("This Orbit"));
    m_comparison = new QTableWidget(m_tabs);
    m_comparison->setObjectName(QStringLiteral("Comparison"));
    m_comparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_comparison->setWordWrap(true);
    m_tabs->addTab(m_comparison, tr("Comparison"));
    // The clocks on a tab of their own, as large as the potential plot: the window keeps its size.
    auto* clockTab = new QWidget(m_tabs);
    clockTab->setObjectName(QStringLiteral("Clocks"));
    auto* clockLayout = new QVBoxLayout(clockTab);
    m_clockView = new QComboBox(clockTab);
    m_clockView->setObjectName(QStringLiteral("ClockView"));
    m_clockView->addItems(
        {tr("Far observer's time t against proper time τ"), tr("Radius r against the far observer's t")});
    m_clockView->setToolTip(tr("What the clocks' plot shows: how the far observer's time runs against the "
                               "particle's own, or the radius as the far observer times it"));
    clockLayout->addWidget(m_clockView, 0, Qt::AlignHCenter);
    m_clocks = std::make_unique<ClockPlot>();
    m_clocks->setTexts(clockTexts());
    m_clockGraph = new GraphWidget(clockTab, m_clocks.get());
    m_clockGraph->setObjectName(QStringLiteral("ClockGraph"));
    m_clockGraph->setFixedSize(plotWidth, plotHeight);
    m_clockGraph->setFocusPolicy(Qt::NoFocus);
    clockLayout->addWidget(m_clockGraph, 0, Qt::AlignHCenter);
    clockLayout->addStretch(1);
    m_tabs->addTab(scrollingPage(clockTab, m_tabs), tr("Clocks"));
    connect(m_clockView, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_clocks->setView(*m_clockGraph, index == 0 ? ClockPlot::View::FarTimeAgainstTau
                                                    : ClockPlot::View::RadiusAgainstFarTime);
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (m_tabs->widget(tab) == m_comparison)
            widenToComparison();
    });
    QWidget* previous = m_tabs;
    for (const Readout& row : orbitReadouts(main.sim(), main.record())) {
        const int at = m_rows->rowCount();
        auto* caption = new QLabel(toQt(row.caption) + QStringLiteral(":"), current);
        auto* value = new QLabel(current);
        value->setObjectName(toQt(row.name));
        // Tab visits each value after the tabs, top to bottom, and a screen reader hears it with
        // its caption (the value's name carries both, as the main window's proper time does).
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        value->setFocusPolicy(Qt::StrongFocus);
        caption->setBuddy(value);
        setTabOrder(previous, value);
        previous = value;
        m_rows->addWidget(caption, at, 0, Qt::AlignRight);
        m_rows->addWidget(value, at, 1);
    }
    setTabOrder(previous, &m_plot->graph());
    m_rows->setColumnStretch(1, 1);
    m_plot->open();
    m_clockGraph->Event_Open();
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(refreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &OrbitDataWindow::refresh);
    connect(&main, &MainWndo::screenUpdated, this, &OrbitDataWindow::followMain);
    // The comparison's columns are the kept orbits: a change shows at once, not at the next step.
    connect(&main, &MainWndo::keptOrbitsChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    PresentationScale::of(main).follow(*this, [this](double scale) { presentAt(scale); });
}

// The texts at the scale; the plots grow with them up to twice their size (three times would be
// wider than a projector's screen) and scale their own text as far as that size allows. A window
// already shown takes its new size, fitted to the screen.
void OrbitDataWindow::presentAt(double scale)
{
    PresentationScale::scaleFont(*this, scale);
    const double growth = std::min(scale, largestPlotGrowth);
    for (GraphWidget* graph : {&m_plot->graph(), m_clockGraph}) {
        graph->setFixedSize(qRound(plotWidth * growth), qRound(plotHeight * growth));
        graph->setPlotScale(PresentationScale::fittingPlotScale(*graph, scale));
    }
    if (!m_placed)
        return;
    const int natural = sizeHint().height();
    resize(sizeHint());
    WindowPlacement::keepOnScreen(*this);
    makeRoomForScrollBar(*this, natural);
}

OrbitDataWindow::~OrbitDataWindow()
{
    if (m_clockGraph->isOpen())
        m_clockGraph->Event_Close();
    m_clockGraph->setHost(nullptr);
}

QLabel* OrbitDataWindow::value(const QString& name) const
{
    return m_current->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

void OrbitDataWindow::showBeside()
{
    if (!m_placed) {
        refresh(); // the numbers in place, so that the size taken is the size shown
        // Its whole size, which adjustSize would cut to two thirds of a small screen: the
        // placement fits it to the screen, and its pages scroll where it had to shrink.
        const int natural = sizeHint().height();
        resize(sizeHint());
        WindowPlacement::keep(*this, objectName(),
                              QRect(m_main.frameGeometry().topRight() + QPoint(gapToMain, 0), size()));
        makeRoomForScrollBar(*this, natural);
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
    m_plot->show(potentialScene(m_main.sim(), m_main.record()));
    m_clocks->show(*m_clockGraph, clockScene(m_main.record()));
}

void OrbitDataWindow::fill()
{
    for (const Readout& row : orbitReadouts(m_main.sim(), m_main.record()))
        if (QLabel* label = value(toQt(row.name))) {
            const QString shown = toQt(row.value);
            if (label->text() == shown)
                continue; // no change to tell a screen reader of
            label->setText(shown);
            label->setAccessibleName(tr("%1: %2").arg(toQt(row.caption), shown));
        }
    fillComparison();
}

void OrbitDataWindow::showComparison(bool comparison) { m_tabs->setCurrentIndex(comparison ? 1 : 0); }

void OrbitDataWindow::showClocks() { m_tabs->setCurrentIndex(2); }

namespace {

// A square of the orbit's colour, as in the plot's legend.
QIcon swatch(const Color& colour)
{
    QPixmap square(12, 12);
    square.fill(QColor(colour.r, colour.g, colour.b));
    return QIcon(square);
}

} // namespace

void OrbitDataWindow::fillComparison()
{
    const std::deque<KeptOrbits::Orbit>& kept = m_main.keptOrbits().orbits();
    const std::vector<Readout> now = comparisonReadouts(m_main.sim(), m_main.record());
    QTableWidget& table = *m_comparison;
    table.setRowCount(int(now.size()));
    table.setColumnCount(int(kept.size()) + 1);
    QStringList captions;
    for (const Readout& row : now)
        captions << toQt(row.caption);
    table.setVerticalHeaderLabels(captions);
    const auto put = [&](int column, const std::vector<Readout>& facts) {
        for (std::size_t row = 0; row < now.size(); ++row) {
            // A kept orbit's facts name their rows, which are those of the current orbit.
            const auto same = std::find_if(facts.begin(), facts.end(),
                                           [&](const Readout& r) { return r.name == now[row].name; });
            const QString text = same != facts.end() ? toQt(same->value) : QString();
            auto* item = new QTableWidgetItem(text);
            item->setData(Qt::UserRole, toQt(now[row].name));
            table.setItem(int(row), column, item);
        }
    };
    auto* header = new QTableWidgetItem(swatch(Color{0, 0, 0}), tr("Now"));
    table.setHorizontalHeaderItem(0, header);
    put(0, now);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        table.setHorizontalHeaderItem(int(i) + 1,
                                      new QTableWidgetItem(swatch(kept[i].colour), tr("Kept %1").arg(i + 1)));
        put(int(i) + 1, kept[i].facts);
    }
    // Narrow columns, their long texts wrapped: the current orbit and a kept one fit the window's
    // width side by side.
    table.resizeColumnsToContents();
    for (int column = 0; column < table.columnCount(); ++column)
        table.setColumnWidth(column, std::min(table.columnWidth(column), comparisonColumnWidth));
    table.resizeRowsToContents();
}

// The window opens as narrow as the current orbit's numbers need; the comparison's columns get
// the width they lack when its tab is chosen, as far as the screen has room, the window moving
// left where its right edge would leave the screen.
void OrbitDataWindow::widenToComparison()
{
    fillComparison();
    const QTableWidget& table = *m_comparison;
    int columns = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        columns += table.columnWidth(column);
    const int lacking = columns - table.viewport()->width();
    if (lacking <= 0 || !screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int wider = std::min(lacking, std::max(0, available.width() - frame.width()));
    const int overflow = frame.right() + wider - available.right();
    if (overflow > 0)
        move(x() - overflow, y());
    resize(width() + wider, height());
}
