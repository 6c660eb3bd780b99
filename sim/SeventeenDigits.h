#pragma once

#include <cstddef>

// A double as printf's "%.17g" writes it: 17 significant digits, correctly rounded, the fewest
// that always read back to the same double, trailing zeros dropped, fixed notation for decimal
// exponents -4 .. 16 and "e±XX" otherwise. The standard library's conversion gives the same text
// but takes several times longer, which was most of the time of a million-row export; this one
// works on 128-bit integers and hands the few cases it cannot decide to the library.
namespace SeventeenDigits {

// The longest text, "-1.2345678901234567e-308", has 24 characters; the writer needs more room, as
// it copies in fixed-size pieces beyond the text's end.
inline constexpr std::size_t maxLength = 24;
inline constexpr std::size_t bufferSize = 40;

// Writes the text at out, which has room for bufferSize characters, and returns its end.
char* write(char* out, double value);

} // namespace SeventeenDigits
