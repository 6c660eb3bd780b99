#pragma once

#include "io/Result.h"
#include "session/RunOptions.h"
#include "sim/OrbitStart.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What the page's address asks for: the window's command line in a query,
//   ?r0=15&omfrac=0.9&spin=0.5&tdiv=1000&newton=1&run=1&speed=10&steps=N
// each name=value standing for --name value, a flag's name=1 for --name (name=0 leaves it out),
// and steps=N for N steps taken once the start is open. The values are checked as the command
// line checks them, with its messages, and the start must be one the window can run.
struct PageStart {
    std::optional<OrbitStart> start; // set when the address names any of the start's values
    RunOptions run;
    std::int64_t steps = 0;
};

// The address's query, without its '?'; an empty one asks for nothing.
Result<PageStart> parseAddress(std::string_view query);
