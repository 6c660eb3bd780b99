#pragma once

#include "orbitplot/OrbitView3D.h"
#include "session/Orbit3DRun.h"
#include "session/Orbit3DView.h"

#include <QMainWindow>
#include <array>
#include <memory>

class GraphWidget;
class MainWndo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

// The 3-D Orbit window: an orbit off the equatorial plane (Orbit3DRun) in three views on the
// orbit plot's Graph (OrbitView3D): the 3-D view, which a drag or the arrow keys turn and the
// wheel or + − 0 zoom, with Reset View; beside it the top (x–y) and side (x–z) views. Below them a
// start form, by shape (p, e, x = cos θ_inc) or by a start tilted out of the plane (r0, the
// angular-speed fraction, the inclination), with the spin; its own run controls (steps, One
// Orbit, Go/Stop at the main window's run speed) and a fading tail; and the readouts: E, L_z, Q,
// the turning radii and latitudes, the three frequencies and the advances. File has Save Image
// and Close. It is a window of its own, beside the main one, which owns it and stays as it is.
class Orbit3DWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit Orbit3DWindow(MainWndo& main);
    ~Orbit3DWindow() override;

    // Shows the window, the first time to the right of the main window, and raises it.
    void showBeside();

    GraphWidget& view(OrbitView3D::Kind kind) const;
    const OrbitView3D::Camera& camera() const { return m_camera; }
    const Orbit3DRun& run() const { return m_run; }
    QLabel* readout() const { return m_readout; }
    QLabel* message() const { return m_message; }
    bool isGoing() const;

    // The form's start, begun: true, or false with the reason shown under the form.
    bool startFromForm();
    // A lesson's start: the form shows it and it begins, note (UTF-8) in the 3-D view's corner
    // until the next start; false with the reason under the form.
    bool applyStart(const Orbit3DRun::Start& start, const std::string& note);
    const std::string& startNote() const { return m_note; }
    void stepMany();
    void oneOrbit();
    void toggleGo();
    void resetView();
    void turn(double dAzimuth, double dElevation);
    void saveImage();
    void print();
    void copyImage();
    // The run's states as CSV (InclinedCsv.h) into a file the user names, replayed apart while
    // the run goes on, with progress and Cancel; a failure or Cancel leaves no file behind.
    void exportTrajectory();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TurningGraph;

    QWidget* makeForm();
    QWidget* makeRunControls();
    void addCommands();
    void tick();
    void redraw();
    void showReadouts();
    bool begin(const Orbit3DRun::Start& start);

    MainWndo& m_main;
    Orbit3DRun m_run;
    OrbitView3D::Camera m_camera = OrbitView3D::defaultView;
    std::array<std::unique_ptr<Orbit3DView>, 3> m_hosts;
    std::array<GraphWidget*, 3> m_graphs{};
    QRadioButton* m_byShape = nullptr;
    QRadioButton* m_byStart = nullptr;
    QLineEdit* m_spin = nullptr;
    QLineEdit* m_p = nullptr;
    QLineEdit* m_e = nullptr;
    QLineEdit* m_x = nullptr;
    QLineEdit* m_r0 = nullptr;
    QLineEdit* m_omFrac = nullptr;
    QLineEdit* m_inclination = nullptr;
    QSpinBox* m_steps = nullptr;
    QPushButton* m_go = nullptr;
    QCheckBox* m_tail = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_readout = nullptr;
    QTimer* m_timer = nullptr;
    std::string m_note; // the lesson start's words, while its orbit runs
    bool m_placed = false;
    bool m_layoutFailing = false; // the last resize raised a message: the layout failed
};
