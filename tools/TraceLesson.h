#pragma once

#include "io/Result.h"
#include "tools/TraceOptions.h"

#include <string>
#include <string_view>
#include <vector>

// --lesson FILE --start NAME|N: the start a lesson names, run as if its values had been given
// as options (--r0, --omfrac, --spin, --newton, --tdiv and, for --image, its overlays and the
// orbits it keeps for comparison), so that
// a handout made from the lesson is the one the options would make. A start off the equatorial
// plane stands for --p, --e, --x and --spin, or --r0, --omfrac, --spin and --inclination, and
// its picture shows the start's note as the 3-D Orbit window does. given is the options read;
// the start options exclude --lesson. Sets options, or fails with an error line.
Result<void> applyLessonStart(const std::string& path, std::string_view startName,
                              const std::vector<std::string>& given, TraceOptions& options);
