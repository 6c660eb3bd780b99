#include "graphics/NumberFormat.h"

#include "compat/NumberChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A finite number's magnitude as decimal digits: digits[0] is worth 10^exponent, digits[1] a tenth
// of that, and so on. Zero is the empty digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The exact value of |number| (a double has at most 767 significant decimal digits), so that
// rounding it sees true halves and nothing else.
Decimal exactDecimal(double number)
{
    Decimal d;
    if (number == 0)
        return d;
    char text[800];
    const auto end =
        compat::to_chars(text, text + sizeof text, std::abs(number), std::chars_format::scientific, 767).ptr;
    const std::string_view all(text, std::size_t(end - text));
    const std::size_t e = all.find('e');
    d.digits = std::string(1, all[0]) + std::string(all.substr(2, e - 2));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    std::string_view power = all.substr(e + 1);
    if (power.front() == '+')
        power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), d.exponent);
    return d;
}

// d cut to its first count digits (none when count <= 0), halves away from zero; a carry out of
// the first digit raises the exponent.
Decimal roundedTo(Decimal d, int count)
{
    if (count < 0 || std::size_t(count) >= d.digits.size())
        return count < 0 ? Decimal{} : d;
    const bool up = d.digits[std::size_t(count)] >= '5';
    d.digits.resize(std::size_t(count));
    if (up) {
        int i = count - 1;
        for (; i >= 0 && d.digits[std::size_t(i)] == '9'; --i)
            d.digits[std::size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[std::size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty())
        d.exponent = 0;
    return d;
}

// The digit worth 10^power, 0 beyond the digits.
char digitAt(const Decimal& d, int power)
{
    const int i = d.exponent - power;
    return i >= 0 && std::size_t(i) < d.digits.size() ? d.digits[std::size_t(i)] : '0';
}

std::string signOf(double number, const Decimal& d) { return number < 0 && !d.digits.empty() ? "-" : ""; }

// The digits from 10^from down to 10^to, with a point before 10^-1.
std::string plainDigits(const Decimal& d, int from, int to)
{
    std::string text;
    for (int power = from; power >= to; --power) {
        if (power == -1)
            text += '.';
        text += digitAt(d, power);
    }
    return text;
}

std::string notFinite(double number) { return std::isnan(number) ? "nan" : number < 0 ? "-inf" : "inf"; }

std::string exponentText(int exponent)
{
    const int magnitude = std::abs(exponent);
    return std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

// Rounds to the given number of decimals, halves away from zero, and gives the fixed text.
std::string fixed(double number, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = number * scale;
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : number;
    if (!std::isfinite(rounded))
        return notFinite(rounded);
    const Decimal exact = exactDecimal(rounded);
    const Decimal d = roundedTo(exact, exact.exponent + 1 + decimals);
    // A negative number that rounds to zero shows as "0.000", not "-0.000".
    return signOf(rounded, d) + plainDigits(d, std::max(d.exponent, 0), -decimals);
}

std::string scientific(double number, int decimals)
{
    if (!std::isfinite(number))
        return notFinite(number);
    const Decimal d = roundedTo(exactDecimal(number), decimals + 1);
    return signOf(number, d) + plainDigits({d.digits, 0}, 0, -decimals) + exponentText(d.exponent);
}

int decimalsOf(std::string_view pattern)
{
    const std::size_t point = pattern.find('.');
    if (point == std::string_view::npos)
        return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < pattern.size() && pattern[i] == '0'; ++i)
        ++n;
    return n;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the run of digits that starts at i.
std::size_t digitsFrom(std::string_view text, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < text.size() && isDigit(text[i + n]))
        ++n;
    return n;
}

} // namespace

std::string Format(double number, std::string_view pattern)
{
    if (pattern.ends_with('e'))
        return scientific(number, decimalsOf(pattern));
    const std::size_t space = pattern.find(' ');
    const std::string_view suffix =
        space == std::string_view::npos ? std::string_view() : pattern.substr(space);
    return fixed(number, decimalsOf(pattern)) + std::string(suffix);
}

std::string Significant(double number, int digits)
{
    if (!std::isfinite(number))
        return notFinite(number);
    const Decimal d = roundedTo(exactDecimal(number), std::max(digits, 1));
    if (d.digits.empty())
        return "0";
    const std::string sign = signOf(number, d);
    const int last = d.exponent - int(d.digits.size()) + 1;
    if (d.exponent < -4 || d.exponent >= std::max(digits, 1)) {
        const int decimals = int(d.digits.size()) - 1;
        return sign + plainDigits({d.digits, 0}, 0, -decimals) + exponentText(d.exponent);
    }
    return sign + plainDigits(d, std::max(d.exponent, 0), std::min(last, 0));
}

std::string Str(double number) { return Significant(number, 15); }

std::string Printed(double number, char form, int precision)
{
    precision = std::clamp(precision, 0, 400);
    if (!std::isfinite(number))
        return notFinite(number);
    if (form == 'e')
        return scientific(number, precision);
    if (form != 'f')
        return Significant(number, std::max(precision, 1));
    // The exact value rounded once at the last decimal, as the framework's fixed form rounds; a
    // negative number keeps its sign when it rounds to zero ("-0.000": it was below zero).
    const Decimal exact = exactDecimal(number);
    const Decimal d = roundedTo(exact, exact.exponent + 1 + precision);
    std::string text(number < 0 ? "-" : "");
    return text.append(plainDigits(d, std::max(d.exponent, 0), -precision));
}

double Val(std::string_view text)
{
    // Spaces, a sign, then digits with an optional point or a point with digits, then an exponent
    // only when it has digits.
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t whole = digitsFrom(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = digitsFrom(text, i + 1);
        if (whole > 0 || fraction > 0)
            i += 1 + fraction;
    }
    if (whole == 0 && fraction == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            ++j;
        if (const std::size_t power = digitsFrom(text, j); power > 0)
            i = j + power;
    }
    std::string_view number = text.substr(start, i - start);
    if (number.front() == '+')
        number.remove_prefix(1);
    double value = 0;
    const auto [end, error] = compat::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0; // beyond the Double range
}

Integer Round(double number)
{
    if (std::isnan(number))
        return 0;
    constexpr double limit = 9223372036854775807.0; // 2^63, the first double beyond Integer
    if (number >= limit)
        return std::numeric_limits<Integer>::max();
    if (number <= -limit)
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(std::llround(number));
}
