#pragma once

#include <string>
#include <vector>

class Math;
class OrbitRecord;

// One line of the Orbit Data window: a name for tests and scripts, the caption the reader sees,
// and the value as text; the caption and the value in the user's language, UTF-8.
struct Readout {
    std::string name;
    std::string caption;
    std::string value;
};

// The readouts of the current run, from the simulation (the running state) and the record (the
// latest start and its history), in the order the window shows them. Quantities that need an
// orbit read "none" with the reason when the latest start made none.
std::vector<Readout> orbitReadouts(const Math& sim, const OrbitRecord& record);

// The facts that tell one orbit from another, for the comparison of the current orbit with the
// kept ones: model, start, class, E, L, turning points, exact and measured periapsis advance and
// how the orbit ended. Read from the record's latest start and the module Math as they are now,
// so a kept orbit's are read as it is kept.
std::vector<Readout> comparisonReadouts(const Math& sim, const OrbitRecord& record);

// The plot's large live readout (View > Show Live Readout), short enough to read from the back of
// a room: τ, the far observer's t (∞ once the horizon is crossed), the orbit's class and the
// periapsis advance measured so far, one line each.
std::vector<std::string> liveReadout(const Math& sim, const OrbitRecord& record);
