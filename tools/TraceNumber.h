#pragma once

#include "sim/TrajectoryCsv.h"

#include <cmath>
#include <optional>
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

// A number as above, or JSON's null where there is none or it is not finite.
struct JsonNumber {
    std::optional<double> value;
};

inline std::ostream& operator<<(std::ostream& out, JsonNumber number)
{
    if (!number.value || !std::isfinite(*number.value))
        return out << "null";
    return out << TraceNumber{*number.value};
}
