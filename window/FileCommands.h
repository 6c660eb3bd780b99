#pragma once

#include <QObject>
#include <functional>

class AnimationDialog;
class MainWndo;
class QAction;
class QMenu;

// Getting the plot and the numbers out of the window: File > Save Plot Image (PNG, SVG, PDF),
// Export Trajectory (CSV), Export Animation (MP4, WebM, GIF; its choices remembered in the group
// "Animation"), Print, and Edit > Copy (the plot as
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

    // How Export Animation's dialog of choices is answered: shown and waited for, unless a test
    // answers it (sets its fields, and returns true for OK).
    using AnimationAnswer = std::function<bool(AnimationDialog& dialog)>;
    void setAnimationAnswer(AnimationAnswer answer) { m_animationAnswer = std::move(answer); }

private:
    QAction* insertCommand(QMenu& file, QAction* before, const QString& name, const QString& caption,
                           const QKeySequence& shortcut, const QString& tip);

    MainWndo& m_window;
    AnimationAnswer m_animationAnswer;
};
