#include "window/StartDialog.h"

#include "graphics/NumberFormat.h"
#include "gui/QtTypes.h"
#include "gui/TypedNumber.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int maxDecimals = 3;

// A number as typed, with the point or the comma, finite, nothing else in the field.
std::optional<double> number(const QLineEdit& field) { return typedNumber(field.text()); }

bool hasAtMostDecimals(const QString& text, int decimals)
{
    const qsizetype point = withDecimalPoint(text).indexOf(QLatin1Char('.'));
    return point < 0 || text.size() - point - 1 <= decimals;
}

// The value of a field that takes a number from low to high with at most three decimals.
std::optional<double> fractionIn(const QLineEdit& field, double low, double high)
{
    const std::optional<double> value = number(field);
    const QString text = field.text().trimmed();
    const bool plainDecimal =
        !text.contains(QLatin1Char('e'), Qt::CaseInsensitive) && hasAtMostDecimals(text, maxDecimals);
    if (!value || *value < low || *value > high || !plainDecimal)
        return std::nullopt;
    return value;
}

QLineEdit* field(const QString& text, const QString& name)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

} // namespace

StartDialog::StartDialog(const OrbitStart& initial, QWidget* parent, double nudgeSize) : QDialog(parent)
{
    setWindowTitle(tr("Set Start"));
    m_radius = field(QString::number(initial.r0, 'g', 17), QStringLiteral("radius"));
    m_fraction = field(toQt(Str(initial.omFrac)), QStringLiteral("fraction"));
    m_spin = field(toQt(Str(initial.spin)), QStringLiteral("spin"));
    m_steps = field(QString::number(initial.tdiv), QStringLiteral("steps"));
    m_nudge = field(toQt(Str(nudgeSize)), QStringLiteral("nudge"));
    m_relativity = new QCheckBox(tr("General relativity (off: Newtonian gravity)"));
    m_relativity->setChecked(!initial.newton);
    m_range = new QLabel;
    m_message = new QLabel;
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #b00000"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Initial r (GM):"), m_radius);
    form->addRow(QString(), m_range);
    form->addRow(tr("Angular speed (fraction of circular, -1 to 1):"), m_fraction);
    form->addRow(tr("Spin a (0 to 1):"), m_spin);
    form->addRow(tr("Steps per period (%1 to %2):").arg(StartLimits::minTdiv).arg(StartLimits::maxTdiv),
                 m_steps);
    form->addRow(QString(), m_relativity);
    form->addRow(tr("Nudge (fraction of the circular speed, up to 1):"), m_nudge);
    form->addRow(m_message);
    form->addRow(m_buttons);

    for (QLineEdit* edit : {m_radius, m_fraction, m_spin, m_steps, m_nudge})
        connect(edit, &QLineEdit::textChanged, this, &StartDialog::revalidate);
    connect(m_relativity, &QCheckBox::toggled, this, &StartDialog::revalidate);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    revalidate();
}

// The fields in their order; the first one at fault gives the message, and a start whose values
// are all good is then asked whether it can run.
StartDialog::Reading StartDialog::read() const
{
    Reading reading;
    OrbitStart& s = reading.start;
    auto fail = [&reading](const QString& message) {
        if (reading.problem.isEmpty())
            reading.problem = message;
    };
    const QString wantsFraction = tr("The %1 must be a number from %2 to %3 with at most three decimals.");

    s.newton = !m_relativity->isChecked();
    if (const std::optional<double> radius = number(*m_radius); radius && *radius > 0)
        s.r0 = *radius;
    else
        fail(tr("The initial r must be a number greater than 0."));
    if (const auto fraction = fractionIn(*m_fraction, StartLimits::minOmFrac, StartLimits::maxOmFrac))
        s.omFrac = *fraction;
    else
        fail(wantsFraction.arg(tr("angular-speed fraction"), QStringLiteral("-1"), QStringLiteral("1")));
    if (s.newton)
        s.spin = 0;
    else if (const auto spin = fractionIn(*m_spin, StartLimits::minSpin, StartLimits::maxSpin))
        s.spin = *spin;
    else
        fail(wantsFraction.arg(tr("spin"), QStringLiteral("0"), QStringLiteral("1")));
    const std::optional<double> steps = number(*m_steps);
    if (steps && *steps == std::floor(*steps) && *steps >= double(StartLimits::minTdiv)
        && *steps <= double(StartLimits::maxTdiv))
        s.tdiv = static_cast<std::int64_t>(*steps);
    else
        fail(tr("The steps per period must be a whole number from %1 to %2.")
                 .arg(StartLimits::minTdiv)
                 .arg(StartLimits::maxTdiv));
    if (const std::optional<double> nudge = number(*m_nudge);
        nudge && *nudge > 0 && Nudging::validFraction(*nudge))
        reading.nudge = *nudge;
    else
        fail(tr("The nudge must be a number greater than 0 and at most 1."));
    if (reading.problem.isEmpty())
        reading.problem = QString::fromStdString(checkStart(s).message);
    return reading;
}

void StartDialog::revalidate()
{
    m_spin->setEnabled(m_relativity->isChecked());
    const Reading reading = read();
    m_range->setText(QStringLiteral("(%1)").arg(QString::fromStdString(validRadii(reading.start))));
    m_message->setText(reading.problem);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(reading.problem.isEmpty());
}

std::optional<OrbitStart> StartDialog::start() const
{
    const Reading reading = read();
    if (!reading.problem.isEmpty())
        return std::nullopt;
    return reading.start;
}

double StartDialog::nudgeSize() const { return read().nudge; }

QString StartDialog::problem() const { return read().problem; }
