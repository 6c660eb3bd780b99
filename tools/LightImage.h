#pragma once

#include "tools/TraceOptions.h"

#include <iosfwd>

// Traces the ray as runLightTrace does, and draws it into the file options.image names as the
// Light Rays window draws a launched ray: highlighted, over the horizon, the photon orbits and
// the capture thresholds, without a window or a display. The plot is laid out, and the file
// tried, before the trace, as for an orbit's picture (TraceImage.h). Returns the trace's exit
// status, or the picture's failure.
int runLightWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err);
