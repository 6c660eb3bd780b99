#include "sim/SeventeenDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace SeventeenDigits {

namespace {

using std::uint32_t;
using std::uint64_t;
using UInt128 = unsigned __int128;

// 10^q ≈ significand × 2^exponent with the significand's top bit set. It is cut from a 192-bit
// calculation, so it lies below 10^q by less than 2^-126 of it.
struct PowerOfTen {
    UInt128 significand;
    int exponent;
};

// A normal double's decimal exponent k is -308 .. 308, and it is scaled by 10^(16 - k).
constexpr int minPower = 16 - 309;
constexpr int maxPower = 16 + 308;

// A 192-bit number, most significant limb first, times 2^exponent; the top bit is always set.
struct Wide {
    std::array<uint64_t, 3> limbs;
    int exponent;

    PowerOfTen top128() const { return {(UInt128(limbs[0]) << 64) | limbs[1], exponent + 64}; }
};

Wide timesTen(Wide w)
{
    uint64_t carry = 0;
    for (int i = 2; i >= 0; --i) {
        const UInt128 product = UInt128(w.limbs[i]) * 10 + carry;
        w.limbs[i] = uint64_t(product);
        carry = uint64_t(product >> 64);
    }
    // The carry (5 .. 9, as the top bit was set) holds 3 or 4 new top bits; the lowest drop out.
    const int shift = std::bit_width(carry);
    for (int i = 2; i > 0; --i)
        w.limbs[i] = (w.limbs[i] >> shift) | (w.limbs[i - 1] << (64 - shift));
    w.limbs[0] = (w.limbs[0] >> shift) | (carry << (64 - shift));
    w.exponent += shift;
    return w;
}

Wide dividedByTen(Wide w)
{
    uint64_t remainder = 0;
    for (uint64_t& limb : w.limbs) {
        const UInt128 part = (UInt128(remainder) << 64) | limb;
        limb = uint64_t(part / 10);
        remainder = uint64_t(part % 10);
    }
    // The quotient starts with 3 or 4 zero bits; the division's next limb fills them from below.
    const uint64_t next = uint64_t((UInt128(remainder) << 64) / 10);
    const int shift = std::countl_zero(w.limbs[0]);
    for (int i = 0; i < 2; ++i)
        w.limbs[i] = (w.limbs[i] << shift) | (w.limbs[i + 1] >> (64 - shift));
    w.limbs[2] = (w.limbs[2] << shift) | (next >> (64 - shift));
    w.exponent -= shift;
    return w;
}

using PowerTable = std::array<PowerOfTen, maxPower - minPower + 1>;

// Built once, on first use; each step cuts at most one unit of the 192nd bit.
const PowerTable& powersOfTen()
{
    static const PowerTable table = [] {
        PowerTable powers{};
        const Wide one{{uint64_t(1) << 63, 0, 0}, -191};
        Wide up = one;
        for (int q = 0; q <= maxPower; ++q, up = timesTen(up))
            powers[q - minPower] = up.top128();
        Wide down = one;
        for (int q = 0; q >= minPower; --q, down = dividedByTen(down))
            powers[q - minPower] = down.top128();
        return powers;
    }();
    return table;
}

constexpr uint64_t tenTo16 = 10'000'000'000'000'000;
constexpr uint64_t tenTo17 = 100'000'000'000'000'000;

// A value as 17 digits d (10^16 <= d < 10^17) and its decimal exponent: d × 10^(exponent - 16).
struct Decimal {
    uint64_t digits;
    int exponent;
};

// m × 2^e2 × 10^(16 - k): its whole part, and whether it rounds up to the nearest whole number.
struct Scaled {
    uint64_t whole;
    bool roundsUp;
};

// Empty where the product lies too near half way for the 128-bit power to decide.
std::optional<Scaled> scaled(uint64_t m, int e2, int k)
{
    const int q = 16 - k;
    if (q < minPower || q > maxPower)
        return std::nullopt;
    const PowerOfTen& power = powersOfTen()[q - minPower];
    const UInt128 low = UInt128(m) * uint64_t(power.significand);
    const UInt128 high = UInt128(m) * uint64_t(power.significand >> 64);
    const UInt128 top = high + (low >> 64); // the product is top × 2^64 + bottom
    const uint64_t bottom = uint64_t(low);
    // For a value of 10^16 .. 2·10^17 the product's binary point lies 57 .. 63 bits into top.
    const int shift = -(e2 + power.exponent) - 64;
    if (shift < 1 || shift > 63)
        return std::nullopt;
    const uint64_t whole = uint64_t(top >> shift);
    const uint64_t fraction = (uint64_t(top) << (64 - shift)) | (bottom >> shift);
    // The power's error moves the product by under 2^-68, a sixteenth of the fraction's last
    // bit; a wide margin around one half leaves even exact ties to the library.
    constexpr uint64_t half = uint64_t(1) << 63;
    constexpr uint64_t doubt = uint64_t(1) << 8;
    if (fraction - (half - doubt) <= 2 * doubt)
        return std::nullopt;
    return Scaled{whole, fraction > half};
}

std::optional<Decimal> decimalOf(uint64_t m, int e2)
{
    // The value lies in [2^e, 2^(e+1)), so its decimal exponent is k or k + 1.
    const int e = e2 + 52;
    int k = (e * 315653) >> 20; // floor(e · log10 2) for |e| < 2620
    for (int attempt = 0; attempt < 2; ++attempt, ++k) {
        const std::optional<Scaled> s = scaled(m, e2, k);
        if (!s)
            return std::nullopt;
        if (s->whole >= tenTo17)
            continue; // the value is at least 10^(k + 1)
        const uint64_t digits = s->whole + s->roundsUp;
        if (digits == tenTo17)
            return Decimal{tenTo16, k + 1}; // rounding carried into an 18th digit
        if (digits < tenTo16)
            return std::nullopt;
        return Decimal{digits, k};
    }
    return std::nullopt;
}

constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = char('0' + i / 10);
        pairs[2 * i + 1] = char('0' + i % 10);
    }
    return pairs;
}();

void writePair(uint32_t n, char* out)
{
    std::copy_n(&digitPairs[2 * n], 2, out);
}

void writeEight(uint32_t n, char* out)
{
    const uint32_t high = n / 10000;
    const uint32_t low = n % 10000;
    writePair(high / 100, out);
    writePair(high % 100, out + 2);
    writePair(low / 100, out + 4);
    writePair(low % 100, out + 6);
}

// The 17 digits of n < 10^17, leading zeros included, in independent 32-bit pieces.
void writeSeventeen(uint64_t n, char* text)
{
    const auto high = uint32_t(n / 100'000'000);
    text[0] = char('0' + high / 100'000'000);
    writeEight(high % 100'000'000, text + 1);
    writeEight(uint32_t(n % 100'000'000), text + 9);
}

char* writeExponent(char* out, int exponent)
{
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int size = std::abs(exponent);
    if (size >= 100)
        *out++ = char('0' + size / 100);
    writePair(uint32_t(size % 100), out);
    return out + 2;
}

char* byLibrary(char* out, double value)
{
    return std::to_chars(out, out + maxLength, value, std::chars_format::general, 17).ptr;
}

} // namespace

char* write(char* out, double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    const int biased = int(bits >> 52) & 0x7ff;
    if (biased == 0 || biased == 0x7ff) // zero, subnormal, infinite or not a number
        return byLibrary(out, value);
    const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
    const std::optional<Decimal> decimal = decimalOf(m, biased - 1075);
    if (!decimal)
        return byLibrary(out, value);

    if (bits >> 63)
        *out++ = '-';
    // The pieces are copied whole and the end set after them: fixed-size copies are a few moves,
    // where copies of the exact length would each be a call.
    char text[17 + 17]; // the fixed-size copies read past the digits
    writeSeventeen(decimal->digits, text);
    int count = 17;
    while (text[count - 1] == '0') // the first digit is never 0
        --count;
    const int x = decimal->exponent;
    if (x < -4 || x > 16) {
        out[0] = text[0];
        out[1] = '.';
        std::copy_n(text + 1, 16, out + 2);
        return writeExponent(out + (count > 1 ? count + 1 : 1), x);
    }
    if (x < 0) {
        std::copy_n("0.000", 5, out);
        out += 1 - x;
        std::copy_n(text, 17, out);
        return out + count;
    }
    std::copy_n(text, 17, out);
    out[x + 1] = '.';
    std::copy_n(text + x + 1, 16, out + x + 2);
    return out + (count > x + 1 ? count + 1 : x + 1); // whole digits keep their trailing zeros
}

} // namespace SeventeenDigits
