#pragma once

#include "sim/OrbitStart.h"

#include <optional>

// A start's Newtonian twin: the orbit Newton's gravity gives the same particle, one with the same
// start radius r0, the same angular momentum L and the same radial speed dr/dτ there, so that
// what the two orbits do differently is the field's doing alone. The same fraction of the
// circular speed is not that: Newton's circle at r0 is slower, and at r0 = 15, OmFrac = 0.9 the
// fraction's Newtonian orbit has L = 3.486 against relativity's 3.897, and its periapsis at 10.21
// against 8.57.
//
// The twin is a start by L (ConservedStart.h) under Newton, with tdiv the start's: at rest
// radially for a start at rest, and for a start by L and E that moves at r0 with the classical
// energy v0²/2 − 1/r0 + L²/(2r0²) of the same v0. L is the start's own, as InitVals or the start
// by L fixes it; a Newtonian start's twin is itself, by its L.
namespace NewtonianTwin {

// The twin of start; none when start cannot run (checkStart).
std::optional<OrbitStart> of(const OrbitStart& start);

} // namespace NewtonianTwin
