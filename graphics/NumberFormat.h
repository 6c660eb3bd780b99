#pragma once

#include "graphics/Types.h"

#include <string>
#include <string_view>

// Formats number by pattern. Patterns:
//   "#0.000"       at least one integer digit, three decimals: 0 -> "0.000", 2.5 -> "2.500"
//   "#0.000 GM"    the same followed by " GM"
//   "0.000e"       scientific, three decimals: 1234.5 -> "1.235e+03"
//   "-#0", "-#0.0", "-#0.00", "-#0.000", "-#0.0000"   a minus sign only for negative numbers,
//                  at least one integer digit, 0 to 4 decimals
// The value is rounded to the last decimal shown, halves away from zero.
std::string Format(double number, std::string_view pattern);

// A plain decimal without trailing zeros: 0.37 -> "0.37", -1 -> "-1", 0 -> "0". Up to 15
// significant digits, so that 0.1 + 0.2 shows as 0.3; magnitudes from 10^15 up and below 10^-4
// take an exponent (1e+15, 1e-05).
std::string Str(double number);

// number to digits significant digits (1 or more), halves away from zero, in the shorter of the
// plain and the exponent form as Str chooses it: Significant(0.0123456, 3) -> "0.0123".
std::string Significant(double number, int digits);

// number in the general, fixed or scientific form (form 'g', 'f' or 'e') to precision digits or
// decimals, as QString::number writes it: with a point whatever the user's locale, the exact
// value's halves away from zero, "-0" only for a negative number that rounds to zero. Printed(0.5, 'g', 7) -> "0.5", Printed(2.0, 'f', 3)
// -> "2.000", Printed(1234.5, 'e', 3) -> "1.235e+03".
std::string Printed(double number, char form, int precision);

// Reads the decimal number at the start of text, after any spaces: an optional sign, digits with
// an optional point, an optional exponent ("3.5abc" -> 3.5, "1e3" -> 1000). Text that does not
// start with one ("abc", "nan", "inf") and numbers beyond the Double range give 0.
double Val(std::string_view text);

// Rounds to the nearest whole number, halves away from zero. NaN gives 0; values beyond the
// Integer range give the nearest end of that range.
Integer Round(double number);
