#include "gui/TypedNumber.h"

#include <QLocale>
#include <cmath>

QString withDecimalPoint(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); }

std::optional<double> typedNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.count(QLatin1Char(',')) + trimmed.count(QLatin1Char('.')) > 1)
        return std::nullopt; // "1,000.5" and "1.000,5" are not numbers here: nothing is grouped
    bool ok = false;
    const double value = QLocale::c().toDouble(withDecimalPoint(trimmed), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PointSpinBox::PointSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    setLocale(c); // shown, and checked as typed, with the point whatever the user's language
}

double PointSpinBox::valueFromText(const QString& text) const
{
    return typedNumber(withDecimalPoint(text)).value_or(value());
}

QValidator::State PointSpinBox::validate(QString& input, int& pos) const
{
    // The base class validates in the spin box's locale, the C one, which knows the point alone.
    input = withDecimalPoint(input);
    return QDoubleSpinBox::validate(input, pos);
}

void PointSpinBox::fixup(QString& input) const
{
    input = withDecimalPoint(input);
    QDoubleSpinBox::fixup(input);
}
