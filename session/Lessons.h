#pragma once

#include "io/Lesson.h"
#include "orbitplot/OrbitOverlays.h"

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
    // Sets every control to start and restarts on a clean plot, note (the start's own words,
    // UTF-8) in the plot's corner until the next start.
    virtual void applyStart(const OrbitStart& start, const std::string& note) = 0;
    virtual bool setRunSpeed(int stepsPerTick) = 0;
    virtual bool setNudgeSize(double size) = 0;
    virtual const OverlayChoice& overlays() const = 0;
    virtual void setOverlays(const OverlayChoice& choice) = 0;
};

// Sets every control to the start and restarts on a clean plot, its note in the plot's corner.
// Its comparisons, if it has any, take the place of the kept orbits: each runs one turn and is
// kept; a start without them leaves the kept orbits as they are, unless it asks to clear them.
// The run speed, the nudge size and the view overlays the start names are chosen.
void runLessonStart(LessonHost& window, const LessonStart& start);
