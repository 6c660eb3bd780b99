#pragma once

#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"
#include "tools/TraceOptions.h"

#include <iosfwd>
#include <optional>
#include <vector>

// Follows the orbit of options.inclined around the spin options.start.spin for options.steps
// steps and writes it to out: as CSV (InclinedCsv.h: the start, on the ascending node, and one
// row per step of Mino time, tdiv steps to a Mino radial period), or with
// options.summary as one JSON object. A shape without a stable bound orbit is told on err, with
// the separatrix it lies inside, and returns CannotStart (TraceRun.h).
// With points, the run's x, y, z are kept there too, the start first.
int runInclinedTrace(const TraceOptions& options, std::ostream& out, std::ostream& err,
                     std::vector<Cartesian>* points = nullptr);

// The orbit the options describe, by its shape or by a tilted start, and the radial angle χ it
// starts from (InclinedOrbit.h), or none, told on err as runInclinedTrace tells it.
struct InclinedBegin {
    InclinedKerr::Orbit orbit;
    double startAngle = 0;
};
std::optional<InclinedBegin> inclinedOrbitOf(const TraceOptions& options, std::ostream& err);
