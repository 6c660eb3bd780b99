#pragma once

#include "orbitplot/ClockPlot.h"
#include "orbitplot/PotentialPlot.h"

#include <optional>

class Math;
class OrbitRecord;

// What Orbit Data's plots show of the latest start, for every shell: the effective potential
// with the particle where it is now (nothing before any orbit), and the two clocks.
std::optional<PotentialScene> potentialScene(const Math& sim, const OrbitRecord& record);
ClockPlot::Scene clockScene(const OrbitRecord& record);
// The clocks' plot's words in the user's language.
ClockPlot::Texts clockTexts();
