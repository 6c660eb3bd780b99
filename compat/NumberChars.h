#pragma once

#include <charconv>
#include <system_error>
#include <version>

// Numbers to text and back as <charconv> does for doubles, for every standard library the core
// is built with. libstdc++ has them (and is what the desktop's numbers are); the libc++ of
// Debian's emscripten has no floating-point to_chars or from_chars, so there the fallback below
// gives the same characters by another route. Integers have <charconv> everywhere and stay with
// std.
namespace compat {

// The other route, built everywhere so that the tests compare it with libstdc++ natively.
namespace fallback {

// The shortest text that reads back to value, in the fixed or the scientific form, whichever is
// shorter (fixed on a tie): "15", "0.1", "1e+100", "-inf", "nan".
std::to_chars_result to_chars(char* first, char* last, double value);
// As printf's %.*f, %.*e or %.*g (fixed, scientific or general) in the "C" locale.
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format, int precision);
// The longest prefix of [first, last) in the general form ("-1.5e3", ".5", "inf", "nan(x)"; no
// leading '+' or space, no hex), correctly rounded. A value beyond the range of doubles gives
// result_out_of_range and leaves value as it was.
std::from_chars_result from_chars(const char* first, const char* last, double& value);

} // namespace fallback

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
inline std::to_chars_result to_chars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value);
}
inline std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                                     int precision)
{
    return std::to_chars(first, last, value, format, precision);
}
inline std::from_chars_result from_chars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value);
}
#else
using fallback::from_chars;
using fallback::to_chars;
#endif

} // namespace compat
