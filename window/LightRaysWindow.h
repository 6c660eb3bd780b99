#pragma once

#include <QMainWindow>
#include <memory>

class LightRaysPlot;
class MainWndo;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// The Light Rays window: a window beside the main one with its own plot of light rays past the
// hole (LightRaysPlot), its spin (0 to 1, starting at the main window's) and number of rays, a
// line about the ray a click launched, and its own commands: Save Image, Print, Copy, Undo Zoom
// and Close (also Escape), each with a shortcut and a status tip. It is a window of its own, not
// a tool window, so that its shortcuts are its own while it is active. The main window owns it.
class LightRaysWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit LightRaysWindow(MainWndo& main);
    ~LightRaysWindow() override;

    // Shows the window, the first time to the right of the main window, and raises it.
    void showBeside();

    LightRaysPlot& plot() const { return *m_plot; }
    QDoubleSpinBox* spinBox() const { return m_spin; }
    QSpinBox* rayCountBox() const { return m_rayCount; }
    QLabel* readout() const { return m_readout; }

    void saveImage();
    void print();
    void copyImage();
    void undoZoom();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeControls();
    void addCommands();
    void showLaunched();
    // Asks for an impact parameter and sends a ray in there: the keyboard's way to a click.
    void askForRay();
    // What a screen reader hears of the plot: the spin, the rays, the launched one, the view.
    QString plotDescription() const;
    void plotResized();
    void fitPlotScale();

    MainWndo& m_main;
    std::unique_ptr<LightRaysPlot> m_plot;
    QDoubleSpinBox* m_spin = nullptr;
    QSpinBox* m_rayCount = nullptr;
    QLabel* m_readout = nullptr;
    bool m_placed = false;
    bool m_layoutFailing = false; // the last resize raised a message: the layout failed
    double m_presentation = 1;    // the presentation scale (PresentationScale.h) asked for
};
