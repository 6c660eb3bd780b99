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
        const LessonRead read = readLesson(file.readAll().toStdString());
        return read.lesson.value_or(Lesson{});
    }();
    return examples;
}

void runLessonStart(MainWndo& window, const LessonStart& start)
{
    window.clearTrajectory();
    for (const OrbitStart& compared : start.compare) {
        window.applyStart(compared);
        Math::StepOneOrbit();
        window.keepForComparison();
    }
    if (start.speed)
        window.runSpeed().setStepsPerTick(*start.speed);
    if (start.nudge)
        window.setNudgeSize(*start.nudge);
    window.applyStart(start.start);
}
