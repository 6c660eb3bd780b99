/*
 * Shows an orbit start in editable fields and reads them back as a start, a nudge size and the
 * first problem found. The dialog keeps no copy of the values: read() works them out from the
 * widgets each time, and start(), nudgeSize(), problem() and revalidate() all go through it, so
 * they agree with the message on show. Each edit runs revalidate(), which enables the fields that
 * count for the chosen kind of start and allows OK only while there is no problem.
 */
#include "window/StartDialog.h"

#include "graphics/NumberFormat.h"
#include "gui/QtTypes.h"
#include "gui/TypedNumber.h"

#include "sim/ConservedStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

namespace {

// The message in read() spells this out as "three", so the two must change together.
constexpr int maxDecimals = 3;

// A number as typed, with the point or the comma, finite, nothing else in the field.
std::optional<double> number(const QLineEdit& field) { return typedNumber(field.text()); }

// Counts the characters after the point: 0.125 passes, 0.1250 is refused although its value is the
// same, and text without a point passes. An exponent would defeat the count (1e-5 has no point at
// all), so fractionIn() rules it out first.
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
    // Both ends of the range are allowed.
    if (!value || *value < low || *value > high || !plainDecimal)
        return std::nullopt;
    return value;
}

// The L and E that the dialog offers for a start by its constants: the start's own where it has
// them or can run, so that choosing "L" keeps the orbit that was there.
// Newton's E is the classical energy, at rest at r0 without one given.
std::pair<double, double> constantsOf(const OrbitStart& start)
{
    // Nothing can be derived from a start that cannot run, so its own constants are kept, with 0
    // for a missing L and 1 for a missing E.
    if (!checkStart(start).ok())
        return {start.L.value_or(0), start.E.value_or(1)};
    const double L =
        start.L ? *start.L
                : startValues(start.r0, start.omFrac, start.newton ? 0 : start.spin, start.newton ? 0 : 1).L;
    if (start.E)
        return {L, *start.E};
    // Energy at rest at r0, with no radial term: r0 = 10 and L = 4 give -0.1 + 16/200 = -0.02.
    if (start.newton)
        return {L, -1 / start.r0 + L * L / (2 * start.r0 * start.r0)};
    // A start with its own L takes E from ConservedStart, since the fraction does not describe it;
    // otherwise E is the root of the E2 belonging to the fraction.
    return {L, start.L ? ConservedStart::values(start).values.E
                       : std::sqrt(startValues(start.r0, start.omFrac, start.spin, 1).E2)};
}

// The field is made without a parent; the dialog becomes its owner when the form layout takes it
// in as a row.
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
    // Seventeen significant digits are enough to bring a double back unchanged, so a radius that
    // nobody edits is not rounded by passing through the field.
    m_radius = field(QString::number(initial.r0, 'g', 17), QStringLiteral("radius"));
    m_fraction = field(toQt(Str(initial.omFrac)), QStringLiteral("fraction"));
    const auto [L, E] = constantsOf(initial);
    m_L = field(toQt(Str(L)), QStringLiteral("angularMomentum"));
    m_E = field(toQt(Str(E)), QStringLiteral("energy"));
    m_startBy = new QComboBox;
    m_startBy->setObjectName(QStringLiteral("startBy"));
    // The items must stand in the order of StartBy's values, because the index is cast to StartBy
    // and back.
    m_startBy->addItems({tr("Angular speed (fraction of circular)"), tr("Angular momentum L, at rest at r"),
                         tr("L and energy E, moving inwards at r")});
    // Without an L the start counts as one by fraction, whatever E holds.
    m_startBy->setCurrentIndex(int(!initial.L  ? StartBy::Fraction
                                   : initial.E ? StartBy::AngularMomentumAndEnergy
                                               : StartBy::AngularMomentum));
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
    form->addRow(tr("Start by:"), m_startBy);
    form->addRow(tr("Angular speed (fraction of circular, -1 to 1):"), m_fraction);
    form->addRow(tr("Angular momentum L (GM/c, negative retrograde):"), m_L);
    form->addRow(tr("Energy E (per unit mass; Newton: v²/2 − 1/r + L²/2r²):"), m_E);
    form->addRow(tr("Spin a (0 to 1):"), m_spin);
    form->addRow(tr("Steps per period (%1 to %2):").arg(StartLimits::minTdiv).arg(StartLimits::maxTdiv),
                 m_steps);
    form->addRow(QString(), m_relativity);
    form->addRow(tr("Nudge (fraction of the circular speed, up to 1):"), m_nudge);
    form->addRow(m_message);
    form->addRow(m_buttons);

    // Connected only now that every widget exists and has its first value, since revalidate()
    // reads them all. The call at the end makes the first check, as nothing has been signalled
    // yet.
    for (QLineEdit* edit : {m_radius, m_fraction, m_L, m_E, m_spin, m_steps, m_nudge})
        connect(edit, &QLineEdit::textChanged, this, &StartDialog::revalidate);
    connect(m_startBy, &QComboBox::currentIndexChanged, this, &StartDialog::revalidate);
    connect(m_relativity, &QCheckBox::toggled, this, &StartDialog::revalidate);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    revalidate();
}

// The fields in their order; the first one at fault gives the message, and a start whose values
// are all good is then asked whether it can run.
StartDialog::Reading StartDialog::read() const
{
    // Reading goes on after a fault, so the start still carries the good fields, which
    // revalidate() needs for the range of radii.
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
    const auto by = StartBy(m_startBy->currentIndex());
    const auto constant = [&](const QLineEdit& edit, double low, double high,
                              const QString& message) -> std::optional<double> {
        if (const std::optional<double> value = number(edit); value && *value >= low && *value <= high)
            return value;
        fail(message);
        return std::nullopt;
    };
    // Only the fields that the choice enables are read, so bad text in a disabled one is no
    // problem. Leaving L or E empty in the start is also what marks its kind: the constructor
    // chooses the combo box entry by them.
    if (by == StartBy::Fraction) {
        if (const auto fraction = fractionIn(*m_fraction, StartLimits::minOmFrac, StartLimits::maxOmFrac))
            s.omFrac = *fraction;
        else
            fail(wantsFraction.arg(tr("angular-speed fraction"), QStringLiteral("-1"), QStringLiteral("1")));
    } else {
        s.L = constant(*m_L, StartLimits::minL, StartLimits::maxL,
                       tr("The angular momentum L must be a number from -1e75 to 1e75."));
        if (by == StartBy::AngularMomentumAndEnergy)
            s.E = constant(*m_E, StartLimits::minE, StartLimits::maxE,
                           tr("The energy E must be a number from -1e75 to 1e75."));
    }
    // For Newton the spin field is disabled and its text ignored: the start gets 0 even if the
    // field shows 0.9.
    if (s.newton)
        s.spin = 0;
    else if (const auto spin = fractionIn(*m_spin, StartLimits::minSpin, StartLimits::maxSpin))
        s.spin = *spin;
    else
        fail(wantsFraction.arg(tr("spin"), QStringLiteral("0"), QStringLiteral("1")));
    // Read as a double and compared with its floor, so 500.0 is whole and 500.5 is not. The limits
    // are tested before the cast, which is undefined for a value that the integer type cannot
    // hold.
    const std::optional<double> steps = number(*m_steps);
    if (steps && *steps == std::floor(*steps) && *steps >= double(StartLimits::minTdiv)
        && *steps <= double(StartLimits::maxTdiv))
        s.tdiv = static_cast<std::int64_t>(*steps);
    else
        fail(tr("The steps per period must be a whole number from %1 to %2.")
                 .arg(StartLimits::minTdiv)
                 .arg(StartLimits::maxTdiv));
    // The test against 0 stands by itself, so a nudge of no size is refused whatever
    // validFraction() says of it.
    if (const std::optional<double> nudge = number(*m_nudge);
        nudge && *nudge > 0 && Nudging::validFraction(*nudge))
        reading.nudge = *nudge;
    else
        fail(tr("The nudge must be a number greater than 0 and at most 1."));
    // Asked only when every field is good by itself; otherwise the check would judge a start with
    // gaps and hide the real fault. An empty message means that the start can run.
    if (reading.problem.isEmpty())
        reading.problem = QString::fromStdString(checkStart(s).message);
    return reading;
}

// A changed index signals currentIndexChanged and so runs revalidate(); the same index again does
// nothing.
void StartDialog::setStartBy(StartBy by) { m_startBy->setCurrentIndex(int(by)); }

// Changes no field's text, combo box entry or tick, so it does not set itself off again.
void StartDialog::revalidate()
{
    m_spin->setEnabled(m_relativity->isChecked());
    const auto by = StartBy(m_startBy->currentIndex());
    m_fraction->setEnabled(by == StartBy::Fraction);
    m_L->setEnabled(by != StartBy::Fraction);
    m_E->setEnabled(by == StartBy::AngularMomentumAndEnergy);
    const Reading reading = read();
    // Shown even while there is a problem, so the user can see which radii are possible while
    // correcting the one typed.
    m_range->setText(QStringLiteral("(%1)").arg(QString::fromStdString(validRadii(reading.start))));
    m_message->setText(reading.problem);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(reading.problem.isEmpty());
}

std::optional<OrbitStart> StartDialog::start() const
{
    // Any problem holds the start back, even a bad nudge, which is not part of it.
    const Reading reading = read();
    if (!reading.problem.isEmpty())
        return std::nullopt;
    return reading.start;
}

// Does not look at the problem: while a bad nudge is in the field, this is the value that a new
// Reading begins with.
double StartDialog::nudgeSize() const { return read().nudge; }

QString StartDialog::problem() const { return read().problem; }
