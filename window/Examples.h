#pragma once

#include "sim/OrbitStart.h"

#include <span>

class MainWndo;

// Named starts for the demonstrations of a lesson, each with a one-line explanation.
struct Example {
    const char* name;    // object name of its menu item
    const char* caption;
    const char* tip;
    OrbitStart start;
    // Run this start's Newtonian twin for one orbit and keep it for comparison first.
    bool newtonKeptFirst = false;
};

std::span<const Example> examples();

// Sets every control to the example's start and restarts on a clean plot (kept orbits stay).
void runExample(MainWndo& window, const Example& example);
