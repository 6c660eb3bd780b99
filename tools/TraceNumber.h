#pragma once

#include <charconv>
#include <ostream>

// Writes a double with 17 significant digits, the fewest that always read back to the same
// value, in the shortest form ("15", "0.10000000000000001", "1e+100").
struct TraceNumber {
    double value;
};

inline std::ostream& operator<<(std::ostream& out, TraceNumber number)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, number.value, std::chars_format::general, 17);
    return out.write(text, result.ptr - text);
}
