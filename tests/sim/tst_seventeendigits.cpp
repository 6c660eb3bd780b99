// The fast 17-digit writer against the standard library's conversion, which defines the format:
// chosen values where the notation, the rounding or the exponent changes, then sweeps over every
// binary exponent and over the ranges an orbit produces.
#include "sim/SeventeenDigits.h"

#include <QTest>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

std::string fast(double value)
{
    char text[SeventeenDigits::bufferSize];
    return {text, SeventeenDigits::write(text, value)};
}

// General format with precision 17 is printf's %.17g. to_chars writes no terminator, so the
// returned ptr marks the end. The error code can go unread: the longest result is 24 characters
// (sign, 17 digits, point, e, sign, three exponent digits), well within 64.
std::string library(double value)
{
    char text[64];
    return {text,
            std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr};
}

// Checks values from make(i) for i < count; stops at the first disagreement and names it.
template <typename Make> void sweep(int count, Make make)
{
    for (int i = 0; i < count; ++i) {
        const double value = make(i);
        const std::string got = fast(value);
        const std::string want = library(value);
        // Comparing text rather than numbers makes the sign of zero count and lets NaN match
        // itself. A failing QVERIFY2 returns from sweep alone, so each test calls sweep as its
        // last statement.
        QVERIFY2(got == want,
                 qPrintable(QStringLiteral("%1 (bits %2): %3, not %4")
                                .arg(value, 0, 'g', 17)
                                .arg(std::bit_cast<quint64>(value), 16, 16, QChar('0'))
                                .arg(QString::fromStdString(got), QString::fromStdString(want))));
        // Reached only once the texts agree, so maxLength has to cover the library's longest
        // output too, such as the 24 characters of -1.2345678901234567e-300.
        QVERIFY(got.size() <= SeventeenDigits::maxLength);
    }
}

} // namespace

class TestSeventeenDigits : public QObject {
    Q_OBJECT

private slots:
    void chosenValues_data();
    void chosenValues();
    void randomBitPatterns();
    void orbitRanges();
    void neighboursOfPowersOfTen();
    void powersOfTwo();
    void wholeNumbersAndDecimals();
};

void TestSeventeenDigits::chosenValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
    QTest::newRow("whole") << 15.0 << QByteArray("15");
    QTest::newRow("tenth") << 0.1 << QByteArray("0.10000000000000001");
    QTest::newRow("third, negative") << -1.0 / 3 << QByteArray("-0.33333333333333331");
    // Fixed notation holds while the decimal exponent is at least -4 and below 17. The four rows
    // from here sit on both sides of those limits: -4 and 16 stay fixed, -5 and 17 switch to an
    // exponent.
    QTest::newRow("last fixed, small") << 1e-4 << QByteArray("0.0001");
    QTest::newRow("first exponent, small") << 1e-5 << QByteArray("1.0000000000000001e-05");
    QTest::newRow("last fixed, large") << 1e16 << QByteArray("10000000000000000");
    QTest::newRow("first exponent, large") << 1e17 << QByteArray("1e+17");
    // The double nearest 10^98 lies below it, at 9.99999999999999999… × 10^97.
    QTest::newRow("rounds into an 18th digit") << 1e98 << QByteArray("1e+98");
    QTest::newRow("three-digit exponent") << 6.02e-300 << QByteArray("6.0200000000000003e-300");
    QTest::newRow("largest") << std::numeric_limits<double>::max()
                             << QByteArray("1.7976931348623157e+308");
    QTest::newRow("smallest normal")
        << std::numeric_limits<double>::min() << QByteArray("2.2250738585072014e-308");
    QTest::newRow("subnormal") << std::numeric_limits<double>::denorm_min()
                               << QByteArray("4.9406564584124654e-324");
    QTest::newRow("infinite") << -inf << QByteArray("-inf");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray("nan");
}

void TestSeventeenDigits::chosenValues()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(fast(value)), text);
    // The library must give the same literal, because the sweeps have no other reference than its
    // output.
    QCOMPARE(QByteArray::fromStdString(library(value)), text);
}

void TestSeventeenDigits::randomBitPatterns()
{
    std::mt19937_64 bits(20261216);
    // All 64 bits are random, so every exponent field is equally likely. About 1 value in 2048,
    // some 146 here, has the all-ones field of infinities and NaNs. The fixed seed repeats the
    // same values on each run.
    sweep(300'000, [&bits](int) { return std::bit_cast<double>(bits()); });
}

void TestSeventeenDigits::orbitRanges()
{
    std::mt19937_64 engine(1);
    std::uniform_real_distribution<double> coordinate(-200, 200);
    std::uniform_real_distribution<double> exponent(-20, 80);
    // Odd indices give coordinates spread evenly over ±200, even ones magnitudes from 1e-20 to
    // 1e80 spread evenly by exponent.
    sweep(200'000,
          [&](int i) { return i % 2 ? coordinate(engine) : std::pow(10.0, exponent(engine)); });
}

// Where the decimal exponent changes, an estimate of it is most likely to be off by one.
void TestSeventeenDigits::neighboursOfPowersOfTen()
{
    // Starts below the smallest subnormal, about 4.9e-324, so the first powers are zero. The last
    // exponent, 309, overflows to infinity.
    constexpr int lowest = -330;
    // i / 5 chooses the power and i % 5 the variant: i = 1652 gives 10^0 and case 2, the double
    // just above 1.
    sweep(5 * (310 - lowest), [](int i) {
        const double power = std::pow(10.0, lowest + i / 5);
        switch (i % 5) {
        case 0:
            return power;
        case 1:
            return std::nextafter(power, 0.0);
        case 2:
            return std::nextafter(power, std::numeric_limits<double>::infinity());
        case 3:
            return 5 * power;
        default:
            return -power / 2;
        }
    });
}

void TestSeventeenDigits::powersOfTwo()
{
    // Runs from 2^-1074, the smallest subnormal, to 2^1023, the largest power of two a double
    // holds; ldexp makes each one exactly.
    sweep(1023 + 1075, [](int i) { return std::ldexp(1.0, i - 1074); });
}

// Short decimals, whose 17th digit and the rounding after it come from the double's error alone.
void TestSeventeenDigits::wholeNumbersAndDecimals()
{
    sweep(300'000, [](int i) {
        switch (i % 3) {
        case 0:
            return double(i);
        case 1:
            return i / 1000.0;
        default:
            // The product carries the error of 0.1 and rounds again, so it can differ from the
            // nearest decimal: 14 * 0.1 prints as 1.4000000000000001, while 1.4 itself prints as
            // 1.3999999999999999.
            return i * 0.1;
        }
    });
}

QTEST_APPLESS_MAIN(TestSeventeenDigits)
#include "tst_seventeendigits.moc"
