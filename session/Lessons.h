#pragma once

#include "io/Lesson.h"
#include "orbitplot/OrbitOverlays.h"
#include "session/Orbit3DRun.h"

#include <string>
#include <vector>

class Math;
struct OrbitStart;

// The built-in examples: a lesson inside the program (session/lessons/examples.quillon, built
// in), in the same format as the lessons a teacher writes, read once on first use.
const Lesson& builtInExamples();

// A built-in example's name or note in the user's language; any other text as it is. The lesson
// is written in English, and its words are looked up by that English text (ExampleTexts.cpp).
std::string exampleText(const std::string& english);
// Every name and note of the built-in examples, in the order of the lesson, in the user's language.
std::vector<std::string> exampleTexts();

// What a lesson's start sets in a window: the desktop's and the browser page's main windows.
class LessonHost {
public:
    virtual ~LessonHost() = default;

    virtual Math& sim() = 0;
    // Forgets the trajectory and its runs, for a start on a clean plot.
    virtual void clearTrajectory() = 0;
    virtual void clearKeptOrbits() = 0;
    // Moves the trajectory so far into the kept orbits.
    virtual void keepForComparison() = 0;
    // Keeps one turn of the latest start's Newtonian twin (the same r0, L and radial speed),
    // run apart; false when there is none or no room for it.
    virtual bool keepNewtonianTwin() = 0;
    // Sets every control to start and restarts on a clean plot, note (the start's own words,
    // UTF-8) in the plot's corner until the next start.
    virtual void applyStart(const OrbitStart& start, const std::string& note) = 0;
    virtual bool setRunSpeed(int stepsPerTick) = 0;
    virtual bool setNudgeSize(double size) = 0;
    virtual const OverlayChoice& overlays() const = 0;
    virtual void setOverlays(const OverlayChoice& choice) = 0;
    // Opens the 3-D Orbit window on a start off the equatorial plane, note in its view's corner
    // until the next start there; the main window's run and plot stay as they are. A window
    // without the 3-D view says so in a message.
    virtual void applyInclinedStart(const Orbit3DRun::Start& start, const std::string& note);
};

// The 3-D Orbit window's start of a lesson's start off the equatorial plane.
Orbit3DRun::Start orbit3DStartOf(const OrbitStart& start, const InclinedLessonStart& inclined);

// Sets every control to the start and restarts on a clean plot, its note in the plot's corner.
// Its comparisons, if it has any, take the place of the kept orbits: each runs one turn and is
// kept; a start without them leaves the kept orbits as they are, unless it asks to clear them.
// The run speed, the nudge size and the view overlays the start names are chosen, and its
// Newtonian twin kept when it asks for one. A start off the equatorial plane chooses its run speed
// and opens in the 3-D Orbit window, the rest as it was.
void runLessonStart(LessonHost& window, const LessonStart& start);
