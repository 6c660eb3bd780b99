#include "compat/NumberChars.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

// The digits come from the C library's printf and the values from its strtod, both correctly
// rounded in glibc and in musl (emscripten's). They work in the current locale, whose decimal
// point is swapped for '.' at the edge; <charconv> never uses a locale.

namespace compat::fallback {

namespace {

std::string_view localePoint() { return std::localeconv()->decimal_point; }

// Writes text to [first, last) or reports that it does not fit.
std::to_chars_result put(char* first, char* last, std::string_view text)
{
    if (text.size() > std::size_t(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// text with its first point from made to.
std::string withPoint(std::string text, std::string_view from, std::string_view to)
{
    if (from != to)
        if (const std::size_t at = text.find(from); at != std::string::npos)
            text = text.substr(0, at).append(to).append(text, at + from.size());
    return text;
}

// printf's text for one double, its decimal point made '.'.
std::string printed(const char* spec, int precision, double value)
{
    const int length = std::snprintf(nullptr, 0, spec, precision, value);
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), spec, precision, value);
    text.pop_back();
    return withPoint(std::move(text), localePoint(), ".");
}

// strtod on text in <charconv>'s form (digits, '.', exponent).
double parsed(const std::string& text)
{
    return std::strtod(withPoint(text, ".", localePoint()).c_str(), nullptr);
}

// A positive decimal d1.d2...dn × 10^exponent, n ≤ 17, without a leading zero.
struct Decimal {
    char digits[17];
    int count;
    int exponent;
};

// The decimal of printf's %.*e text ("1.2345e-07").
Decimal decimalOf(const std::string& text)
{
    Decimal d{};
    std::size_t at = 0;
    for (; text[at] != 'e'; ++at)
        if (text[at] != '.')
            d.digits[d.count++] = text[at];
    d.exponent = std::atoi(text.c_str() + at + 1);
    return d;
}

// The decimal one unit of its last digit higher.
Decimal nextUp(Decimal d)
{
    int i = d.count - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i)
        d.digits[i] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else { // 99..9 became 100..0
        d.digits[0] = '1';
        ++d.exponent;
    }
    return d;
}

// value rounded to count significant digits, correctly: from its 17 digits where the digits
// dropped decide it, from printf again where they read as an exact half (the 17 digits are
// rounded themselves, so the half may be a little more or less).
Decimal rounded(const Decimal& of17, int count, double value)
{
    bool half = of17.digits[count] == '5';
    for (int i = count + 1; i < 17; ++i)
        half = half && of17.digits[i] == '0';
    if (half)
        return decimalOf(printed("%.*e", count - 1, value));
    Decimal d = of17;
    d.count = count;
    return of17.digits[count] >= '5' ? nextUp(d) : d;
}

double valueOf(const Decimal& d)
{
    // Up to 15 digits and a power of ten that a double holds exactly, one multiplication or
    // division is correctly rounded; strtod otherwise.
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int scale = d.exponent - (d.count - 1);
    if (d.count <= 15 && scale >= -22 && scale <= 22) {
        std::int64_t whole = 0;
        for (int i = 0; i < d.count; ++i)
            whole = whole * 10 + (d.digits[i] - '0');
        const double w = double(whole);
        return scale >= 0 ? w * powers[scale] : w / powers[-scale];
    }
    std::string text(d.digits, std::size_t(d.count));
    text += 'e';
    text += std::to_string(scale);
    return std::strtod(text.c_str(), nullptr); // no decimal point: no locale
}

void dropTrailingZeros(Decimal& d)
{
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
}

// The shortest decimal that reads back to value (finite, > 0), the closest to it among those.
Decimal shortest(double value)
{
    if (value < std::numeric_limits<double>::min()) {
        // Subnormals hold fewer digits than the 15 that every normal double keeps: try each count.
        for (int count = 1; count < 17; ++count) {
            const Decimal d = decimalOf(printed("%.*e", count - 1, value));
            if (valueOf(d) == value)
                return d;
        }
        return decimalOf(printed("%.*e", 16, value));
    }
    const Decimal of17 = decimalOf(printed("%.*e", 16, value));
    // Distinct decimals of 15 digits are distinct doubles: if one reads back to value, it is
    // value's 15-digit rounding, and a shorter one is that without its trailing zeros.
    Decimal d = rounded(of17, 15, value);
    if (valueOf(d) == value) {
        dropTrailingZeros(d);
        return d;
    }
    d = rounded(of17, 16, value);
    if (valueOf(d) == value)
        return d;
    // Below a power of two the doubles are twice as dense as above it: the rounding may fall
    // short below while the decimal above still reads back.
    int power = 0;
    if (std::frexp(value, &power) == 0.5 && valueOf(d) < value) {
        const Decimal up = nextUp(d);
        if (valueOf(up) == value)
            return up;
    }
    Decimal all = of17;
    dropTrailingZeros(all);
    return all;
}

// value (finite, not 0) in <charconv>'s plain form: its shortest decimal d, fixed unless
// scientific is shorter. A whole number too large for d's digits shows all of its own digits
// in the fixed form, not d's followed by zeros.
std::string plainText(double value, const Decimal& d)
{
    const bool negative = value < 0;
    std::string scientific(negative ? "-" : "");
    scientific += d.digits[0];
    if (d.count > 1) {
        scientific += '.';
        scientific.append(d.digits + 1, std::size_t(d.count - 1));
    }
    const int magnitude = std::abs(d.exponent);
    scientific += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        scientific += '0';
    scientific += std::to_string(magnitude);

    std::string fixed(negative ? "-" : "");
    if (d.exponent < 0) {
        fixed += "0.";
        fixed.append(std::size_t(-d.exponent - 1), '0');
        fixed.append(d.digits, std::size_t(d.count));
    } else if (d.exponent + 1 > d.count) {
        fixed = printed("%.*f", 0, value);
    } else {
        fixed.append(d.digits, std::size_t(d.exponent + 1));
        if (d.exponent + 1 < d.count) {
            fixed += '.';
            fixed.append(d.digits + d.exponent + 1, std::size_t(d.count - d.exponent - 1));
        }
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [at, last) starts with word, in either case.
bool startsWith(const char* at, const char* last, std::string_view word)
{
    if (std::size_t(last - at) < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((at[i] | 0x20) != word[i])
            return false;
    return true;
}

} // namespace

std::to_chars_result to_chars(char* first, char* last, double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return put(first, last, negative ? "-nan" : "nan");
    if (std::isinf(value))
        return put(first, last, negative ? "-inf" : "inf");
    if (value == 0)
        return put(first, last, negative ? "-0" : "0");
    return put(first, last, plainText(value, shortest(std::fabs(value))));
}

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format, int precision)
{
    if (precision < 0)
        precision = 6; // as printf without a precision
    const char* spec = format == std::chars_format::fixed        ? "%.*f"
                       : format == std::chars_format::scientific ? "%.*e"
                                                                 : "%.*g";
    return put(first, last, printed(spec, precision, value));
}

std::from_chars_result from_chars(const char* first, const char* last, double& value)
{
    const char* at = first;
    const bool negative = at != last && *at == '-';
    if (negative)
        ++at;
    if (startsWith(at, last, "inf")) {
        at += startsWith(at, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return {at, std::errc()};
    }
    if (startsWith(at, last, "nan")) {
        at += 3;
        if (at != last && *at == '(') {
            const char* close = at + 1;
            while (
                close != last
                && (isDigit(*close) || ((*close | 0x20) >= 'a' && (*close | 0x20) <= 'z') || *close == '_'))
                ++close;
            if (close != last && *close == ')')
                at = close + 1;
        }
        value =
            negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
        return {at, std::errc()};
    }
    const char* const digitsStart = at;
    int digits = 0;
    bool nonZero = false;
    auto scanDigits = [&] {
        for (; at != last && isDigit(*at); ++at, ++digits)
            nonZero = nonZero || *at != '0';
    };
    scanDigits();
    if (at != last && *at == '.') {
        ++at;
        scanDigits();
    }
    if (digits == 0)
        return {first, std::errc::invalid_argument};
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        if (exponent != last && isDigit(*exponent)) {
            at = exponent;
            while (at != last && isDigit(*at))
                ++at;
        }
    }
    const double magnitude = parsed(std::string(digitsStart, at));
    if (std::isinf(magnitude) || (magnitude == 0 && nonZero))
        return {at, std::errc::result_out_of_range};
    value = negative ? -magnitude : magnitude;
    return {at, std::errc()};
}

} // namespace compat::fallback
