#include "window/Examples.h"

#include "sim/Math.h"
#include "window/MainWndo.h"

#include <QFile>

const Lesson& builtInExamples()
{
    // The resource is part of the program: a fault in it is a fault of the build, which
    // tst_examples catches, so an unreadable one gives an empty menu rather than a crash.
    static const Lesson examples = [] {
        QFile file(QStringLiteral(":/lessons/examples.quillon"));
        if (!file.open(QIODevice::ReadOnly))
            return Lesson{};
        Result<Lesson> read = readLesson(file.readAll().toStdString());
        return read.ok() ? std::move(read).value() : Lesson{};
    }();
    return examples;
}

void runLessonStart(MainWndo& window, const LessonStart& start)
{
    window.clearTrajectory();
    // A start's comparisons are its own: run again, it shows them once, not once more each time.
    // One that asks shows none but its own even without comparisons.
    if (!start.compare.empty() || start.clearKept || start.twin)
        window.clearKeptOrbits();
    for (const OrbitStart& compared : start.compare) {
        window.applyStart(compared);
        window.sim().StepOneOrbit();
        window.keepForComparison();
    }
    if (start.speed)
        window.setRunSpeed(*start.speed);
    if (start.nudge)
        window.setNudgeSize(*start.nudge);
    if (start.overlays) {
        OverlayChoice choice = window.overlays();
        choice.horizon = start.overlays->horizon;
        choice.specialOrbits = start.overlays->specialOrbits;
        choice.connectDots = start.overlays->connect;
        window.setOverlays(choice);
    }
    window.applyStart(start.start, QString::fromStdString(start.note));
    if (start.twin)
        window.keepNewtonianTwin();
}
