#pragma once

#include <QObject>

class MainWndo;
class OrbitDataWindow;
class QAction;
class QMenu;

// The View menu's commands: the Orbit Data window and the orbit plot's overlays. The overlay
// choices are remembered between runs (QSettings, group "View"); all are off until first chosen.
// The commands belong to the menu they are put in; the window must outlive the menu.
class ViewCommands : public QObject {
    Q_OBJECT

public:
    ViewCommands(MainWndo& window, QMenu& menu);

    // Shows the Orbit Data window beside the main window, creating it the first time.
    void showOrbitData();
    OrbitDataWindow* orbitData() const { return m_orbitData; }

private:
    QAction* addOverlay(QMenu& menu, const char* key, const QString& caption,
                        const QKeySequence& shortcut, const QString& tip);
    // Hands the ticked items to the window; each item remembers itself when it changes.
    void applyOverlays();

    MainWndo& m_window;
    OrbitDataWindow* m_orbitData = nullptr; // a child of the main window, made on first use
    QAction* m_horizon = nullptr;
    QAction* m_specialOrbits = nullptr;
    QAction* m_connectDots = nullptr;
};
