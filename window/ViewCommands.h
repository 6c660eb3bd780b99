#pragma once

#include <QObject>

class LightRaysWindow;
class Orbit3DWindow;
class MainWndo;
class OrbitDataWindow;
class QAction;
class QMenu;

// The View menu's commands: the Orbit Data and Light Rays windows, the orbit plot's overlays and the size of its
// text. The overlay choices and the text size are remembered between runs (QSettings, group
// "View"); overlays are off and the text at its normal size until first chosen.
// The commands belong to the menu they are put in; the window must outlive the menu.
class ViewCommands : public QObject {
    Q_OBJECT

public:
    ViewCommands(MainWndo& window, QMenu& menu);

    // Shows the Orbit Data window beside the main window, creating it the first time.
    void showOrbitData();
    OrbitDataWindow* orbitData() const { return m_orbitData; }
    // The same, on its comparison of the current orbit with the kept ones.
    void showOrbitComparison();
    // Shows the Light Rays window beside the main window, creating it the first time.
    void showLightRays();
    LightRaysWindow* lightRays() const { return m_lightRays; }
    // Shows the 3-D Orbit window beside the main window, creating it the first time.
    void showOrbit3D();
    Orbit3DWindow* orbit3D() const { return m_orbit3D; }

    // The plot's scale steps, from the normal size to one that reads from the back of a room.
    static constexpr double plotTextScales[] = {1, 1.5, 2, 3};
    // One step larger (+1) or smaller (-1); a scale between steps goes to the neighbouring one.
    static double nextPlotTextScale(double scale, int direction);

private:
    QAction* addOverlay(QMenu& menu, const char* key, const QString& caption, const QKeySequence& shortcut,
                        const QString& tip);
    // Hands the ticked items to the window; each item remembers itself when it changes.
    void applyOverlays();
    // Ticks the items the window's overlays are.
    void showOverlays();
    void addPlotTextCommands(QMenu& menu);
    void addFullScreenCommand(QMenu& menu);
    // Scales the orbit plot and remembers the scale.
    void setPlotTextScale(double scale);

    MainWndo& m_window;
    OrbitDataWindow* m_orbitData = nullptr; // a child of the main window, made on first use
    LightRaysWindow* m_lightRays = nullptr; // the same
    Orbit3DWindow* m_orbit3D = nullptr;     // the same
    QAction* m_horizon = nullptr;
    QAction* m_specialOrbits = nullptr;
    QAction* m_connectDots = nullptr;
    QAction* m_particle = nullptr;
    QAction* m_readout = nullptr;
};
