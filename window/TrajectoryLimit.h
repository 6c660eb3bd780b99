#pragma once

#include <QString>
#include <cstddef>

// How many points the window's trajectory may hold. A continuous run at the fastest speed stores
// about 70 million points an hour and a fine step tens of millions a turn; without a limit the
// process would grow until the system refuses it memory and the program aborts. The kept orbits'
// points count with the trajectory's, since Keep moves them, not frees them. At the limit the
// run stops with a note, its state whole, and Reset or Clear Kept Orbits lets it go on.
//
// The limit is a quarter of the memory the process may use: the physical memory, or the address
// space the process is limited to when that is less. The setting Trajectory/pointLimit (a
// positive whole number of points) replaces it.
namespace TrajectoryLimit {

// A stored point's cost: its two doubles and its share of the chunked list's blocks and index.
inline constexpr std::size_t bytesPerPoint = 17;

// The settings key; a value that is not a positive whole number is ignored.
inline constexpr const char* settingsKey = "Trajectory/pointLimit";

// A quarter of the memory the process may use, in points.
std::size_t defaultPoints();

// The setting where it holds a positive whole number, otherwise defaultPoints().
std::size_t fromSettings();

// The plot's note for a run stopped at the limit, with what holds the points and what frees them:
// "Trajectory memory limit reached: 71 000 000 points. Reset to go on.", or with kept orbits
// "Trajectory memory limit reached: 71 000 000 points, 52 000 000 of them in kept orbits. Reset
// or Clear Kept Orbits to go on." Keep only moves the points among them.
QString note(std::size_t points, std::size_t kept);

} // namespace TrajectoryLimit
