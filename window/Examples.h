#pragma once

#include "io/Lesson.h"

class MainWndo;

// The built-in examples: a lesson shipped inside the program, in the same format as the lessons a
// teacher writes, read once on first use.
const Lesson& builtInExamples();

// Sets every control to the start and restarts on a clean plot, its note in the plot's corner.
// Its comparisons, if it has any, take the place of the kept orbits: each runs one turn and is
// kept; a start without them leaves the kept orbits as they are. The run speed and the view
// overlays the start names are chosen, and the menus show them.
void runLessonStart(MainWndo& window, const LessonStart& start);
