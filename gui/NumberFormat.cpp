/*
 * Turns numbers into text by small patterns, reads them back from text and rounds them to whole
 * numbers. Format takes its cues from the pattern's end: a final e selects scientific notation,
 * the zeros after the point set the decimals, and everything from the first space on is appended.
 * Val and Round report no errors; they return 0 or the nearest end of the range.
 */
#include "gui/NumberFormat.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
// Rounds to the given number of decimals, halves away from zero, and gives the fixed text.
QString fixed(double number, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = number * scale;
    // 1e307 with 3 decimals has no finite product, so such a number is shown as it is.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : number;
    // A negative number that rounds to zero shows as "0.000", not "-0.000".
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

int decimalsOf(const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < pattern.size() && pattern[i] == QLatin1Char('0'); ++i)
        ++n;
    return n;
}
} // namespace

QString Format(double number, const QString& pattern)
{
    if (pattern.endsWith(QLatin1Char('e')))
        return QString::number(number, 'e', decimalsOf(pattern));
    QString suffix;
    const qsizetype space = pattern.indexOf(QLatin1Char(' '));
    if (space >= 0)
        suffix = pattern.mid(space);
    return fixed(number, decimalsOf(pattern)) + suffix;
}

QString Str(double number)
{
    // -0.0 equals 0 too, so it loses its sign here.
    if (number == 0)
        return QStringLiteral("0");
    return QString::number(number, 'g', 15);
}

double Val(const QString& text)
{
    static const QRegularExpression leadingNumber(
        QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return 0;
    // An incomplete exponent stays outside the match: "2e" is read as 2.
    const double number = match.captured(0).trimmed().toDouble();
    return std::isfinite(number) ? number : 0; // beyond the Double range
}

Integer Round(double number)
{
    // NaN would fail both comparisons below and reach llround, which has no defined result for it.
    if (std::isnan(number))
        return 0;
    constexpr double limit = 9223372036854775807.0; // 2^63, the first double beyond Integer
    if (number >= limit)
        return std::numeric_limits<Integer>::max();
    if (number <= -limit)
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(std::llround(number));
}
