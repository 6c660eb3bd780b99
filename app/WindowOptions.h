#pragma once

#include "io/Result.h"
#include "sim/OrbitStart.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What quillon's command line asks for. The start options are the trace tool's, with the same
// names, ranges and messages (io/StartOptions.h), so that a demonstration tried with
// quillon-trace can be opened in the window as it is; --run starts the continuous run, at the
// --speed chosen.
struct WindowOptions {
    enum class Outcome { Open, Help, Version };

    Outcome outcome = Outcome::Open;
    std::optional<OrbitStart> start; // set when it differs from the window's own start
    bool run = false;
    std::optional<int> speed; // steps a tick of the continuous run (Orbit > Run Speed)
    std::string lesson;       // FILE.quillon to open, empty for none
};

// Reads the arguments after the program name. Besides every value being in range, the start
// must be one the window can run (checkStart): a radius without a circular orbit is bad usage
// here, because the window would only open on an orbit that cannot start. A failure's message is
// one line naming the offending option.
Result<WindowOptions> parseWindowOptions(const std::vector<std::string_view>& arguments);

std::string windowUsage();
std::string windowVersion();
