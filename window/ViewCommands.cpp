/*
 * Fills the View menu and ties its commands to the main window, its plot and the windows beside
 * it. Overlay ticks travel both ways: a tick by the user is saved and handed to the main window,
 * while a change reported by the window only sets the ticks. The text size goes to the plot, to
 * PresentationScale and to the settings together. The constructor restores the remembered choices
 * while it builds the items, so the main window's graph must exist before it runs.
 */
#include "window/ViewCommands.h"

#include "gui/QtTypes.h"
#include "window/LightRaysWindow.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/Orbit3DWindow.h"
#include "window/OrbitDataWindow.h"
#include "window/PresentationScale.h"

#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "plot/Graph.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// These strings are the names under which the user's choices are stored; changing one loses the
// choice kept under the old name. The overlay keys also become part of their actions' object
// names.
const char* const settingsGroup = "View";
const char* const horizonKey = "ShowHorizon";
const char* const specialOrbitsKey = "ShowSpecialOrbits";
const char* const connectDotsKey = "ConnectDots";
const char* const particleKey = "ShowParticle";
const char* const readoutKey = "ShowLiveReadout";
const char* const plotTextScaleKey = "PlotTextScale";
} // namespace

// As a child of the menu this object is deleted with it, which also ends the connections that have
// it as receiver or context.
ViewCommands::ViewCommands(MainWndo& window, QMenu& menu) : QObject(&menu), m_window(window)
{
    QAction* orbitData = addCommand(menu, QStringLiteral("ViewOrbitData"), tr("Orbit Data"),
                                    QKeySequence(Qt::CTRL | Qt::Key_D),
                                    tr("Show r, E, L, the turning points, the precession and the effective "
                                       "potential of the current orbit in a window of their own"));
    connect(orbitData, &QAction::triggered, this, &ViewCommands::showOrbitData);
    QAction* comparison =
        addCommand(menu, QStringLiteral("ViewOrbitComparison"), tr("Orbit Comparison"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                   tr("Show the current orbit and each kept one side by side: model, start, "
                      "class, E, L, turning points, periapsis advance and how each ended"));
    connect(comparison, &QAction::triggered, this, &ViewCommands::showOrbitComparison);
    QAction* lightRays = addCommand(menu, QStringLiteral("ViewLightRays"), tr("Light Rays"),
                                    QKeySequence(Qt::CTRL | Qt::Key_R),
                                    tr("Send light rays past the hole in a window of their own: which "
                                       "are bent, which are captured, and the shadow's edge"));
    connect(lightRays, &QAction::triggered, this, &ViewCommands::showLightRays);
    QAction* orbit3D = addCommand(
        menu, QStringLiteral("ViewOrbit3D"), tr("3-D Orbit"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
        tr("Follow an orbit off the equator in three dimensions, with its top and side "
           "views, its Carter constant, its three frequencies and its plane's precession"));
    connect(orbit3D, &QAction::triggered, this, &ViewCommands::showOrbit3D);
    connect(&m_window, &MainWndo::inclinedStartAsked, this,
            [this](const Orbit3DRun::Start& start, const std::string& note) {
                // m_orbit3D is null until this call has made the window, so it must come before
                // applyStart.
                showOrbit3D();
                m_orbit3D->applyStart(start, note);
            });
    menu.addSeparator();
    m_horizon =
        addOverlay(menu, horizonKey, tr("Show Horizon"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                   tr("Draw the central object as a disk of the horizon's radius"));
    m_specialOrbits = addOverlay(menu, specialOrbitsKey, tr("Show Special Orbits"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                                 tr("Draw the innermost stable circular orbit, the photon orbit and the "
                                    "ergosphere as labelled circles"));
    m_connectDots =
        addOverlay(menu, connectDotsKey, tr("Connect Dots"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                   tr("Join the dots with a thin line and mark the latest one "
                      "with an arrow"));
    m_particle = addOverlay(menu, particleKey, tr("Show Direction of Motion"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
                            tr("Ring the particle at its latest point and draw an arrow the way it "
                               "moves, on the screen and in pictures"));
    m_readout =
        addOverlay(menu, readoutKey, tr("Show Live Readout"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
                   tr("Show τ, the far observer's t, the orbit's class and the advance so far in "
                      "large type in a free corner of the plot"));
    // Needs all five overlay items, since it reads each one. Restoring the ticks did not reach the
    // window, so this call hands them over for the first time.
    applyOverlays();
    // Connected after the first hand-over, whose choice the items already show.
    connect(&window, &MainWndo::overlaysChanged, this, &ViewCommands::showOverlays);
    menu.addSeparator();
    addPlotTextCommands(menu);
    menu.addSeparator();
    addFullScreenCommand(menu);
}

// For a projector: the main window on the whole screen, the layout as it is. F11 or Ctrl+Shift+F
// toggles it, and Esc leaves it, as in a presentation.
void ViewCommands::addFullScreenCommand(QMenu& menu)
{
    QAction* full =
        addCommand(menu, QStringLiteral("ViewFullScreen"), tr("Full Screen"), QKeySequence(Qt::Key_F11),
                   tr("Show the main window on the whole screen, for a projector; F11 or Esc "
                      "leaves it"));
    // setShortcuts replaces the whole list, so F11 is named again; the first entry is the one the
    // menu displays.
    full->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    full->setCheckable(true);
    // The menu, both keys and Esc all end in this signal, so the window is switched in one place.
    connect(full, &QAction::toggled, this, [this](bool on) {
        if (on)
            m_window.showFullScreen();
        else
            m_window.showNormal();
    });
    // Esc is no menu command: an action of the window's own, live only while it is full screen.
    auto* leave = new QAction(tr("Leave Full Screen"), &m_window);
    leave->setObjectName(QStringLiteral("ViewLeaveFullScreen"));
    leave->setShortcut(QKeySequence(Qt::Key_Escape));
    leave->setStatusTip(tr("Show the main window at its own size again"));
    leave->setEnabled(false);
    m_window.addAction(leave);
    // Esc only unticks the menu item; the toggled signal that follows restores the window and
    // disables this action again.
    connect(leave, &QAction::triggered, full, [full] { full->setChecked(false); });
    connect(full, &QAction::toggled, leave, &QAction::setEnabled);
}

void ViewCommands::addPlotTextCommands(QMenu& menu)
{
    // The lambdas below keep this reference, so the graph must live as long as the commands can be
    // triggered.
    Graph& plot = *m_window.MainGraph();
    QAction* larger = addCommand(menu, QStringLiteral("ViewLargerPlotText"), tr("Larger Plot Text"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                 tr("Make the plot's labels, titles and dots larger, and the texts and "
                                    "plots of Orbit Data, Light Rays and the handbook, to be read from "
                                    "the back of a room"));
    // The key that carries "+" needs Shift on most keyboards; Ctrl+= reaches the same command.
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QAction::triggered, this, [this, &plot] {
        // At the last step, 3, the next scale is 3 again; the fit is then not asked about and no
        // message appears. From 2 the step is 3, and it is taken only if the plot's frame still
        // fits.
        const double next = nextPlotTextScale(plot.plotScale(), +1);
        // Larger text in too small a plot would leave no frame to draw in.
        if (next != plot.plotScale() && !plot.frameFitsAtScale(next)) {
            services().MsgBox(
                toUtf8(tr("The plot text is as large as the plot's size allows. Make the window "
                          "larger for larger text.")));
            // Leaves before anything changes, so the plot and the settings both keep the present
            // scale.
            return;
        }
        setPlotTextScale(next);
    });
    QAction* smaller = addCommand(menu, QStringLiteral("ViewSmallerPlotText"), tr("Smaller Plot Text"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Minus),
                                  tr("Make the plot's labels, titles and dots smaller again"));
    connect(smaller, &QAction::triggered, this,
            [this, &plot] { setPlotTextScale(nextPlotTextScale(plot.plotScale(), -1)); });
    QAction* normal = addCommand(menu, QStringLiteral("ViewNormalPlotText"), tr("Normal Plot Text"),
                                 QKeySequence(Qt::CTRL | Qt::Key_0),
                                 tr("Show the plot's labels, titles and dots at their normal size"));
    connect(normal, &QAction::triggered, this, [this] { setPlotTextScale(1); });

    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    const double remembered = settings.value(QLatin1String(plotTextScaleKey), 1.0).toDouble();
    // Only a step is taken from the settings file: a hand-edited value could be anything.
    const auto* step = std::find(std::begin(plotTextScales), std::end(plotTextScales), remembered);
    // Comparing for equality works because 1, 1.5, 2 and 3 are exact as doubles. A stored 1.7, or
    // a text that is no number and so reads as 0, matches no step and gives 1.
    plot.setPlotScale(step != std::end(plotTextScales) ? *step : 1);
    // Set directly rather than through setPlotTextScale, so starting up does not write to the
    // settings.
    PresentationScale::of(m_window).setScale(plot.plotScale());
}

// Relies on plotTextScales being in ascending order, as both searches are binary. From 1.5, up
// finds 2, while down finds 1.5 itself and returns the step before it, 1. From 1.7, up gives 2,
// and down finds 2 and returns 1.5. At the ends the scale stays: 3 up is 3, 1 down is 1. Any
// direction not above zero counts as down.
double ViewCommands::nextPlotTextScale(double scale, int direction)
{
    if (direction > 0) {
        const auto* larger = std::upper_bound(std::begin(plotTextScales), std::end(plotTextScales), scale);
        return larger != std::end(plotTextScales) ? *larger : plotTextScales[std::size(plotTextScales) - 1];
    }
    // For a scale above the last step this is the end of the array, and the element before it is
    // still valid: 4 goes down to 3.
    const auto* notSmaller = std::lower_bound(std::begin(plotTextScales), std::end(plotTextScales), scale);
    return notSmaller != std::begin(plotTextScales) ? *(notSmaller - 1) : plotTextScales[0];
}

// Applies the scale without asking whether the plot's frame fits, so a caller that enlarges the
// text has to check that first, as the Larger Plot Text command does.
void ViewCommands::setPlotTextScale(double scale)
{
    m_window.MainGraph()->setPlotScale(scale);
    PresentationScale::of(m_window).setScale(scale);
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    settings.setValue(QLatin1String(plotTextScaleKey), scale);
}

// Makes a ticked menu item that starts from its stored value, or unticked when none is stored. The
// handler keeps the key's pointer, not a copy of its text, so the key must outlive the item; the
// constants above do.
QAction* ViewCommands::addOverlay(QMenu& menu, const char* key, const QString& caption,
                                  const QKeySequence& shortcut, const QString& tip)
{
    QAction* item = addCommand(menu, QStringLiteral("View") + QLatin1String(key), caption, shortcut, tip);
    item->setCheckable(true);
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    item->setChecked(settings.value(QLatin1String(key), false).toBool());
    // Connected only after the stored tick is set. Earlier, a restored tick would run
    // applyOverlays during construction, while the members for the later items are still null.
    connect(item, &QAction::toggled, this, [this, key](bool on) {
        QSettings settings;
        settings.beginGroup(QLatin1String(settingsGroup));
        settings.setValue(QLatin1String(key), on);
        applyOverlays();
    });
    return item;
}

// Builds the whole choice from the ticks each time, so one changed item passes the other four on
// as they stand.
void ViewCommands::applyOverlays()
{
    OverlayChoice choice;
    choice.horizon = m_horizon->isChecked();
    choice.specialOrbits = m_specialOrbits->isChecked();
    choice.connectDots = m_connectDots->isChecked();
    choice.particle = m_particle->isChecked();
    choice.readout = m_readout->isChecked();
    m_window.setOverlays(choice);
}

// A choice made elsewhere (a lesson's start) is shown, not remembered: the settings keep the
// reader's own.
void ViewCommands::showOverlays()
{
    const OverlayChoice& choice = m_window.overlays();
    // A further overlay needs its pair here as well as its line in applyOverlays; with only one of
    // them, the ticks and the window's choice would part.
    const std::pair<QAction*, bool> items[] = {{m_horizon, choice.horizon},
                                               {m_specialOrbits, choice.specialOrbits},
                                               {m_connectDots, choice.connectDots},
                                               {m_particle, choice.particle},
                                               {m_readout, choice.readout}};
    for (const auto& [item, on] : items) {
        // Without the blocker, setChecked would emit toggled and the handler from addOverlay would
        // store the lesson's choice as the reader's. It would also call applyOverlays while the
        // items further down still hold their old ticks, undoing part of the choice being shown.
        const QSignalBlocker quiet(item);
        item->setChecked(on);
    }
}

void ViewCommands::showOrbitData()
{
    // Nothing here resets this pointer once it is set, so the window has to survive being closed;
    // the next call shows the same one again. The 3-D Orbit and Light Rays windows are held the
    // same way.
    if (!m_orbitData)
        m_orbitData = new OrbitDataWindow(m_window);
    m_orbitData->showBeside();
}

void ViewCommands::showOrbitComparison()
{
    // Makes the window if there is none yet, so the pointer used next is set.
    showOrbitData();
    m_orbitData->showComparison(true);
}

// Serves both the menu command and a start sent by the main window, which relies on m_orbit3D
// being set on return.
void ViewCommands::showOrbit3D()
{
    if (!m_orbit3D)
        m_orbit3D = new Orbit3DWindow(m_window);
    m_orbit3D->showBeside();
}

// A second call makes no second window, so what the first one holds is still there when it is
// shown again.
void ViewCommands::showLightRays()
{
    if (!m_lightRays)
        m_lightRays = new LightRaysWindow(m_window);
    m_lightRays->showBeside();
}
