#pragma once

#include "window/AnimationDialog.h"

#include <string>

class MainWndo;

// File > Export Animation's work once the choices and the file are made. The run from here on
// (the next steps, one orbit) is replayed in a simulation of its own, a copy of the window's, so
// that the window, its trajectory and its run are as they were when the export ends.
namespace AnimationExport {

// What the choices are checked against: the window's trajectory, plot and run as they stand.
AnimationFacts factsOf(const MainWndo& window);

// Records the animation into path (its suffix names the format) with progress and Cancel; a
// failure is a message. Cancel or a failure leaves no file, and an earlier one as it was.
// Answers whether the file was written.
bool record(MainWndo& window, const AnimationChoice& choice, const std::string& path);

} // namespace AnimationExport
