#pragma once

#include "sim/Nudge.h"
#include "sim/OrbitStart.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The trajectory as CSV, one row per stored point: the step's number in its run (the start is
// step 0), proper time tau, radius r, accumulated azimuth phi, the plot position x, y, and at
// the end the far observer's coordinate time t (OrbitObserver.h: each step adds dtau·dt/dτ at
// its midpoint radius; t = tau for Newton, "inf" from the first point on or inside the horizon
// on, where the particle's own clock goes on and a far observer's has stopped). Every
// number is the shortest text that reads back to the same double ("15", "0.1", "1e+100"), as
// std::to_chars writes it. The trace tool and the window's export both write through here, so
// their files agree byte for byte.
namespace TrajectoryCsv {

inline constexpr std::string_view Header = "step,tau,r,phi,x,y,t\n";

// Appends one number as the rows write it.
void appendNumber(std::string& out, double value);
// Appends one row, with its line end; without t, the six columns of a light ray's CSV.
void appendRow(std::string& out, std::int64_t step, double tau, double r, double phi, double x, double y,
               std::optional<double> t);

// Consecutive steps of one run as a trajectory stores them: steps firstStep .. firstStep +
// count − 1 of the run from start, pushed by nudges on the way (those up to the span's end at
// least; by step).
struct RunSpan {
    OrbitStart start;
    std::int64_t firstStep = 0;
    std::int64_t count = 0;
    std::vector<Nudge> nudges = {};
    friend bool operator==(const RunSpan&, const RunSpan&) = default;
};

// Takes the text in pieces; false when a piece could not be written.
using Sink = std::function<bool(std::string_view)>;

// Told the number of rows handed to the sink so far, after each block of them; false to stop.
// The owner may handle events meanwhile, its own run stepping among them: the replay runs in a
// simulation of its own.
using Progress = std::function<bool(std::int64_t rows)>;

// Writes the header and the rows of every span, in order. A trajectory keeps only x and y of a
// point, so each span's run is integrated again from its start, in a simulation of its own
// exactly as the window's ran, with its nudges at their steps, up to the span's last step, and
// its coordinate time followed from the run's start as the window's record follows it.
// Returns false as soon as the sink fails or progress says stop.
bool write(const std::vector<RunSpan>& spans, const Sink& sink, const Progress& progress = {});

} // namespace TrajectoryCsv
