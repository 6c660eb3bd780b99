#pragma once

#include "io/Result.h"
#include "tools/TraceOptions.h"

#include <string_view>
#include <vector>

// quillon-trace's whole command line after the program name: Qt's parser reads the syntax (-h,
// -v, --name=value), the tool's own (parseTraceArguments) checks the values.
Result<ParsedArguments> readTraceCommandLine(const std::vector<std::string_view>& arguments);
