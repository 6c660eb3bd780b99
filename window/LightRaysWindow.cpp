#include "window/LightRaysWindow.h"

#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "gui/TypedNumber.h"
#include "orbitplot/LightPlot.h"
#include "orbitplot/LightReadout.h"
#include "plot/Graph.h"
#include "window/AccessibleReadouts.h"
#include "window/LightRaysPlot.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/PlotFiles.h"
#include "window/PresentationScale.h"
#include "window/ToolWindow.h"
#include "window/WindowPlacement.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
constexpr int plotSide = 620; // pixels of the plot when the window first opens
constexpr int smallestPlotSide = 240;
constexpr int gapToMain = 8; // pixels between the two windows
} // namespace

LightRaysWindow::LightRaysWindow(MainWndo& main) : QMainWindow(&main, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("LightRays"));
    setWindowTitle(tr("Light Rays"));
    followDesktopFont(*this);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(makeControls());
    m_plot = std::make_unique<LightRaysPlot>(content, main.currentStart().spin);
    GraphWidget& graph = m_plot->graph();
    graph.setMinimumSize(smallestPlotSide, smallestPlotSide);
    // Focus in a number field would take Ctrl+C and Ctrl+Z for its text: the window starts with
    // it on the plot, and a click or Tab brings it back there, where + - 0 zoom.
    graph.setFocusPolicy(Qt::StrongFocus);
    graph.setAccessibleName(tr("Light rays plot"));
    graph.describe = [this] { return plotDescription(); };
    layout->addWidget(&graph, 1);
    m_readout = new QLabel(tr("Click in the plot to send one more ray in at that height."), content);
    m_readout->setObjectName(QStringLiteral("LightReadout"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_readout);
    setCentralWidget(content);
    statusBar(); // where the commands' tips show
    addCommands();

    m_plot->launchedChanged = [this] { showLaunched(); };
    m_spin->setValue(m_plot->spin());
    connect(m_spin, &QDoubleSpinBox::valueChanged, this, [this](double a) { m_plot->setSpin(a); });
    connect(m_rayCount, &QSpinBox::valueChanged, this, [this](int count) { m_plot->setRayCount(count); });
    m_plot->open();
    graph.installEventFilter(this);
    PresentationScale::of(main).follow(*this, [this](double scale) {
        m_presentation = scale;
        PresentationScale::scaleFont(*this, scale);
        fitPlotScale();
    });
}

// The plot's text as large as the presentation asks where the plot's size allows it, so also
// again whenever the plot changes size.
void LightRaysWindow::fitPlotScale()
{
    GraphWidget& plot = m_plot->graph();
    const double fitting = PresentationScale::fittingPlotScale(plot, m_presentation);
    if (plot.GPict && fitting != plot.plotScale())
        plot.setPlotScale(fitting);
}

LightRaysWindow::~LightRaysWindow() = default;

QWidget* LightRaysWindow::makeControls()
{
    auto* controls = new QWidget(this);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    m_spin = new PointSpinBox(controls);
    m_spin->setObjectName(QStringLiteral("LightSpin"));
    m_spin->setRange(0, 1);
    m_spin->setSingleStep(0.05);
    m_spin->setDecimals(3);
    m_spin->setKeyboardTracking(false); // retrace once the number is typed, not at each digit
    m_spin->setStatusTip(tr("The hole's spin a, 0 to 1: rays with b > 0 move with it"));
    m_rayCount = new QSpinBox(controls);
    m_rayCount->setObjectName(QStringLiteral("LightRayCount"));
    m_rayCount->setRange(LightPlot::minRayCount, LightPlot::maxRayCount);
    m_rayCount->setValue(LightPlot::defaultRayCount);
    m_rayCount->setKeyboardTracking(false);
    m_rayCount->setStatusTip(tr("How many parallel rays come in, evenly spaced from b = -10 to 10"));
    auto* spinLabel = new QLabel(tr("Spin a:"), controls);
    spinLabel->setBuddy(m_spin);
    auto* countLabel = new QLabel(tr("Rays:"), controls);
    countLabel->setBuddy(m_rayCount);
    row->addWidget(spinLabel);
    row->addWidget(m_spin);
    row->addSpacing(16);
    row->addWidget(countLabel);
    row->addWidget(m_rayCount);
    row->addStretch(1);
    return controls;
}

void LightRaysWindow::addCommands()
{
    QMenu* file = menuBar()->addMenu(tr("File"));
    connect(
        addCommand(*file, QStringLiteral("LightSaveImage"), tr("Save Image..."),
                   QKeySequence(Qt::CTRL | Qt::Key_S),
                   tr("Save the light rays' plot as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing "
                      "or a PDF page")),
        &QAction::triggered, this, &LightRaysWindow::saveImage);
    connect(addCommand(*file, QStringLiteral("LightPrint"), tr("Print..."),
                       QKeySequence(Qt::CTRL | Qt::Key_P),
                       tr("Print the light rays' plot on one page, with the spin under it")),
            &QAction::triggered, this, &LightRaysWindow::print);
    file->addSeparator();
    QAction* close =
        addCommand(*file, QStringLiteral("LightClose"), tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_W),
                   tr("Close the Light Rays window (also Escape)"));
    close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    connect(close, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    connect(addCommand(*edit, QStringLiteral("LightCopy"), tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       tr("Copy the light rays' plot to the clipboard as a picture")),
            &QAction::triggered, this, &LightRaysWindow::copyImage);
    QMenu* rays = menuBar()->addMenu(tr("Rays"));
    connect(addCommand(
                *rays, QStringLiteral("LightAddRay"), tr("Add Ray..."), QKeySequence(Qt::Key_B),
                tr("Send one more ray in at an impact parameter b you type, as a click at its height does")),
            &QAction::triggered, this, &LightRaysWindow::askForRay);
    connect(addCommand(*edit, QStringLiteral("LightUndoZoom"), tr("Undo Zoom"),
                       QKeySequence(Qt::CTRL | Qt::Key_Z),
                       tr("Return to the whole plot after dragging out a rectangle to zoom into")),
            &QAction::triggered, this, &LightRaysWindow::undoZoom);
}

void LightRaysWindow::showBeside()
{
    if (!m_placed) {
        // The layout sizes the window around the plot's minimum: open it at the plot's full size.
        GraphWidget& graph = m_plot->graph();
        graph.setMinimumSize(plotSide, plotSide);
        adjustSize();
        graph.setMinimumSize(smallestPlotSide, smallestPlotSide);
        // The window's least size follows the plot's now, not at the next layout pass, so that
        // a screen lower than the window's full size can take it.
        centralWidget()->layout()->activate();
        layout()->activate();
        WindowPlacement::keep(*this, objectName(),
                              QRect(m_main.frameGeometry().topRight() + QPoint(gapToMain, 0), size()));
        graph.setFocus();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void LightRaysWindow::saveImage()
{
    PlotFiles::saveImage(m_plot->graph(), tr("Save Light Rays Image"), QStringLiteral("light-rays.png"));
}

void LightRaysWindow::print()
{
    m_plot->graph().PrintGraph({}, toUtf8(tr("Light rays past a hole of spin a = %1").arg(m_plot->spin())));
}

void LightRaysWindow::copyImage() { PlotFiles::copy(m_plot->graph()); }

void LightRaysWindow::undoZoom()
{
    Graph& graph = m_plot->graph();
    // Without a zoom to return from, the command beeps and leaves the plot alone.
    if (graph.canReturn())
        graph.RetFromZoom();
    else
        services().Beep();
}

// Any b, typed with the point or the comma; the plot draws the ray even where it lies outside the
// range in view.
void LightRaysWindow::askForRay()
{
    const QString suggested =
        m_plot->launched() ? QString::number(m_plot->launched()->b) : QStringLiteral("6");
    std::optional<std::string> typed =
        services().AskText(toUtf8(tr("Add Ray")), toUtf8(tr("Impact parameter b (GM):")), toUtf8(suggested));
    while (typed) {
        if (const std::optional<double> b = typedNumber(toQt(*typed))) {
            m_plot->launch(*b);
            return;
        }
        typed = services().AskText(toUtf8(tr("Add Ray")),
                                   toUtf8(tr("b must be a number, as 6 or -5.2. Impact parameter b (GM):")),
                                   *typed);
    }
}

QString LightRaysWindow::plotDescription() const
{
    QString what = tr("Light rays past a hole of spin a = %1, %2 rays")
                       .arg(QString::number(m_plot->spin(), 'f', 3))
                       .arg(m_plot->rayCount());
    if (m_plot->launched())
        what += QStringLiteral("; ") + m_readout->text();
    return what + QStringLiteral("; ") + viewDescription(m_plot->graph());
}

void LightRaysWindow::showLaunched()
{
    if (const auto& launched = m_plot->launched())
        m_readout->setText(toQt(lightReadout(m_plot->spin(), launched->b, launched->ray)));
}

bool LightRaysWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it is passed on below, so the graph still gets its own resize.
    if (event->type() == QEvent::Resize && watched == &m_plot->graph())
        plotResized();
    return QMainWindow::eventFilter(watched, event);
}

// As on the main window: the plot's messages wait until the resize has returned, and a stretch
// of sizes that all fail tells its failure once.
void LightRaysWindow::plotResized()
{
    const MessageHold hold(m_layoutFailing ? MessageHold::Drop : MessageHold::Defer);
    if (m_plot->graph().GPict)
        m_plot->graph().HandleResize();
    fitPlotScale();
    m_layoutFailing = hold.Raised();
}
