#pragma once

#include "sim/Nudge.h"
#include "sim/OrbitStart.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Orbit > Set Start: every value of a start typed in, and the size of the Orbit menu's nudges.
// A start is given by one of three: the fraction of the circular speed, the angular momentum L
// (at rest radially at r0), or L and the energy E (moving inwards at r0; sim/ConservedStart.h);
// the fields the choice does not use are disabled and not read.
// Each change is checked at once; a bad value gets a message under the fields and keeps OK
// disabled, and the radii the model allows for the typed spin and direction are shown beside the
// radius. The ranges are the start options' and the lessons' (StartLimits). Nothing changes
// until OK.
class StartDialog : public QDialog {
    Q_OBJECT

public:
    StartDialog(const OrbitStart& initial, QWidget* parent = nullptr,
                double nudgeSize = Nudging::defaultFraction);

    // The start typed in, if it can run; the message that says why not otherwise.
    std::optional<OrbitStart> start() const;
    QString problem() const;
    // The nudge size typed in, when the fields can be taken.
    double nudgeSize() const;

    QLineEdit* radiusField() const { return m_radius; }
    QLineEdit* fractionField() const { return m_fraction; }
    // What the start is given by, in the order of StartBy.
    enum class StartBy { Fraction, AngularMomentum, AngularMomentumAndEnergy };
    QComboBox* startByBox() const { return m_startBy; }
    void setStartBy(StartBy by);
    QLineEdit* angularMomentumField() const { return m_L; }
    QLineEdit* energyField() const { return m_E; }
    QLineEdit* spinField() const { return m_spin; }
    QLineEdit* stepsField() const { return m_steps; }
    QLineEdit* nudgeField() const { return m_nudge; }
    QCheckBox* relativityBox() const { return m_relativity; }
    QLabel* rangeLabel() const { return m_range; }
    QLabel* messageLabel() const { return m_message; }
    QDialogButtonBox* buttons() const { return m_buttons; }

private:
    struct Reading {
        OrbitStart start;
        double nudge = Nudging::defaultFraction;
        QString problem; // empty when the start can run
    };
    Reading read() const;
    // Checks the fields again and shows the outcome.
    void revalidate();

    QLineEdit* m_radius = nullptr;
    QLineEdit* m_fraction = nullptr;
    QComboBox* m_startBy = nullptr;
    QLineEdit* m_L = nullptr;
    QLineEdit* m_E = nullptr;
    QLineEdit* m_spin = nullptr;
    QLineEdit* m_steps = nullptr;
    QLineEdit* m_nudge = nullptr;
    QCheckBox* m_relativity = nullptr;
    QLabel* m_range = nullptr;
    QLabel* m_message = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
