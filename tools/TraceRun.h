#pragma once

#include "tools/TraceOptions.h"

#include <iosfwd>

// Exit statuses of the trace tool.
namespace TraceExit {
constexpr int Completed = 0;    // the run went as far as asked, or ended at the centre
constexpr int CannotStart = 1;  // no circular orbit at r0, or a start without a real energy
constexpr int BadUsage = 2;
}

// Integrates the orbit the options describe with the window's constant twopi = 6.2831853,
// writes the CSV header and one row per point to out (17 significant digits, so every number
// reads back to the same double), and notes why a run stopped early to err. Returns the exit
// status.
int runTrace(const TraceOptions& options, std::ostream& out, std::ostream& err);
