/*
 * Builds and runs a window that follows one orbit, held in m_run, and shows it in three graphs at
 * once. A start comes from the form through startFromForm or from a caller through applyStart;
 * both end in begin, which starts the run, sets the graphs' ranges and redraws. The step buttons,
 * their menu commands and the timer then advance m_run and call redraw, which refreshes graphs and
 * readouts together. Turning changes m_camera and redraws the 3-D graph alone. A graph has a
 * picture only once Event_Open has run, hence the tests of GPict along the way.
 */
#include "window/Orbit3DWindow.h"

#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/QtTypes.h"
#include "gui/WholeFile.h"
#include "io/InclinedCsv.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "plot/GraphHost.h"
#include "sim/InclinedKerr.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/PlotFiles.h"
#include "window/ToolWindow.h"
#include "window/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

namespace {
constexpr int view3DSide = 560; // pixels of the 3-D view when the window first opens
// showBeside takes 20 off this for the height, so the two stacked views make 2 * 280 = 560 pixels,
// the side of the 3-D view next to them, before the grid's spacing.
constexpr int sideViewSide = 300;
// The least side of each graph once the window has been placed; the larger sizes above hold only
// while showBeside works out the opening size.
constexpr int smallestSide = 200;
constexpr int gapToMain = 8;
constexpr double degreesPerPixel = 0.5; // a drag across a 560-pixel view turns it by 280°
constexpr double degreesPerKey = 5;
// One wheel event zooms in by 1.25 or out by 1/1.25 = 0.8, so a step in and a step out cancel.
constexpr double wheelZoom = 1.25;
constexpr int tickMilliseconds = 50; // the main window's run ticks at this pace

// Seven significant digits for the printed caption: 0.5 stays "0.5", a third becomes "0.3333333".
QString number(double value) { return QString::number(value, 'g', 7); }

using OrbitView3D::Kind;
// The order fixes the index into m_hosts and m_graphs. ThreeD must stay first: the constructor
// makes graph 0 the turning one, and turn, resetView, saving, copying and printing all address
// m_graphs[0].
constexpr std::array<Kind, 3> kinds{Kind::ThreeD, Kind::Top, Kind::Side};

} // namespace

// The 3-D view's graph: a drag with the left button and the arrow keys turn it instead of
// selecting a range, the wheel zooms; + − 0 zoom as on every plot.
class Orbit3DWindow::TurningGraph : public GraphWidget {
public:
    TurningGraph(QWidget* parent, GraphHost* host, Orbit3DWindow& window)
        : GraphWidget(parent, host),
          m_window(window)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button starts a turn; the others keep what GraphWidget does with them.
        if (event->button() != Qt::LeftButton)
            return GraphWidget::mousePressEvent(event);
        // The arrow keys reach keyPressEvent only while this graph has the focus.
        setFocus(Qt::MouseFocusReason);
        m_last = event->position().toPoint();
        m_dragging = true;
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Without a drag begun by mousePressEvent, the move belongs to GraphWidget.
        if (!m_dragging)
            return GraphWidget::mouseMoveEvent(event);
        const QPoint p = event->position().toPoint();
        const QPoint moved = p - m_last;
        // Moving m_last on with each event hands turn just the increment, not the whole drag
        // again. From (100, 100) to (110, 104) the call below is turn(-5, 2).
        m_last = p;
        // The scene follows the pointer: right turns its near side right, down shows it from higher.
        m_window.turn(-moved.x() * degreesPerPixel, moved.y() * degreesPerPixel);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The press that began the drag was kept from GraphWidget, so the release that ends it is
        // kept from it too.
        if (!m_dragging)
            return GraphWidget::mouseReleaseEvent(event);
        m_dragging = false;
        event->accept();
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // Only the sign of the vertical delta counts, so each event is one zoom step whatever its
        // size. A purely horizontal scroll gives 0 and, like a graph without a picture, goes to
        // QWidget's handler, which ignores the event and so lets it pass to the parent.
        const int steps = event->angleDelta().y();
        if (steps == 0 || !GPict)
            return QWidget::wheelEvent(event);
        ZoomAboutCentre(steps > 0 ? wheelZoom : 1 / wheelZoom);
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A key press equals a drag of 10 pixels (10 * 0.5 = 5 degrees): Right matches a drag to
        // the right, while Up raises the viewpoint as a drag downwards does.
        switch (event->key()) {
        case Qt::Key_Left: m_window.turn(degreesPerKey, 0); break;
        case Qt::Key_Right: m_window.turn(-degreesPerKey, 0); break;
        case Qt::Key_Up: m_window.turn(0, degreesPerKey); break;
        case Qt::Key_Down: m_window.turn(0, -degreesPerKey); break;
        // Must return here: the accept below is for the arrow keys, and GraphWidget still has to
        // see + − 0.
        default: return GraphWidget::keyPressEvent(event);
        }
        event->accept();
    }

private:
    Orbit3DWindow& m_window;
    QPoint m_last;
    bool m_dragging = false;
};

// The order matters: startFromForm reads the form's fields and writes to m_message and m_readout,
// so it runs after these exist, and the graphs are opened after it.
Orbit3DWindow::Orbit3DWindow(MainWndo& main) : QMainWindow(&main, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("Orbit3D"));
    setWindowTitle(tr("3-D Orbit"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    auto* views = new QGridLayout;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        m_hosts[i] = std::make_unique<Orbit3DView>(m_run, m_camera, kinds[i]);
        // The host gets the address of m_note, not its text, so a changed note shows at the next
        // redraw without another call.
        m_hosts[i]->showNote(&m_note);
        GraphWidget* graph = i == 0 ? new TurningGraph(content, m_hosts[i].get(), *this)
                                    : new GraphWidget(content, m_hosts[i].get());
        graph->setMinimumSize(smallestSide, smallestSide);
        // A click gives a graph the focus, and with it the zoom keys; Tab passes the graphs by and
        // stays with the form and buttons.
        graph->setFocusPolicy(Qt::ClickFocus);
        m_graphs[i] = graph;
    }
    m_graphs[0]->setObjectName(QStringLiteral("Orbit3DView"));
    m_graphs[1]->setObjectName(QStringLiteral("Orbit3DTop"));
    m_graphs[2]->setObjectName(QStringLiteral("Orbit3DSide"));
    m_graphs[0]->setStatusTip(tr("Drag or use the arrow keys to turn the view; the wheel, + and - zoom, 0 "
                                 "returns"));
    // The 3-D view spans both rows, with the top view over the side view to its right; the column
    // stretches below share extra width 2 to 1.
    views->addWidget(m_graphs[0], 0, 0, 2, 1);
    views->addWidget(m_graphs[1], 0, 1);
    views->addWidget(m_graphs[2], 1, 1);
    views->setColumnStretch(0, 2);
    views->setColumnStretch(1, 1);
    layout->addLayout(views, 1);
    layout->addWidget(makeForm());
    layout->addWidget(makeRunControls());
    m_message = new QLabel(content);
    m_message->setObjectName(QStringLiteral("Orbit3DMessage"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #b00000"));
    // A line kept for it, so that the controls stay where they are when a message comes or goes.
    m_message->setMinimumHeight(m_message->fontMetrics().height());
    layout->addWidget(m_message);
    m_readout = new QLabel(content);
    m_readout->setObjectName(QStringLiteral("Orbit3DReadout"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_readout);
    setCentralWidget(content);
    // Called for its effect: QMainWindow makes the status bar on the first call, and the status
    // tips set on the controls need one to appear in.
    statusBar();
    addCommands();
    // Only set up here; toggleGo starts and stops it.
    m_timer = new QTimer(this);
    m_timer->setInterval(tickMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &Orbit3DWindow::tick);

    // The form's first start is the run's, so that the views open with an orbit.
    startFromForm();
    // No graph had a picture during the start above, so begin and redraw passed them by; they get
    // their first pictures here, with the run already in place.
    for (GraphWidget* graph : m_graphs) {
        graph->Event_Open();
        graph->installEventFilter(this);
    }
}

// As on the main window: the plots' messages wait until the resize has returned, and a stretch of
// sizes that all fail tells its failure once.
bool Orbit3DWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        for (GraphWidget* graph : m_graphs)
            if (watched == graph && graph->GPict) {
                // The first resize that raises a message runs under Defer and is told once it
                // returns. It sets m_layoutFailing, so the next ones run under Drop and stay
                // silent until one raises nothing and clears the flag.
                const MessageHold hold(m_layoutFailing ? MessageHold::Drop : MessageHold::Defer);
                graph->HandleResize();
                m_layoutFailing = hold.Raised();
            }
    // The event is not consumed: the graph still receives its resize.
    return QMainWindow::eventFilter(watched, event);
}

// The graphs are child widgets, deleted by the base class's destructor after this class's members,
// m_hosts among them, are gone. They are therefore closed and cut off from their hosts here, while
// the hosts still exist.
Orbit3DWindow::~Orbit3DWindow()
{
    for (GraphWidget* graph : m_graphs) {
        if (graph->GPict)
            graph->Event_Close();
        graph->setHost(nullptr);
    }
}

// Lays out the two ways to describe a start, a row for each, with the spin they share at the end
// of the first. The values set here are what the constructor's first startFromForm reads, so they
// must form a start that can run.
QWidget* Orbit3DWindow::makeForm()
{
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto field = [form](const char* name, const QString& text, const QString& tip) {
        auto* edit = new QLineEdit(text, form);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setStatusTip(tip);
        edit->setMaximumWidth(90);
        return edit;
    };
    m_byShape = new QRadioButton(tr("Shape:"), form);
    m_byShape->setObjectName(QStringLiteral("Orbit3DByShape"));
    m_byShape->setStatusTip(tr("Start the orbit from its shape: semi-latus rectum p, eccentricity e and "
                               "x = cos of the inclination"));
    m_byStart = new QRadioButton(tr("Tilted start:"), form);
    m_byStart->setObjectName(QStringLiteral("Orbit3DByStart"));
    m_byStart->setStatusTip(
        tr("Start at r0 with a fraction of the circular speed, tilted out of the plane by "
           "the inclination"));
    m_byShape->setChecked(true);
    auto* group = new QButtonGroup(form);
    group->addButton(m_byShape);
    group->addButton(m_byStart);
    // With the opening values p = 10 and e = 0.2 the orbit turns at 10/1.2 ≈ 8.33 and 10/0.8 =
    // 12.5.
    m_p = field("Orbit3DP", QStringLiteral("10"),
                tr("Semi-latus rectum p, above 0: the orbit turns at p/(1 + e) "
                   "and p/(1 - e)"));
    m_e = field("Orbit3DE", QStringLiteral("0.2"), tr("Eccentricity e, from 0 to below 1"));
    m_x = field("Orbit3DX", QStringLiteral("0.5"),
                tr("x = cos of the inclination, from -1 to 1: 1 prograde in "
                   "the plane, 0 polar, negative retrograde"));
    m_r0 = field("Orbit3DR0", QStringLiteral("15"), tr("The start's radius r0"));
    m_omFrac = field("Orbit3DOmFrac", QStringLiteral("0.9"),
                     tr("The start's angular speed as a fraction of the circular one, -1 to 1"));
    m_inclination = field("Orbit3DInclination", QStringLiteral("30"),
                          tr("How far the start's velocity is tilted towards +z, 0 to 180 degrees"));
    // The main window's spin is read once, while the form is built; a spin of 0 there is replaced
    // by 0.9. Later changes in the main window do not alter this field.
    m_spin = field("Orbit3DSpin",
                   QString::number(m_main.currentStart().spin == 0 ? 0.9 : m_main.currentStart().spin),
                   tr("The hole's spin a, 0 to 1"));
    auto* start = new QPushButton(tr("Start"), form);
    start->setObjectName(QStringLiteral("Orbit3DStart"));
    start->setStatusTip(tr("Begin the orbit the form describes (Ctrl+Return)"));
    connect(start, &QPushButton::clicked, this, &Orbit3DWindow::startFromForm);
    const auto label = [form](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, form);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(m_byShape, 0, 0);
    grid->addWidget(label(tr("p"), m_p), 0, 1);
    grid->addWidget(m_p, 0, 2);
    grid->addWidget(label(tr("e"), m_e), 0, 3);
    grid->addWidget(m_e, 0, 4);
    grid->addWidget(label(tr("x"), m_x), 0, 5);
    grid->addWidget(m_x, 0, 6);
    grid->addWidget(label(tr("Spin a"), m_spin), 0, 7);
    grid->addWidget(m_spin, 0, 8);
    grid->addWidget(m_byStart, 1, 0);
    grid->addWidget(label(tr("r0"), m_r0), 1, 1);
    grid->addWidget(m_r0, 1, 2);
    grid->addWidget(label(tr("Speed"), m_omFrac), 1, 3);
    grid->addWidget(m_omFrac, 1, 4);
    grid->addWidget(label(tr("Tilt (°)"), m_inclination), 1, 5);
    grid->addWidget(m_inclination, 1, 6);
    grid->addWidget(start, 1, 8);
    grid->setColumnStretch(9, 1);
    // Return in a field starts the orbit by the row whose radio button is checked, even if the
    // field is in the other row.
    for (QLineEdit* edit : {m_p, m_e, m_x, m_r0, m_omFrac, m_inclination, m_spin})
        connect(edit, &QLineEdit::returnPressed, this, &Orbit3DWindow::startFromForm);
    return form;
}

QWidget* Orbit3DWindow::makeRunControls()
{
    auto* controls = new QWidget(this);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    m_steps = new QSpinBox(controls);
    m_steps->setObjectName(QStringLiteral("Orbit3DStepCount"));
    m_steps->setRange(1, 1'000'000);
    // The spin box opens at one radial period's worth of steps, so at first Steps does the same as
    // One Orbit; setValue would clamp a number outside the range above.
    m_steps->setValue(int(Orbit3DRun::stepsPerOrbit));
    m_steps->setStatusTip(
        tr("How many steps Steps makes; %1 steps make one radial period").arg(Orbit3DRun::stepsPerOrbit));
    const auto button = [controls](const char* name, const QString& text, const QString& tip) {
        auto* b = new QPushButton(text, controls);
        b->setObjectName(QString::fromLatin1(name));
        b->setStatusTip(tip);
        return b;
    };
    QPushButton* steps =
        button("Orbit3DStepButton", tr("Steps"), tr("Run the number of steps beside it (Ctrl+T)"));
    QPushButton* orbit = button("Orbit3DOneOrbit", tr("One Orbit"), tr("Run one radial period (Ctrl+1)"));
    // Kept as a member because toggleGo changes its caption between Go and Stop.
    m_go = button("Orbit3DGo", tr("Go"), tr("Run on at the main window's run speed, or stop (Ctrl+G)"));
    QPushButton* reset =
        button("Orbit3DResetView", tr("Reset View"), tr("Turn and zoom the 3-D view back (Ctrl+0)"));
    m_tail = new QCheckBox(tr("Fading tail"), controls);
    m_tail->setObjectName(QStringLiteral("Orbit3DTail"));
    m_tail->setStatusTip(tr("Show the latest three radial periods whole and fade the older dots"));
    connect(steps, &QPushButton::clicked, this, &Orbit3DWindow::stepMany);
    connect(orbit, &QPushButton::clicked, this, &Orbit3DWindow::oneOrbit);
    connect(m_go, &QPushButton::clicked, this, &Orbit3DWindow::toggleGo);
    connect(reset, &QPushButton::clicked, this, &Orbit3DWindow::resetView);
    // Each host has its own tail setting, so the three are set alike before a single redraw shows
    // the change.
    connect(m_tail, &QCheckBox::toggled, this, [this](bool shown) {
        for (const std::unique_ptr<Orbit3DView>& host : m_hosts)
            host->setTail(shown);
        redraw();
    });
    row->addWidget(m_steps);
    row->addWidget(steps);
    row->addWidget(orbit);
    row->addWidget(m_go);
    row->addSpacing(16);
    row->addWidget(m_tail);
    row->addWidget(reset);
    row->addStretch(1);
    return controls;
}

// The commands call the same slots as the form's and row's buttons, so a change to one of those
// slots reaches both.
void Orbit3DWindow::addCommands()
{
    QMenu* file = menuBar()->addMenu(tr("File"));
    connect(addCommand(*file, QStringLiteral("Orbit3DSaveImage"), tr("Save Image..."),
                       QKeySequence(Qt::CTRL | Qt::Key_S),
                       tr("Save the 3-D view as a PNG picture (1x, 2x or 4x its pixels), an SVG drawing or a "
                          "PDF page")),
            &QAction::triggered, this, &Orbit3DWindow::saveImage);
    connect(addCommand(*file, QStringLiteral("Orbit3DExportTrajectory"), tr("Export Trajectory..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                       tr("Save the run's steps as CSV: step, lambda, tau, t, r, theta, phi, x, y, z")),
            &QAction::triggered, this, &Orbit3DWindow::exportTrajectory);
    connect(addCommand(*file, QStringLiteral("Orbit3DPrint"), tr("Print..."),
                       QKeySequence(Qt::CTRL | Qt::Key_P),
                       tr("Print the 3-D view on one page, with the orbit's shape and spin under it")),
            &QAction::triggered, this, &Orbit3DWindow::print);
    file->addSeparator();
    connect(addCommand(*file, QStringLiteral("Orbit3DClose"), tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_W),
                       tr("Close the 3-D Orbit window (also Escape)")),
            &QAction::triggered, this, &QWidget::close);
    QMenu* edit = menuBar()->addMenu(tr("Edit"));
    connect(addCommand(*edit, QStringLiteral("Orbit3DCopy"), tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C),
                       tr("Copy the 3-D view to the clipboard as a picture")),
            &QAction::triggered, this, &Orbit3DWindow::copyImage);
    QMenu* orbit = menuBar()->addMenu(tr("Orbit"));
    connect(addCommand(*orbit, QStringLiteral("Orbit3DStartCommand"), tr("Start"),
                       QKeySequence(Qt::CTRL | Qt::Key_Return), tr("Begin the orbit the form describes")),
            &QAction::triggered, this, &Orbit3DWindow::startFromForm);
    connect(addCommand(*orbit, QStringLiteral("Orbit3DStepsCommand"), tr("Steps"),
                       QKeySequence(Qt::CTRL | Qt::Key_T), tr("Run the number of steps the form gives")),
            &QAction::triggered, this, &Orbit3DWindow::stepMany);
    connect(addCommand(*orbit, QStringLiteral("Orbit3DOneOrbitCommand"), tr("One Orbit"),
                       QKeySequence(Qt::CTRL | Qt::Key_1), tr("Run one radial period")),
            &QAction::triggered, this, &Orbit3DWindow::oneOrbit);
    connect(addCommand(*orbit, QStringLiteral("Orbit3DGoCommand"), tr("Go/Stop"),
                       QKeySequence(Qt::CTRL | Qt::Key_G),
                       tr("Run on at the main window's run speed, or stop")),
            &QAction::triggered, this, &Orbit3DWindow::toggleGo);
    QMenu* view = menuBar()->addMenu(tr("View"));
    connect(addCommand(*view, QStringLiteral("Orbit3DResetCommand"), tr("Reset View"),
                       QKeySequence(Qt::CTRL | Qt::Key_0),
                       tr("Turn and zoom the 3-D view back to where it opened")),
            &QAction::triggered, this, &Orbit3DWindow::resetView);
    closeWithEscapeAndCtrlW(*this);
}

void Orbit3DWindow::showBeside()
{
    // First showing only: later calls leave the window's place and size alone and just bring it to
    // the front.
    if (!m_placed) {
        // The opening size is reached through temporary minimum sizes: adjustSize must respect
        // them, and they are lowered again at once so that the user can make the window smaller.
        m_graphs[0]->setMinimumSize(view3DSide, view3DSide);
        m_graphs[1]->setMinimumSize(sideViewSide, sideViewSide - 20);
        m_graphs[2]->setMinimumSize(sideViewSide, sideViewSide - 20);
        adjustSize();
        for (GraphWidget* graph : m_graphs)
            graph->setMinimumSize(smallestSide, smallestSide);
        // The rectangle puts the window 8 pixels past the main window's top right corner, at the
        // size just worked out. If that corner is at x = 899, the left edge goes to 907.
        WindowPlacement::keep(*this, objectName(),
                              QRect(m_main.frameGeometry().topRight() + QPoint(gapToMain, 0), size()));
        // With the focus on the 3-D view the arrow keys turn it at once, without a click first.
        m_graphs[0]->setFocus();
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

GraphWidget& Orbit3DWindow::view(Kind kind) const
{
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind)
            return *m_graphs[i];
    // A kind that is not in the table falls back to the 3-D view, so the reference is valid in
    // each case.
    return *m_graphs[0];
}

// The timer itself is the state; there is no separate flag to keep in step with it.
bool Orbit3DWindow::isGoing() const { return m_timer->isActive(); }

bool Orbit3DWindow::startFromForm()
{
    Orbit3DRun::Start start;
    // Only the checked row is read below, so a bad entry in the other row does not stop the start;
    // the fields of that row keep the defaults of Start.
    start.byShape = m_byShape->isChecked();
    const auto read = [this](QLineEdit* edit, const QString& name, double& into) {
        bool ok = false;
        // The C locale makes the point the decimal sign whatever the system's language is, which
        // matches how applyStart writes the fields.
        const double value = QLocale::c().toDouble(edit->text().trimmed(), &ok);
        if (!ok || !std::isfinite(value)) {
            m_message->setText(tr("%1 is not a number: \"%2\".").arg(name, edit->text()));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
        into = value;
        return true;
    };
    if (!read(m_spin, tr("Spin a"), start.a))
        return false;
    if (start.byShape) {
        // The || stops at the first field that fails, so the message, the focus and the selection
        // all concern that one field.
        if (!read(m_p, tr("p"), start.p) || !read(m_e, tr("e"), start.e) || !read(m_x, tr("x"), start.x))
            return false;
    } else if (!read(m_r0, tr("r0"), start.r0) || !read(m_omFrac, tr("Speed"), start.omFrac)
               || !read(m_inclination, tr("Tilt"), start.inclinationDeg)) {
        return false;
    }
    // A start of the form's own is no longer the lesson's; a refused one leaves it all as it was.
    std::string note = std::exchange(m_note, {});
    // begin redraws on success, so the note has to be empty before the call. On a refusal it
    // returns without drawing, and putting the text back is enough.
    if (begin(start))
        return true;
    m_note = std::move(note);
    return false;
}

bool Orbit3DWindow::applyStart(const Orbit3DRun::Start& start, const std::string& note)
{
    const auto show = [](QLineEdit* edit, double value) {
        // The shortest text that reads back as the same double: 0.1 shows as "0.1", and pressing
        // Start afterwards begins exactly this start again.
        edit->setText(QString::number(value, 'g', QLocale::FloatingPointShortest));
    };
    (start.byShape ? m_byShape : m_byStart)->setChecked(true);
    // Both rows are filled, whichever one is checked, so the form shows the whole of start.
    show(m_spin, start.a);
    show(m_p, start.p);
    show(m_e, start.e);
    show(m_x, start.x);
    show(m_r0, start.r0);
    show(m_omFrac, start.omFrac);
    show(m_inclination, start.inclinationDeg);
    // Set before begin, whose redraw already draws it.
    m_note = note;
    if (begin(start))
        return true;
    m_note.clear();
    return false;
}

// Shared end of both ways to start. A refusal returns before the graphs are touched, with the
// reason under the form and a beep. The timer is not stopped on success, so a run that was going
// continues with the new orbit.
bool Orbit3DWindow::begin(const Orbit3DRun::Start& start)
{
    const Result<void> begun = m_run.begin(start);
    if (!begun.ok()) {
        m_message->setText(QString::fromStdString(begun.message()));
        services().Beep();
        return false;
    }
    // Also removes the notice that tick leaves when the trajectory is full.
    m_message->clear();
    for (GraphWidget* graph : m_graphs)
        if (graph->GPict) {
            // The new orbit sets the range of all three graphs, and CantReturn drops the range a
            // zoom would have gone back to, since that belonged to the orbit before.
            OrbitView3D::setHalfRange(*graph, halfRangeOf(m_run));
            graph->CantReturn();
        }
    redraw();
    return true;
}

void Orbit3DWindow::stepMany()
{
    // The steps are made in one call and drawn once at the end, not step by step.
    m_run.step(m_steps->value());
    redraw();
}

void Orbit3DWindow::oneOrbit()
{
    m_run.step(Orbit3DRun::stepsPerOrbit);
    redraw();
}

void Orbit3DWindow::toggleGo()
{
    // Stopping is possible whenever the timer runs; starting needs a run that has begun and has
    // room left. Otherwise nothing happens and the button still says Go.
    if (m_timer->isActive()) {
        m_timer->stop();
        m_go->setText(tr("Go"));
    } else if (m_run.running() && !m_run.full()) {
        m_timer->start();
        m_go->setText(tr("Stop"));
    }
}

void Orbit3DWindow::tick()
{
    // The speed is read anew at each tick, so a change in the main window counts from the next
    // one. At 10 steps a tick, the 20 ticks of a second make 200 steps.
    m_run.step(m_main.runSpeed().stepsPerTick());
    if (m_run.full()) {
        // The timer is active while its own timeout is handled, so this call stops it and turns
        // the caption back to Go.
        toggleGo();
        m_message->setText(
            tr("The trajectory is full (%1 points): start again to go on.").arg(Orbit3DRun::maxPoints));
    }
    redraw();
}

void Orbit3DWindow::turn(double dAzimuth, double dElevation)
{
    const OrbitView3D::Camera turned = OrbitView3D::turned(m_camera, dAzimuth, dElevation);
    // No redraw when the turn leaves the camera as it was.
    if (turned == m_camera)
        return;
    m_camera = turned;
    if (m_graphs[0]->GPict)
        m_graphs[0]->ReDrawAll();
}

void Orbit3DWindow::resetView()
{
    // The camera goes back first because either branch below draws with it.
    m_camera = OrbitView3D::defaultView;
    GraphWidget& graph = *m_graphs[0];
    if (!graph.GPict)
        return;
    // If the graph is zoomed, returning from the zoom replaces the plain redraw, so the view is
    // drawn once and not twice.
    if (graph.canReturn())
        graph.RetFromZoom();
    else
        graph.ReDrawAll();
}

void Orbit3DWindow::saveImage()
{
    PlotFiles::saveImage(*m_graphs[0], tr("Save 3-D Orbit Image"), QStringLiteral("orbit-3d.png"));
}

void Orbit3DWindow::print()
{
    if (!m_run.running())
        return services().Beep();
    // The caption takes the shape from the run, not from the form: a tilted start is printed by
    // its p, e and x too, and edits not yet started do not show.
    const InclinedKerr::Shape& shape = m_run.orbit().shape;
    m_graphs[0]->PrintGraph(
        {}, toUtf8(tr("An orbit of p = %1, e = %2, x = cos θ_inc = %3 around a hole of spin a = %4")
                       .arg(number(shape.p), number(shape.e), number(shape.x), number(shape.a))));
}

void Orbit3DWindow::copyImage() { PlotFiles::copy(*m_graphs[0]); }

void Orbit3DWindow::exportTrajectory()
{
    if (!m_run.running())
        return services().Beep();
    const QString filter = tr("CSV files (*.csv)");
    const std::optional<SaveChoice> choice = services().AskSaveFile(
        toUtf8(tr("Export Trajectory")), toUtf8(PlotFiles::proposed(QStringLiteral("orbit-3d.csv"))),
        {toUtf8(filter)}, toUtf8(filter), ReplaceCheck::Dialog);
    // No choice means that the dialog was cancelled. The run is tested again because events are
    // handled while the dialog is open, so the test above may no longer hold.
    if (!choice || !m_run.running())
        return;
    QString path = toQt(choice->path);
    // A name without a suffix gets one: "orbit" becomes "orbit.csv", while "orbit.txt" stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // The run as it stands when the dialog closes; it goes on meanwhile, and may even restart.
    Orbit3DRun::Replay replay = m_run.replay();
    WholeFile file(path);
    if (const Result<void, QString> opened = file.open(); !opened.ok())
        return services().MsgBox(toUtf8(tr("The trajectory was not exported.\n%1").arg(opened.message())));
    // The start counts as row 0, so 3 steps give the 4 rows 0 to 3.
    const std::int64_t rows = replay.steps() + 1;
    bool stopped = false;
    {
        // The inner block ends the progress display before a message box can open below.
        const std::unique_ptr<Progress> progress =
            services().ShowProgress(toUtf8(tr("Exporting the trajectory...")), rows);
        // Rows are gathered in text and written 4096 at a time; 10,000 rows go out after rows
        // 4096, 8192 and 10,000. The header is already in text and leaves with the first block.
        constexpr std::int64_t rowsAWrite = 4096;
        std::string text(InclinedCsv::header);
        // A failed write gives the file a reason, which ends the loop; commitWhole then reports
        // the failure.
        for (std::int64_t k = 0; k < rows && file.reason().isEmpty(); ++k) {
            InclinedCsv::appendRow(text, k, replay.at(k));
            if ((k + 1) % rowsAWrite == 0 || k + 1 == rows) {
                file.write(text.data(), qint64(text.size()));
                text.clear();
                // Advance returns false when the user cancels; it is asked once a block, so a
                // Cancel takes effect after the block just written.
                if (!progress->Advance(k + 1)) {
                    stopped = true;
                    break;
                }
            }
        }
    }
    // A Cancel drops the file without a message, since the user asked for it.
    if (stopped)
        return file.discard();
    if (const Result<void, QString> written = file.commitWhole(); !written.ok())
        return services().MsgBox(toUtf8(tr("The trajectory was not exported.\n%1").arg(written.message())));
    // Reached only after the file was committed, so a failed or cancelled export does not change
    // what is remembered.
    PlotFiles::remember(path);
}

void Orbit3DWindow::redraw()
{
    // Skipping graphs without a picture lets begin run in the constructor, before they are opened;
    // the readouts are filled even then.
    for (GraphWidget* graph : m_graphs)
        if (graph->GPict)
            graph->ReDrawAll();
    showReadouts();
}

void Orbit3DWindow::showReadouts()
{
    QStringList lines;
    for (const std::string& line : orbit3DReadouts(m_run))
        lines << QString::fromStdString(line);
    m_readout->setText(lines.join(QLatin1Char('\n')));
}
