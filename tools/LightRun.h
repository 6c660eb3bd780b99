#pragma once

#include "sim/RayTrace.h"
#include "tools/TraceOptions.h"

#include <iosfwd>
#include <string_view>

// The ray's CSV: one row per point, the start (step 0) and each step after it, with the affine
// parameter lambda, radius r, the plot's azimuth phi and its position x, y (RayTrace.h).
inline constexpr std::string_view LightCsvHeader = "step,lambda,r,phi,x,y\n";

// Traces the ray that options.light and the spin options.start.spin describe and writes it to
// out: as CSV, numbers as the orbit rows write them, or with options.summary as one JSON object
// (LightSummary.h). Notes on err where the ray crossed the horizon, or that it ran out of steps.
// The ray is also stored in traced when given. Returns the exit status (TraceRun.h).
int runLightTrace(const TraceOptions& options, std::ostream& out, std::ostream& err,
                  LightRay::TracedRay* traced = nullptr);
