#pragma once

#include <QDoubleSpinBox>
#include <QString>
#include <optional>

// Numbers in every window follow one rule: shown always with the point ("0.900"), as the plot's
// tick labels, the readouts, the lesson files, the trajectory files, the command line and the
// page's links write them, so that a number copied from any of them reads back in any other; and
// typed with either the point or the comma, so that a user whose language writes "0,9" is not
// refused. Thousands are never grouped, so the comma cannot mean anything else.

// The number text holds (surrounding spaces aside): digits with at most one decimal point or comma,
// a sign and an exponent; nothing when it is not a finite number.
std::optional<double> typedNumber(const QString& text);

// text with its decimal comma read as the point, for a reader that knows only the point.
QString withDecimalPoint(QString text);

// A spin box that shows its value with the point and takes a typed value with either separator.
class PointSpinBox : public QDoubleSpinBox {
public:
    explicit PointSpinBox(QWidget* parent = nullptr);

    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
