#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

class ClockPlot;
class GraphWidget;
class MainWndo;
class PotentialPlotWidget;
class QComboBox;
class QGridLayout;
class QLabel;
class QTableWidget;
class QTabWidget;

// The Orbit Data window: a tool window beside the main window with the current run's numbers
// (model, r, φ, τ, t, E, L, energy drift, turning points, periapsis advance, special radii and
// how the orbit ended) and its effective-potential plot on one tab; on the next, the comparison:
// one column for the current orbit and one for each kept orbit, with the facts that tell them
// apart (comparisonReadouts), so that a Newton ellipse's 0° and a relativistic orbit's advance
// stand side by side; on the third, the clocks: the far observer's time t against the
// particle's τ, or r against t (orbitplot/ClockPlot.h), where a plunge's t is seen growing
// without bound at the horizon.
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
    PotentialPlotWidget& potential() const { return *m_plot; }
    // The two clocks' plot, its graph and the choice of what it shows.
    ClockPlot& clocks() const { return *m_clocks; }
    GraphWidget& clockGraph() const { return *m_clockGraph; }
    QComboBox& clockView() const { return *m_clockView; }
    // The comparison's table: a row for each fact, a column for each orbit, the current first.
    QTableWidget& comparison() const { return *m_comparison; }
    // Shows the comparison's tab, or the current orbit's.
    void showComparison(bool comparison);
    // Shows the clocks' tab.
    void showClocks();
    // How many times the window has read the run, for checking that it idles while hidden.
    int refreshCount() const { return m_refreshes; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void presentAt(double scale);
    void followMain();
    void fill();
    void fillComparison();
    void widenToComparison();

    MainWndo& m_main;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_current = nullptr; // the current orbit's page, inside its tab's scroll area
    QGridLayout* m_rows = nullptr;
    QTableWidget* m_comparison = nullptr;
    std::unique_ptr<PotentialPlotWidget> m_plot;
    std::unique_ptr<ClockPlot> m_clocks; // before the graph it hosts, so that it outlives it
    GraphWidget* m_clockGraph = nullptr;
    QComboBox* m_clockView = nullptr;
    QTimer m_refreshTimer;
    bool m_placed = false;
    int m_refreshes = 0;
};
