#pragma once

#include "io/TrajectoryCsv.h"

#include <cmath>
#include <optional>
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
