#pragma once

#include "io/OptionParser.h"

#include <optional>

// How the run goes once its start is open, with the same names, checks and messages wherever a
// start is given (the window's command line, the browser page's address):
//   --run      start the continuous run at once, as Go Continuously does
//   --speed N  steps a tick of the continuous run, one of RunSpeed::Choices
struct RunOptions {
    bool run = false;
    std::optional<int> speed;
};

// The parser stores into options, which must outlive it.
void addRunOptions(OptionParser& parser, RunOptions& options);
