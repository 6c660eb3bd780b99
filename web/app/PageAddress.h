#pragma once

#include "io/Result.h"
#include "orbitplot/OrbitOverlays.h"
#include "session/RunOptions.h"
#include "sim/OrbitStart.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What the page's address asks for: the window's command line in a query,
//   ?r0=15&omfrac=0.9&spin=0.5&tdiv=1000&newton=1&run=1&speed=10&steps=N
// each name=value standing for --name value, a flag's name=1 for --name (name=0 leaves it out),
// and steps=N for N steps taken once the start is open. The page's own additions: example=N
// opens the Nth of the built-in examples as Orbit > Examples does, and horizon=1, orbits=1 and
// connect=1 turn on the View menu's overlays (the central object, the special orbits, the
// connected dots). The values are checked as the command line checks them, with its messages,
// and the start must be one the window can run.
struct PageStart {
    std::optional<OrbitStart> start; // set when the address names any of the start's values
    RunOptions run;
    std::int64_t steps = 0;
    std::optional<int> example;            // from 1
    std::optional<OverlayChoice> overlays; // set when the address names any of them
};

// The address's query, without its '?'; an empty one asks for nothing. examples is how many
// built-in examples there are.
Result<PageStart> parseAddress(std::string_view query, int examples);

// The query (without '?') that opens the page at start with overlays and the run speed, or at
// the built-in example numbered example (from 1) where given; parseAddress reads it back.
std::string pageAddress(const OrbitStart& start, const OverlayChoice& overlays, int stepsPerTick,
                        std::optional<int> example);
