// Format, Str, Val and Round: every pattern the system uses, at signs, zero and rounding edges.
#include "graphics/NumberFormat.h"

#include <QtTest>
#include <cmath>
#include <limits>
#include <random>

namespace {
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// Integer has 64 bits here: the rows of round_data put its ends at -2^63 and just below 2^63.
constexpr Integer intMax = std::numeric_limits<Integer>::max();
constexpr Integer intMin = std::numeric_limits<Integer>::min();

// hundredths as the decimal text a reader writes: 7 -> "0.07", -150 -> "-1.5", 0 -> "0".
QString decimalOfHundredths(int hundredths)
{
    // The sign is taken before dividing, because -50 / 100 is 0 in whole numbers and would lose
    // the minus of "-0.5".
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(hundredths);
    QString text = sign + QString::number(magnitude / 100);
    const int fraction = magnitude % 100;
    if (fraction != 0) {
        // The fraction is padded to two digits, so 7 gives "0.07" and not "0.7".
        text += QLatin1Char('.') + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
        // One chop is enough: a fraction from 1 to 99 ends in at most one zero, as in 150 ->
        // "1.50" -> "1.5".
        if (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}
} // namespace

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void str_data();
    void str();
    void significant_data();
    void significant();
    void printedAgreesWithTheFramework();
    void formatAgreesWithTheFrameworkEverywhere();
    void strOfSliderValuesHasAtMostTwoDecimals();
    void val_data();
    void val();
    void round_data();
    void round();
};

void TestNumberFormat::format_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");

    // Halves are chosen exact in binary (0.0625, 0.125, 2.5, ...), so that the rounding rule and
    // not the representation of a decimal decides them.
    const auto row = [](const char* name, const char* pattern, double number, const char* expected) {
        QTest::newRow(name) << QString::fromLatin1(pattern) << number << QString::fromUtf8(expected);
    };
    row("#0.000 zero", "#0.000", 0, "0.000");
    row("#0.000 pads decimals", "#0.000", 2.5, "2.500");
    row("#0.000 negative", "#0.000", -2.5, "-2.500");
    // 0.0625 x 1000 is exactly 62.5, a true tie, and goes to 63.
    row("#0.000 half rounds up", "#0.000", 0.0625, "0.063");
    // The tie at -62.5 goes to -63, so a number and its negative print the same digits.
    row("#0.000 negative half rounds away from zero", "#0.000", -0.0625, "-0.063");
    row("#0.000 below a half rounds down", "#0.000", 1234.56749, "1234.567");
    // -0.0004 x 1000 = -0.4 rounds to a negative zero, whose minus must not reach the text.
    row("#0.000 tiny negative has no minus", "#0.000", -0.0004, "0.000");
    row("#0.000 negative zero has no minus", "#0.000", -0.0, "0.000");
    row("#0.000 large", "#0.000", 123456789, "123456789.000");
    row("#0.000 GM", "#0.000 GM", 15, "15.000 GM");
    row("#0.000 GM rounded", "#0.000 GM", 6.0625, "6.063 GM");
    row("#0.000 GM tiny negative", "#0.000 GM", -0.0001, "0.000 GM");
    row("0.000e", "0.000e", 1234.25, "1.234e+03");
    // 1234.5 is 1.2345e+03, an exact tie at three decimals. Rounding halves to the even digit
    // would write 1.234e+03 instead.
    row("0.000e half rounds away from zero", "0.000e", 1234.5, "1.235e+03");
    row("0.000e negative", "0.000e", -2.5e7, "-2.500e+07");
    row("0.000e small", "0.000e", 1e-10, "1.000e-10");
    row("0.000e zero", "0.000e", 0, "0.000e+00");
    row("0.000e negative zero", "0.000e", -0.0, "0.000e+00");
    // The minus that opens the pattern is not printed; the result has a minus only when the
    // rounded number is negative.
    row("-#0 zero", "-#0", 0, "0");
    // Rounding to even would give 2 here, so this row tells the two rules apart.
    row("-#0 half rounds up", "-#0", 2.5, "3");
    row("-#0 negative half", "-#0", -2.5, "-3");
    row("-#0 small negative rounds to plain 0", "-#0", -0.4, "0");
    row("-#0 large", "-#0", 1e6, "1000000");
    row("-#0.0 half", "-#0.0", 0.25, "0.3");
    row("-#0.0 negative half", "-#0.0", -0.25, "-0.3");
    row("-#0.0 small negative", "-#0.0", -0.04, "0.0");
    row("-#0.0 whole number", "-#0.0", 12, "12.0");
    // 3 * 0.1 is slightly above 0.3 in binary, and the excess has to vanish at one decimal.
    row("-#0.0 tick value 3 x 0.1", "-#0.0", 3 * 0.1, "0.3");
    row("-#0.00 half", "-#0.00", 0.125, "0.13");
    row("-#0.00 negative half", "-#0.00", -0.125, "-0.13");
    // 37.499 hundredths round straight to 37. Rounding in two stages, first to 0.375 and then to
    // two decimals, would wrongly give 0.38.
    row("-#0.00 below a half", "-#0.00", 0.37499, "0.37");
    row("-#0.00 negative", "-#0.00", -16, "-16.00");
    row("-#0.000 half", "-#0.000", 0.0625, "0.063");
    row("-#0.000 negative half", "-#0.000", -0.0625, "-0.063");
    row("-#0.000 tick value 7 x 0.002", "-#0.000", 7 * 0.002, "0.014");
    // 0.03125 x 10000 = 312.5 exactly, which goes up to 313.
    row("-#0.0000 half", "-#0.0000", 0.03125, "0.0313");
    row("-#0.0000 negative half", "-#0.0000", -0.03125, "-0.0313");
    row("-#0.0000 tiny negative", "-#0.0000", -0.00004, "0.0000");
}

void TestNumberFormat::format()
{
    QFETCH(QString, pattern);
    QFETCH(double, number);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Format(number, pattern.toStdString())), expected);
}

void TestNumberFormat::str_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fraction") << 0.37 << "0.37";
    QTest::newRow("negative whole number") << -1.0 << "-1";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // The sum is 0.30000000000000004 in binary; fifteen significant digits leave "0.3", seventeen
    // would show the error.
    QTest::newRow("sum off in the last bit") << 0.1 + 0.2 << "0.3";
    QTest::newRow("spin 0.9") << 90 / 100.0 << "0.9";
    QTest::newRow("power of ten exponent") << 3.0 << "3";
    QTest::newRow("negative exponent") << -12.0 << "-12";
    // Whole numbers of this length must stay plain, without an exponent.
    QTest::newRow("twelve digits") << 123456789012.0 << "123456789012";
}

void TestNumberFormat::str()
{
    QFETCH(double, number);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Str(number)), expected);
}

// The rows follow the general form of printf and Qt: the exponent form is used when the decimal
// exponent is below -4 or not below the number of digits, and trailing zeros are dropped.
void TestNumberFormat::significant_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("small, plain") << 0.0123456 << 3 << "0.0123";
    QTest::newRow("fewer digits than asked") << 4.5 << 3 << "4.5";
    QTest::newRow("10^-4 still plain") << 0.00012345 << 3 << "0.000123";
    QTest::newRow("below 10^-4 with an exponent") << 0.000012345 << 3 << "1.23e-05";
    // The exponent of 1234.5 is 3, not below the three digits asked for, so the exponent form
    // applies.
    QTest::newRow("too large for the digits") << 1234.5 << 3 << "1.23e+03";
    // Halves exact in binary round away from zero; 2.675 lies below its half in binary.
    QTest::newRow("half rounds up") << 0.125 << 2 << "0.13";
    QTest::newRow("negative half rounds down") << -0.125 << 2 << "-0.13";
    // The nearest double to 2.675 is slightly smaller, so there is no tie and the digit goes down.
    QTest::newRow("below a half in binary") << 2.675 << 3 << "2.67";
    // Rounding carries to 100, whose exponent 2 is still below 3, so the text stays plain.
    QTest::newRow("carry into a new digit") << 99.95 << 3 << "100";
    // The exponent is judged after rounding: 999.5 becomes 1000 with exponent 3, which calls for
    // the exponent form, and its zeros are dropped.
    QTest::newRow("carry into the exponent form") << 999.5 << 3 << "1e+03";
    QTest::newRow("zero") << 0.0 << 3 << "0";
}

void TestNumberFormat::significant()
{
    QFETCH(double, number);
    QFETCH(int, digits);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Significant(number, digits)), expected);
    // The framework's own rule for the same digits, which the plot's texts followed before.
    QCOMPARE(QString::number(number, 'g', digits), expected);
}

// The readouts' numbers were the framework's before they moved into the core: the same texts in
// all three forms, whatever the locale (a program's locale may write "0,5" with printf).
void TestNumberFormat::printedAgreesWithTheFramework()
{
    // The seed is fixed, so that a number that fails comes back on the next run.
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> power(-12, 18);
    // These come first, at i from 0 to 8, before the random numbers: both zeros, a value just
    // under its half, one that can carry into a new digit, and the infinities.
    const double edges[] = {0.0, -0.0, 0.5, 2.675, 999.95, 1e-5, 1e300, -inf, inf};
    for (int i = 0; i < 20000; ++i) {
        const double number =
            i < int(std::size(edges)) ? edges[i] : mantissa(random) * std::pow(10.0, power(random));
        for (const char form : {'g', 'f', 'e'})
            for (const int precision : {0, 3, 4, 7})
                QVERIFY2(QString::fromStdString(Printed(number, form, precision))
                             == QString::number(number, form, precision),
                         qPrintable(QStringLiteral("%1 as %2 to %3: %4, not %5")
                                        .arg(QString::number(number, 'g', 17), QChar(form))
                                        .arg(precision)
                                        .arg(QString::fromStdString(Printed(number, form, precision)),
                                             QString::number(number, form, precision))));
    }
    // NaN is tested apart with its sign set, because printf may write "-nan" for it where the text
    // has to be "nan".
    QCOMPARE(QString::fromStdString(Printed(-notANumber, 'g', 7)), QStringLiteral("nan"));
}

// The texts as the framework wrote them before the core formatted its own numbers: rounded to the
// decimals first, then written out, halves of the written value away from zero.
QString frameworkFormat(double number, int decimals, bool scientific)
{
    // A negative zero equals 0, so this replaces it by the positive one and no "-0.000e+00"
    // appears. Other numbers are left to the framework's own rounding.
    if (scientific)
        return QString::number(number == 0 ? 0.0 : number, 'e', decimals);
    const double scale = std::pow(10.0, decimals);
    const double scaled = number * scale;
    // For three decimals 0.0625 becomes 62.5, then 63, then 0.063. If the scaling overflows, the
    // number is kept as it is, since dividing infinity by the scale would not bring it back.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : number;
    // -0.0004 arrives here as negative zero; it compares equal to 0 and is written without a
    // minus.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

void TestNumberFormat::formatAgreesWithTheFrameworkEverywhere()
{
    // Mantissas at random over magnitudes from 10^-12 to 10^18, both signs, and the decimal
    // halves that a step of a tick or of tau lands on.
    std::mt19937_64 random(20260104);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> power(-12, 18);
    struct PatternCase {
        const char* pattern;
        int decimals;
        bool scientific;
    };
    // The decimals must equal the zeros behind the point in the pattern beside them, because
    // frameworkFormat sees only that count and not the pattern.
    const PatternCase patterns[] = {{"-#0", 0, false},    {"-#0.0", 1, false},    {"-#0.00", 2, false},
                                    {"#0.000", 3, false}, {"-#0.0000", 4, false}, {"0.000e", 3, true}};
    for (int i = 0; i < 20000; ++i) {
        // Every fourth number is a multiple of 0.0005, running from -2500 x 0.0005 = -1.25 to 2499
        // x 0.0005 = 1.2495. The odd multiples, such as 0.0015, lie at the halves of three
        // decimals, which random mantissas would hardly ever hit.
        const double number =
            i % 4 == 0 ? (i / 4 - 2500) * 0.0005 : mantissa(random) * std::pow(10.0, power(random));
        for (const PatternCase& c : patterns)
            QCOMPARE(QString::fromStdString(Format(number, c.pattern)),
                     frameworkFormat(number, c.decimals, c.scientific));
        // Str has to equal the general form with fifteen significant digits, over the whole range
        // and not just for the rows of str_data.
        QCOMPARE(QString::fromStdString(Str(number)), QString::number(number, 'g', 15));
    }
}

void TestNumberFormat::strOfSliderValuesHasAtMostTwoDecimals()
{
    // The angular-speed slider shows (value - 100) / 100 and the spin slider value / 100.
    for (int value = 0; value <= 200; ++value) {
        QCOMPARE(QString::fromStdString(Str((value - 100) / 100.0)), decimalOfHundredths(value - 100));
        QCOMPARE(QString::fromStdString(Str(value / 100.0)), decimalOfHundredths(value));
    }
}

void TestNumberFormat::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole number") << "12" << 12.0;
    // Reading skips leading blanks and stops at the first character that cannot continue the
    // number; what follows is ignored and is no error.
    QTest::newRow("leading spaces, trailing text") << " 3.5abc" << 3.5;
    QTest::newRow("tabs") << "\t 8" << 8.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("negative") << "-7.25" << -7.25;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("largest exponent that fits") << "1e308" << 1e308;
    // A number too large for a double counts as unreadable and gives 0, not infinity.
    QTest::newRow("beyond the Double range gives 0") << "1e999" << 0.0;
    // The exponent belongs to the number only if a digit follows the e; otherwise reading ends
    // before it, here at 2.
    QTest::newRow("exponent without digits is not read") << "2e" << 2.0;
    // Standard parsers such as strtod accept the words nan and inf, so Val has to refuse them
    // itself.
    QTest::newRow("nan is not a decimal") << "nan" << 0.0;
    QTest::newRow("inf is not a decimal") << "inf" << 0.0;
    // The digit 0 is read and the x ends the number; strtod would read hexadecimal and give 26.
    QTest::newRow("hexadecimal stops after 0") << "0x1A" << 0.0;
    // The comma ends the number whatever the locale, even where it is the decimal sign.
    QTest::newRow("comma ends the number") << "12,5" << 12.0;
    QTest::newRow("two signs") << "--3" << 0.0;
}

void TestNumberFormat::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a relative difference of about 10^-12, but an expected 0 is met only
    // by zero itself.
    QCOMPARE(Val(text.toStdString()), expected);
}

void TestNumberFormat::round_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<Integer>("expected");
    QTest::newRow("half rounds up") << 0.5 << Integer(1);
    QTest::newRow("negative half rounds down") << -0.5 << Integer(-1);
    QTest::newRow("2.5") << 2.5 << Integer(3);
    QTest::newRow("-1.5") << -1.5 << Integer(-2);
    // This is the largest double below 0.5. Adding 0.5 and cutting off would give 1, since the sum
    // itself rounds up to 1.0.
    QTest::newRow("just below a half") << 0.49999999999999994 << Integer(0);
    QTest::newRow("below") << 2.4999 << Integer(2);
    // Converting NaN or a value out of range to a whole number is undefined in C++, so Round must
    // sort out these cases before it converts.
    QTest::newRow("NaN gives 0") << notANumber << Integer(0);
    QTest::newRow("infinity gives the largest Integer") << inf << intMax;
    QTest::newRow("minus infinity gives the smallest") << -inf << intMin;
    QTest::newRow("beyond the range") << 1e19 << intMax;
    QTest::newRow("beyond the range, negative") << -1e19 << intMin;
    // The largest Integer, 2^63 - 1, has no double of its own and converts to 2^63. A test for
    // "greater than the largest" would therefore let this value through to the conversion.
    QTest::newRow("2^63 is just beyond") << 9223372036854775808.0 << intMax;
    // Doubles just below 2^63 lie 1024 apart, so this is 2^63 - 1024; it fits and must come back
    // unchanged, not clamped.
    QTest::newRow("largest Double below 2^63") << 9223372036854774784.0 << Integer(9223372036854774784);
    QTest::newRow("-2^63 is the smallest Integer") << -9223372036854775808.0 << intMin;
}

void TestNumberFormat::round()
{
    QFETCH(double, number);
    QFETCH(Integer, expected);
    QCOMPARE(Round(number), expected);
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
