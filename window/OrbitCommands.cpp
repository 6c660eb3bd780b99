/*
 * Fills a menu with the commands that start, nudge, keep and pace the main window's orbit, and
 * connects them to that window. The constructor builds the groups in the order they appear. The
 * commands hold no orbit state: each calls into m_window when triggered. The speed choices alone
 * also run the other way, with showSpeed moving the tick to whatever speed the window reports.
 */
#include "window/OrbitCommands.h"

#include "session/Lessons.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/StartDialog.h"

#include <QActionGroup>
#include <QMenu>

namespace {
constexpr int msPerSecond = 1000;
} // namespace

// Being a child of the menu, this object is deleted with it, and its connections end then too.
OrbitCommands::OrbitCommands(MainWndo& window, QMenu& menu) : QObject(&menu), m_window(window)
{
    addStarts(menu);
    menu.addSeparator();
    addNudges(menu);
    menu.addSeparator();
    addKeeping(menu);
    menu.addSeparator();
    addRunSpeed(menu);
}

void OrbitCommands::addStarts(QMenu& menu)
{
    QAction* setStart =
        addCommand(menu, QStringLiteral("SetStart"), tr("Set Start..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                   tr("Type any start: radius, angular speed, spin, steps per period, "
                      "relativity on or off"));
    connect(setStart, &QAction::triggered, this, &OrbitCommands::openStartDialog);
    QMenu* named = menu.addMenu(tr("Examples"));
    named->setObjectName(QStringLiteral("ExamplesMenu"));
    // The examples take Alt+1, Alt+2 and so on in the lesson's order. The key codes after Key_9
    // are not digits, so the scheme serves nine examples.
    int key = Qt::Key_1;
    // The built-in lesson lives as long as the program, so its starts may be held by reference.
    for (const LessonStart& example : builtInExamples().starts) {
        QAction* item = addCommand(
            *named, QString::fromStdString(example.id), QString::fromStdString(exampleText(example.name)),
            QKeySequence(Qt::ALT | key++), QString::fromStdString(exampleText(example.note)));
        connect(item, &QAction::triggered, this, [this, &example] { runLessonStart(m_window, example); });
    }
}

// Window-modal and not waited for: the window's own event handling, the continuous run's ticks
// among it, goes on while the dialog is open, and OK applies the start whenever it comes.
void OrbitCommands::openStartDialog()
{
    // A second call brings the open dialog forward and keeps what has been typed in it.
    if (m_startDialog) {
        m_startDialog->raise();
        m_startDialog->activateWindow();
        return;
    }
    m_startDialog = new StartDialog(m_window.currentStart(), &m_window, m_window.nudgeSize());
    // The dialog is deleted after it closes, so m_startDialog has to become null by itself, as a
    // QPointer does, for the test above to hold next time.
    m_startDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_startDialog, &QDialog::accepted, this, [this] {
        // The deletion on close is deferred, so the dialog can still be read here. Without a valid
        // start neither the nudge size nor the start is applied.
        if (const std::optional<OrbitStart> start = m_startDialog->start()) {
            m_window.setNudgeSize(m_startDialog->nudgeSize());
            m_window.launchAt(*start);
        }
    });
    m_startDialog->open();
}

void OrbitCommands::addNudges(QMenu& menu)
{
    QAction* outward =
        addCommand(menu, QStringLiteral("NudgeOutward"), tr("Nudge Outward"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up),
                   tr("Push the particle outward by a small part of the circular speed where it "
                      "is (the size is set in Set Start)"));
    // The sign carries the direction, +1 outward and -1 inward; the size stays with the window,
    // where the start dialog sets it.
    connect(outward, &QAction::triggered, this, [this] { m_window.nudge(+1); });
    QAction* inward = addCommand(menu, QStringLiteral("NudgeInward"), tr("Nudge Inward"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down),
                                 tr("Push the particle inward by a small part of the circular speed where it "
                                    "is (the size is set in Set Start)"));
    connect(inward, &QAction::triggered, this, [this] { m_window.nudge(-1); });
}

void OrbitCommands::addKeeping(QMenu& menu)
{
    QAction* keepIt =
        addCommand(menu, QStringLiteral("KeepForComparison"), tr("Keep for Comparison"),
                   QKeySequence(Qt::CTRL | Qt::Key_K),
                   tr("Keep the trajectory so far in its own colour under the orbits that follow "
                      "(six at most: the oldest gives way)"));
    // These three commands need nothing from this object, so they go straight to the window's own
    // slots.
    connect(keepIt, &QAction::triggered, &m_window, &MainWndo::keepForComparison);
    QAction* twin =
        addCommand(menu, QStringLiteral("KeepNewtonianTwin"), tr("Keep Newtonian Twin"),
                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K),
                   tr("Keep one turn of the Newtonian orbit with the same start radius and angular "
                      "momentum L, for comparison: what differs is the field's doing"));
    connect(twin, &QAction::triggered, &m_window, &MainWndo::keepNewtonianTwin);
    QAction* clear = addCommand(menu, QStringLiteral("ClearKeptOrbits"), tr("Clear Kept Orbits"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                tr("Forget the kept orbits and their legend"));
    connect(clear, &QAction::triggered, &m_window, &MainWndo::clearKeptOrbits);
}

void OrbitCommands::addRunSpeed(QMenu& menu)
{
    QMenu* speeds = menu.addMenu(tr("Run Speed"));
    speeds->setObjectName(QStringLiteral("RunSpeedMenu"));
    // The group is exclusive by default: ticking one speed clears the tick of the one before.
    m_speedChoices = new QActionGroup(speeds);
    for (std::size_t i = 0; i < RunSpeed::Choices.size(); ++i) {
        const int steps = RunSpeed::Choices[i];
        const QString caption = steps == 1 ? tr("1 Step per Tick") : tr("%1 Steps per Tick").arg(steps);
        // The product is formed before the integer division, so rounding happens once. With a tick
        // of 50 ms, 10 steps give 10 * 1000 / 50 = 200 steps a second.
        const QString tip = tr("Go Continuously makes %1 a tick of %2 ms: %3 steps a second")
                                .arg(steps == 1 ? tr("1 step") : tr("%1 steps").arg(steps))
                                .arg(RunSpeed::tickMs)
                                .arg(steps * msPerSecond / RunSpeed::tickMs);
        // The object name carries the number of steps, and showSpeed finds the action by it, so
        // the two patterns must stay the same. The shortcuts are Ctrl+1 for the first choice,
        // Ctrl+2 for the next.
        QAction* choice = addCommand(*speeds, QStringLiteral("RunSpeed%1").arg(steps), caption,
                                     QKeySequence(Qt::CTRL | (Qt::Key_1 + int(i))), tip);
        choice->setCheckable(true);
        m_speedChoices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, steps] { m_window.setRunSpeed(steps); });
    }
    speeds->addSeparator();
    addSpeedSteps(*speeds);
    // Whatever chooses the speed (this menu, a lesson's start, the command line), the tick
    // follows it.
    connect(&m_window, &MainWndo::runSpeedChanged, this, &OrbitCommands::showSpeed);
    // Sets the first tick, since the connection above reports only later changes.
    showSpeed();
}

// Faster and slower, one choice at a time.
void OrbitCommands::addSpeedSteps(QMenu& speeds)
{
    struct Step {
        const char* name;
        QString caption;
        Qt::Key key;
        QString tip;
        // The RunSpeed member to call, which lets one loop serve both directions.
        bool (RunSpeed::*change)();
    };
    const Step steps[] = {
        {"RunFaster", tr("Faster"), Qt::Key_BracketRight, tr("Ten times as many steps a tick, up to 1000"),
         &RunSpeed::faster},
        {"RunSlower", tr("Slower"), Qt::Key_BracketLeft, tr("A tenth as many steps a tick, down to 1"),
         &RunSpeed::slower},
    };
    for (const Step& step : steps) {
        QAction* action = addCommand(speeds, QLatin1String(step.name), step.caption,
                                     QKeySequence(Qt::CTRL | step.key), step.tip);
        // change is copied into the lambda because the steps array is gone by the time the action
        // is triggered. The call alters the RunSpeed object directly, so the tick is refreshed
        // here by hand.
        connect(action, &QAction::triggered, this, [this, change = step.change] {
            (m_window.runSpeed().*change)();
            showSpeed();
        });
    }
}

void OrbitCommands::showSpeed()
{
    const int steps = m_window.runSpeed().stepsPerTick();
    // Whole names are compared, so "RunSpeed1" does not match "RunSpeed10", and a speed outside
    // the choices leaves no tick. setChecked does not emit triggered, so showing the speed does
    // not set it again.
    for (QAction* choice : m_speedChoices->actions())
        choice->setChecked(choice->objectName() == QStringLiteral("RunSpeed%1").arg(steps));
}
