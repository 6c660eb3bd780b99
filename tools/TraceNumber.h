#pragma once

#include "sim/TrajectoryCsv.h"

#include <ostream>
#include <string>

// Writes a double as the trajectory's rows do: the shortest text that reads back to the same
// value ("15", "0.1", "1e+100").
struct TraceNumber {
    double value;
};

inline std::ostream& operator<<(std::ostream& out, TraceNumber number)
{
    std::string text;
    TrajectoryCsv::appendNumber(text, number.value);
    return out << text;
}
