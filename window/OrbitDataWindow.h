#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

class MainWndo;
class PotentialPlot;
class QGridLayout;
class QLabel;

// The Orbit Data window: a tool window beside the main window with the current run's numbers
// (model, r, φ, τ, t, E, L, energy drift, turning points, periapsis advance, special radii and
// how the orbit ended) and its effective-potential plot.
//
// It follows the main window's screen updates, but only while it is shown: hidden, it does no
// work, and it catches up when shown again. It reads the run at most ten times a second, after
// the update that asked for it has returned: a fast continuous run then pays for the numbers
// and the potential plot once per glance, not once per tick. The main window owns it (it is a
// child window).
class OrbitDataWindow : public QWidget {
    Q_OBJECT

public:
    explicit OrbitDataWindow(MainWndo& main);
    ~OrbitDataWindow() override;

    // Shows the window, the first time where it was last left (or else to the right of the main
    // window), always whole on the screen, and raises it.
    void showBeside();
    // Reads the run again and redraws, now.
    void refresh();
    // Whether a screen update has asked for a refresh that has not run yet.
    bool refreshPending() const { return m_refreshTimer.isActive(); }

    // The value label of a readout by its name (OrbitReadouts.h); null for an unknown name.
    QLabel* value(const QString& name) const;
    PotentialPlot& potential() const { return *m_plot; }
    // How many times the window has read the run, for checking that it idles while hidden.
    int refreshCount() const { return m_refreshes; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void followMain();
    void fill();

    MainWndo& m_main;
    QGridLayout* m_rows = nullptr;
    std::unique_ptr<PotentialPlot> m_plot;
    QTimer m_refreshTimer;
    bool m_placed = false;
    int m_refreshes = 0;
};
