#pragma once

#include "io/Lesson.h"

class MainWndo;

// The built-in examples: a lesson shipped inside the program, in the same format as the lessons a
// teacher writes, read once on first use.
const Lesson& builtInExamples();

// Sets every control to the start and restarts on a clean plot (kept orbits stay); its
// comparisons run one turn each first and are kept. A run speed the start names is chosen.
void runLessonStart(MainWndo& window, const LessonStart& start);
