#pragma once

#include "sim/TrajectoryCsv.h"

#include <ostream>
#include <string>

// Writes a double as the trajectory's rows do: 17 significant digits, the fewest that always read
// back to the same value, in the shortest form ("15", "0.10000000000000001", "1e+100").
struct TraceNumber {
    double value;
};

inline std::ostream& operator<<(std::ostream& out, TraceNumber number)
{
    std::string text;
    TrajectoryCsv::appendNumber(text, number.value);
    return out << text;
}
