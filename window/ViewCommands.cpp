#include "window/ViewCommands.h"

#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/OrbitDataWindow.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace {
const char* const settingsGroup = "View";
const char* const horizonKey = "ShowHorizon";
const char* const specialOrbitsKey = "ShowSpecialOrbits";
const char* const connectDotsKey = "ConnectDots";
} // namespace

ViewCommands::ViewCommands(MainWndo& window, QMenu& menu) : QObject(&menu), m_window(window)
{
    QAction* orbitData =
        addCommand(menu, QStringLiteral("ViewOrbitData"), tr("Orbit Data"),
                   QKeySequence(Qt::CTRL | Qt::Key_D),
                   tr("Show r, E, L, the turning points, the precession and the effective "
                      "potential of the current orbit in a window of their own"));
    connect(orbitData, &QAction::triggered, this, &ViewCommands::showOrbitData);
    menu.addSeparator();
    m_horizon = addOverlay(menu, horizonKey, tr("Show Horizon"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                           tr("Draw the central object as a disk of the horizon's radius"));
    m_specialOrbits =
        addOverlay(menu, specialOrbitsKey, tr("Show Special Orbits"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                   tr("Draw the innermost stable circular orbit, the photon orbit and the "
                      "ergosphere as labelled circles"));
    m_connectDots = addOverlay(menu, connectDotsKey, tr("Connect Dots"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                               tr("Join the dots with a thin line and mark the latest one "
                                  "with an arrow"));
    applyOverlays();
}

QAction* ViewCommands::addOverlay(QMenu& menu, const char* key, const QString& caption,
                                  const QKeySequence& shortcut, const QString& tip)
{
    QAction* item = addCommand(menu, QStringLiteral("View") + QLatin1String(key), caption,
                               shortcut, tip);
    item->setCheckable(true);
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    item->setChecked(settings.value(QLatin1String(key), false).toBool());
    connect(item, &QAction::toggled, this, [this, key](bool on) {
        QSettings settings;
        settings.beginGroup(QLatin1String(settingsGroup));
        settings.setValue(QLatin1String(key), on);
        applyOverlays();
    });
    return item;
}

void ViewCommands::applyOverlays()
{
    OverlayChoice choice;
    choice.horizon = m_horizon->isChecked();
    choice.specialOrbits = m_specialOrbits->isChecked();
    choice.connectDots = m_connectDots->isChecked();
    m_window.setOverlays(choice);
}

void ViewCommands::showOrbitData()
{
    if (!m_orbitData)
        m_orbitData = new OrbitDataWindow(m_window);
    m_orbitData->showBeside();
}
