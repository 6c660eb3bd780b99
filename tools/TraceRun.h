#pragma once

#include "tools/TraceOptions.h"

#include "sim/Point.h"

#include <functional>
#include <iosfwd>

class Math;
struct RunFacts;

// Exit statuses of the trace tool.
namespace TraceExit {
constexpr int Completed = 0;   // the run went as far as asked, or ended at the centre or horizon
constexpr int CannotStart = 1; // no circular orbit at r0, no real energy, or E or L not finite
constexpr int BadUsage = 2;
constexpr int TurnCapped = 3;    // --orbits: a turn took 100·tdiv steps without completing
constexpr int WriteFailed = 4;   // the output could not be written in full
constexpr int StepTooCoarse = 5; // the run reached the centre or horizon that its exact orbit never reaches
constexpr int NudgeMissing = 6;  // a --nudge was refused or its step never reached
} // namespace TraceExit

// Integrates the orbit the options describe with the window's constant twopi (Math::windowTwoPi)
// and writes it to out: as CSV, a header and one row per point (each number the shortest text
// that reads back to the same double), or with summary as one JSON object. Notes why a run
// stopped early on err. Every point stored, the start's included, is also handed to keep when
// given, the point of each nudge made to nudged, and how the run ended to facts. Returns the exit
// status; sim runs it and keeps the run's end state.
using PointSink = std::function<void(const Point&)>;
int runTrace(Math& sim, const TraceOptions& options, std::ostream& out, std::ostream& err,
             const PointSink& keep = {}, RunFacts* facts = nullptr, const PointSink& nudged = {});

// Flushes out; if any write to it failed, says so on err and returns WriteFailed, otherwise
// status.
int finishOutput(std::ostream& out, std::ostream& err, int status);
