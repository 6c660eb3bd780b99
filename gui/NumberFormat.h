#pragma once

#include "gui/Types.h"

#include <QString>

// Formats number by pattern. Patterns:
//   "#0.000"       at least one integer digit, three decimals: 0 -> "0.000", 2.5 -> "2.500"
//   "#0.000 GM"    the same followed by " GM"
//   "0.000e"       scientific, three decimals: 1234.5 -> "1.235e+03"
//   "-#0", "-#0.0", "-#0.00", "-#0.000", "-#0.0000"   a minus sign only for negative numbers,
//                  at least one integer digit, 0 to 4 decimals
// The value is rounded to the last decimal shown, halves away from zero.
QString Format(double number, const QString& pattern);

// A plain decimal without trailing zeros: 0.37 -> "0.37", -1 -> "-1", 0 -> "0".
QString Str(double number);

// Reads a decimal number from the start of text; 0 when there is none.
double Val(const QString& text);

// Rounds to the nearest whole number, halves away from zero. NaN gives 0; values beyond the
// Integer range give the nearest end of that range.
Integer Round(double number);
