#pragma once

#include "tools/TraceOptions.h"

#include <iosfwd>

// Follows the inclined orbit as runInclinedTrace does, and draws it into the file options.image
// names in the view options.inclined chooses (OrbitView3D.h), as the 3-D Orbit window draws it:
// the whole run as dots shaded by depth, over the horizon, the ergosphere, the equatorial plane
// and the spin axis, the range holding the apoapsis, with a lesson start's note in the corner
// (options.image.note). A shape without an orbit is told as the run
// tells it, and no file is made.
int runInclinedWithImage(const TraceOptions& options, std::ostream& out, std::ostream& err);
