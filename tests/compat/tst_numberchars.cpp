// The portability layer's numbers against libstdc++'s, character for character, on millions of
// values: random bit patterns, whole numbers, subnormals, powers of ten and of two with their
// neighbours, short decimals, and the values of real trajectories. The fallback runs here
// natively, so that the browser's numbers are checked to be the desktop's without a browser.
// Plain C++ (no Qt), so that it runs in a build without Qt.

#include "compat/NumberChars.h"
#include "io/TrajectoryCsv.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Counts mismatches by kind and shows the first few of each.
class Mismatches {
public:
    void add(const std::string& kind, const std::string& detail)
    {
        if (++m_counts[kind] <= 5)
            std::printf("MISMATCH %s: %s\n", kind.c_str(), detail.c_str());
    }
    int total() const
    {
        int n = 0;
        for (const auto& [kind, count] : m_counts)
            n += count;
        return n;
    }

private:
    std::map<std::string, int> m_counts;
};

Mismatches mismatches;
long long comparisons = 0;

std::string bitsOf(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a (0x%016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

// The pieces one after the other (GCC 12 warns falsely on chains of + with literals).
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

std::string textOf(const char* first, std::to_chars_result result)
{
    return result.ec == std::errc() ? std::string(first, static_cast<const char*>(result.ptr))
                                    : std::string("<error>");
}

using ToChars = std::function<std::to_chars_result(char*, char*, double)>;

// One conversion by both libraries into a buffer of the given size.
void compareToChars(const std::string& kind, double value, std::size_t size, const ToChars& standard,
                    const ToChars& fallback)
{
    ++comparisons;
    std::vector<char> a(size + 1), b(size + 1);
    const auto ra = standard(a.data(), a.data() + size, value);
    const auto rb = fallback(b.data(), b.data() + size, value);
    const bool same = ra.ec == rb.ec && ra.ptr - a.data() == rb.ptr - b.data()
                      && (ra.ec != std::errc() || std::equal(a.data(), ra.ptr, b.data()));
    if (!same)
        mismatches.add(kind, joined({bitsOf(value), ": std \"", textOf(a.data(), ra), "\", fallback \"",
                                     textOf(b.data(), rb), "\""}));
}

// One text read by both libraries: the same end, the same error, the same bits (NaN: a NaN of the
// same sign), and an untouched value on an error.
void compareFromChars(const std::string& kind, const std::string& text)
{
    ++comparisons;
    constexpr double untouched = 12345.678;
    double a = untouched, b = untouched;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto ra = std::from_chars(first, last, a);
    const auto rb = compat::fallback::from_chars(first, last, b);
    const bool sameValue = std::isnan(a) ? std::isnan(b) && std::signbit(a) == std::signbit(b)
                                         : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    if (ra.ec != rb.ec || ra.ptr != rb.ptr || !sameValue)
        mismatches.add(kind, joined({"\"", text.substr(0, 80), "\": std ", bitsOf(a), " at ",
                                     std::to_string(ra.ptr - first), " ec ", std::to_string(int(ra.ec)),
                                     ", fallback ", bitsOf(b), " at ", std::to_string(rb.ptr - first), " ec ",
                                     std::to_string(int(rb.ec))}));
}

std::string shortestText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string printed(const char* spec, int precision, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, spec, precision, value);
    return text;
}

// Every check on one value. The shortest form and its reading back on every value; the forms
// with a precision, longer texts and a buffer one short on every eighth.
void check(const std::string& kind, double value, std::size_t index)
{
    compareToChars(
        kind + " shortest", value, 32, [](char* f, char* l, double v) { return std::to_chars(f, l, v); },
        [](char* f, char* l, double v) { return compat::fallback::to_chars(f, l, v); });
    const std::string text = shortestText(value);
    compareFromChars(kind + " shortest read back", text);
    if (index % 8 != 0)
        return;
    compareToChars(
        kind + " shortest, one char short", value, text.size() - 1,
        [](char* f, char* l, double v) { return std::to_chars(f, l, v); },
        [](char* f, char* l, double v) { return compat::fallback::to_chars(f, l, v); });
    // 767: every digit of any double, as the number formats round from.
    const int precisions[] = {0, 1, 6, 15, 16, 17, 25, 767};
    const int precision = precisions[index / 8 % std::size(precisions)];
    for (std::chars_format format :
         {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general}) {
        compareToChars(
            kind + " precision " + std::to_string(precision), value, 1200,
            [&](char* f, char* l, double v) { return std::to_chars(f, l, v, format, precision); },
            [&](char* f, char* l, double v) {
                return compat::fallback::to_chars(f, l, v, format, precision);
            });
    }
    compareFromChars(kind + " 17 digits", printed("%.*e", 16, value));
    compareFromChars(kind + " 30 digits", printed("%.*e", 29, value));
}

void checkAll(const std::string& kind, const std::vector<double>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        check(kind, values[i], i);
    std::printf("%-22s %zu values\n", kind.c_str(), values.size());
}

std::mt19937_64 random(20260104);

std::vector<double> randomBitPatterns()
{
    std::vector<double> values(2'000'000);
    for (double& v : values)
        v = std::bit_cast<double>(random());
    return values;
}

std::vector<double> wholeNumbers()
{
    std::vector<double> values;
    for (int i = -100'000; i <= 100'000; ++i)
        values.push_back(i);
    for (int i = 0; i < 200'000; ++i)
        values.push_back(double(std::int64_t(random()) >> (random() % 64)));
    return values;
}

std::vector<double> subnormals()
{
    std::vector<double> values{std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               std::nextafter(std::numeric_limits<double>::min(), 0.0)};
    for (int i = 0; i < 200'000; ++i) // random mantissas, some of them very short
        values.push_back(std::bit_cast<double>(random() >> (12 + random() % 52)));
    return values;
}

// 10^k and 2^k, and the doubles next to them.
std::vector<double> powersAndNeighbours()
{
    std::vector<double> powers;
    for (int k = -325; k <= 309; ++k)
        powers.push_back(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
    for (int k = -1074; k <= 1023; ++k)
        powers.push_back(std::ldexp(1.0, k));
    std::vector<double> values;
    for (double p : powers) {
        double down = p, up = p;
        values.push_back(p);
        for (int i = 0; i < 3; ++i) {
            down = std::nextafter(down, 0.0);
            up = std::nextafter(up, INFINITY);
            values.push_back(down);
            values.push_back(up);
        }
    }
    return values;
}

// Decimals of 1 to 17 digits, as people type them and as their shortest forms come out.
std::vector<double> shortDecimals()
{
    std::vector<double> values;
    for (int i = 0; i < 400'000; ++i) {
        std::string text = std::to_string(random() % 100'000'000'000'000'000ull);
        text.resize(1 + random() % text.size());
        text += 'e';
        text += std::to_string(int(random() % 80) - 40);
        values.push_back(std::strtod(text.c_str(), nullptr));
    }
    return values;
}

// tau, r, phi, x, y and t of every row of a few runs, as the export writes them; t's "inf" beyond
// the plunge's horizon is no number to compare.
std::vector<double> trajectoryValues()
{
    const std::vector<TrajectoryCsv::RunSpan> spans{
        {OrbitStart{15, 0.9, 0, false, 1000}, 0, 100'000},
        {OrbitStart{12, 0.8, 0.5, false, 2000}, 0, 100'000},
        {OrbitStart{20, 0.7, 0, true, 500}, 0, 50'000},
        {OrbitStart{6.5, 0.6, 0, false, 1000}, 0, 50'000}, // a plunge
    };
    std::string csv;
    TrajectoryCsv::write(spans, [&csv](std::string_view piece) {
        csv.append(piece);
        return true;
    });
    std::vector<double> values;
    const char* at = csv.data() + TrajectoryCsv::Header.size();
    const char* const end = csv.data() + csv.size();
    while (at < end) {
        while (*at != ',') // the step number
            ++at;
        for (int column = 0; column < 6; ++column) {
            double value = 0;
            at = std::from_chars(at + 1, end, value).ptr;
            if (std::isfinite(value))
                values.push_back(value);
        }
        ++at; // the line end
    }
    return values;
}

// Texts at the edges of the grammar and of the range.
void checkOddTexts()
{
    const char* const texts[] = {
        "",
        "-",
        "+1",
        ".",
        "-.",
        ".5",
        "5.",
        "-0",
        "0",
        "00012",
        "1e",
        "1e+",
        "1e-",
        "1e+5x",
        "1E5",
        "1.5e-3.2",
        "e5",
        "-e5",
        "inf",
        "-inf",
        "INF",
        "Infinity",
        "-infinity",
        "infinit",
        "infx",
        "in",
        "nan",
        "-nan",
        "NaN",
        "nan(",
        "nan()",
        "nan(abc_12)",
        "nan(a-b)",
        "nan)",
        "0x1p3",
        "0x",
        " 1",
        "1 ",
        "1e400",
        "-1e400",
        "1e-400",
        "-1e-400",
        "4.9e-324",
        "5e-324",
        "2e-324",
        "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        "1.7976931348623157e308",
        "1.7976931348623158e308",
        "1.7976931348623159e308",
        "2.2250738585072011e-308",
        "2.2250738585072012e-308",
        "9007199254740993",
        "9007199254740992.5",
        "0.000000000000000000000000000001e30",
        "1000000000000000000000000000000e-30",
        "123456789012345678901234567890",
        "1e0000000000000000000000000001",
        "1e-99999999999999999999",
        "1e99999999999999999999",
        "0e99999999999999999999",
        ".e1",
        "1.e1",
        "-.5e-1",
    };
    for (const char* text : texts)
        compareFromChars("odd text", text);
    // Long runs of digits, read to the last one.
    for (int length : {20, 100, 400, 800, 2000}) {
        std::string digits;
        for (int i = 0; i < length; ++i)
            digits += char('0' + random() % 10);
        compareFromChars("long text", digits);
        compareFromChars("long text", "0." + digits);
        compareFromChars("long text", digits + "e-" + std::to_string(length + 300));
    }
}

// Random strings over the grammar's characters.
void checkRandomTexts()
{
    const std::string alphabet = "0123456789012345678901234567890123456789..eE+--infatyINF()x_ ";
    for (int i = 0; i < 500'000; ++i) {
        std::string text(random() % 14, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        compareFromChars("random text", text);
    }
    std::printf("%-22s %d texts\n", "random text", 500'000);
}

// The exact midpoints between neighbouring doubles, and texts just above and below them: where
// reading must round exactly (ties to even).
void checkMidpoints()
{
    int count = 0;
    for (int i = 0; i < 20'000; ++i) {
        const double v = std::fabs(std::bit_cast<double>(random() >> (i % 2 ? 0 : 12)));
        if (!std::isfinite(v) || v == std::numeric_limits<double>::max())
            continue;
        const long double mid = (static_cast<long double>(v) + std::nextafter(v, INFINITY)) / 2;
        char text[900];
        std::snprintf(text, sizeof text, "%.800Le", mid); // exact: a midpoint has at most 767 digits
        std::string exact = text;
        compareFromChars("midpoint", exact);
        const std::size_t e = exact.find('e');
        std::string trimmed = exact.substr(0, e);
        while (trimmed.back() == '0')
            trimmed.pop_back();
        const std::string exponent = exact.substr(e);
        compareFromChars("midpoint", trimmed + exponent);
        compareFromChars("midpoint, above", trimmed + "1" + exponent);
        if (trimmed.size() > 20)
            compareFromChars("midpoint, cut", trimmed.substr(0, 20) + exponent);
        ++count;
    }
    std::printf("%-22s %d values\n", "midpoint", count);
}

} // namespace

int main()
{
    // The layer forwards to libstdc++ here: its answers are std's.
    char a[32], b[32];
    const double third = 1.0 / 3;
    if (textOf(a, compat::to_chars(a, a + 32, third)) != textOf(b, std::to_chars(b, b + 32, third)))
        mismatches.add("forwarding", "compat::to_chars is not std::to_chars");

    checkAll("random bits", randomBitPatterns());
    checkAll("whole numbers", wholeNumbers());
    checkAll("subnormals", subnormals());
    checkAll("powers, neighbours", powersAndNeighbours());
    checkAll("short decimals", shortDecimals());
    checkAll("trajectories", trajectoryValues());
    checkOddTexts();
    checkRandomTexts();
    checkMidpoints();

    std::printf("%lld comparisons, %d mismatches\n", comparisons, mismatches.total());
    return mismatches.total() == 0 ? 0 : 1;
}
