#pragma once

#include <QObject>

class MainWndo;
class QAction;
class QMenu;

// Getting the plot and the numbers out of the window: File > Save Plot Image (PNG, SVG, PDF),
// Export Trajectory (CSV), Export Animation (MP4, WebM, GIF), Print, and Edit > Copy (the plot as
// a picture). The folder and the
// picture type last chosen are remembered between runs (QSettings, group "Export"). The commands
// belong to the File menu; the window must outlive it.
class FileCommands : public QObject {
    Q_OBJECT

public:
    // Puts the File commands into file before its item before, and makes copy copy the plot.
    FileCommands(MainWndo& window, QMenu& file, QAction* before, QAction& copy);

    void savePlotImage();
    void exportTrajectory();
    void exportAnimation();
    void print();
    void copyPlot();

private:
    QAction* insertCommand(QMenu& file, QAction* before, const QString& name, const QString& caption,
                           const QKeySequence& shortcut, const QString& tip);

    MainWndo& m_window;
};
