#include "session/Lessons.h"

#include "graphics/Services.h"
#include "graphics/Text.h"
#include "sim/Math.h"
#include "sim/OrbitStart.h"

// The examples' file as the build copied it in (ExamplesText.cpp).
extern const char* const examplesLessonText;

const Lesson& builtInExamples()
{
    // The file is part of the program: a fault in it is a fault of the build, which the
    // examples' tests catch, so an unreadable one gives an empty menu rather than a crash.
    static const Lesson examples = [] {
        Result<Lesson> read = readLesson(examplesLessonText);
        return read.ok() ? std::move(read).value() : Lesson{};
    }();
    return examples;
}

void LessonHost::applyInclinedStart(const Orbit3DRun::Start&, const std::string&)
{
    services().MsgBox(translate("Lessons", "This start leaves the equatorial plane: it runs in the 3-D Orbit "
                                           "window, which this window does not have."));
}

Orbit3DRun::Start orbit3DStartOf(const OrbitStart& start, const InclinedLessonStart& inclined)
{
    Orbit3DRun::Start s;
    s.byShape = inclined.byShape;
    s.a = start.spin;
    if (inclined.byShape) {
        s.p = inclined.p;
        s.e = inclined.e;
        s.x = inclined.x;
    } else {
        s.r0 = start.r0;
        s.omFrac = start.omFrac;
        s.inclinationDeg = inclined.inclination;
    }
    return s;
}

void runLessonStart(LessonHost& window, const LessonStart& start)
{
    if (start.inclined) {
        if (start.speed)
            window.setRunSpeed(*start.speed);
        window.applyInclinedStart(orbit3DStartOf(start.start, *start.inclined), start.note);
        return;
    }
    window.clearTrajectory();
    // A start's comparisons are its own: run again, it shows them once, not once more each time.
    // One that asks shows none but its own even without comparisons.
    if (!start.compare.empty() || start.clearKept || start.twin)
        window.clearKeptOrbits();
    for (const OrbitStart& compared : start.compare) {
        window.applyStart(compared, {});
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
    window.applyStart(start.start, exampleText(start.note));
    if (start.twin)
        window.keepNewtonianTwin();
}
