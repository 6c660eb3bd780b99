#pragma once

#include "tools/TraceOptions.h"

#include <iosfwd>

// Runs the trace as runTrace does and records it as an animation (AnimationOptions): each frame
// is the plot the picture of --image draws, with the points of the run so far, stepsPerFrame
// more each frame, the last frame held for a second. With a tail, the latest points are drawn
// whole and the older ones faded. Progress goes to err when it is a terminal. The file appears
// whole or not at all; an earlier one of that name stays until then. Returns the exit status.
int runTraceWithAnimation(const TraceOptions& options, std::ostream& out, std::ostream& err);
