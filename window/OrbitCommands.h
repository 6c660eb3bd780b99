#pragma once

#include <QObject>
#include <QPointer>

class MainWndo;
class StartDialog;
class QActionGroup;
class QMenu;

// The Orbit menu's commands, acting on the window. They belong to the menu they are put in and
// live as long as it does; the window must outlive the menu.
class OrbitCommands : public QObject {
    Q_OBJECT

public:
    OrbitCommands(MainWndo& window, QMenu& menu);

private:
    void addStarts(QMenu& menu);
    void openStartDialog();
    void addNudges(QMenu& menu);
    void addKeeping(QMenu& menu);
    void addRunSpeed(QMenu& menu);
    void addSpeedSteps(QMenu& speeds);
    // Ticks the choice that is in force.
    void showSpeed();

    MainWndo& m_window;
    QActionGroup* m_speedChoices = nullptr;
    QPointer<StartDialog> m_startDialog; // the open one, if any
};
