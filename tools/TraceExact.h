#pragma once

#include "tools/TraceOptions.h"

#include <iosfwd>

// The exact orbit of the options' start (ExactOrbit.h) written as the trace's CSV: a row for each
// step the run would make, at the run's own τ (the steps' sum, as the run adds them), so that the
// two files can be set side by side row by row. Where the exact orbit ends (the centre, a
// spinning centre's horizon) the rows end and err says at which τ. Returns the exit status.
int runExactTrace(const TraceOptions& options, std::ostream& out, std::ostream& err);
