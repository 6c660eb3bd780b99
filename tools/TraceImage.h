#pragma once

#include "tools/TraceOptions.h"

#include <iosfwd>

// Runs the trace as runTrace does, and draws the plot the window shows for that run (frame,
// axes, titles, grid, dots, the overlays asked for and the note of a failed orbit) into the file
// options.image names, without a window or a display. The plot is laid out, and the file opened,
// before the run starts, so that a size too small for the plot (BadUsage) or a file that cannot
// be made (WriteFailed) costs no output. The file appears whole or not at all. Returns the run's
// exit status, or WriteFailed when the picture could not be written.
int runTraceWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err);
