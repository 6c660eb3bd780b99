// The start dialog: every field checked as it is typed, OK only for a start that can run, and the
// window set to exactly that start on OK, also while the continuous run goes on.
#include "OrbitMenuFixture.h"
#include "WindowTest.h"

#include "graphics/NumberFormat.h"
#include "plot/Axis.h"
#include "window/StartDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// Drives the start dialog in two ways. The table-driven checks build a dialog on its own, fill in
// its fields and compare the OK button, the message and the resulting start, which must agree with
// one another. The others open it from the window's menu command, press OK or Cancel, and then
// read the simulation, the controls and the trajectory to see what reached them. Text is set from
// code rather than by key presses, so the dialog has to check its fields on such changes too.
// StartBy is declared as a metatype here so that a test table can carry it in a column.
Q_DECLARE_METATYPE(StartDialog::StartBy)

namespace {
QPushButton* okButton(const StartDialog& dialog) { return dialog.buttons()->button(QDialogButtonBox::Ok); }

// Fills the five fields of a start by fraction; the nudge size and the L and E fields keep what
// they hold. The spin is set even when relativity is off, since a disabled field still takes text
// from code, and the spin row with 7 depends on that.
void type(StartDialog& dialog, const QString& radius, const QString& fraction, const QString& spin,
          const QString& steps, bool gr)
{
    dialog.relativityBox()->setChecked(gr);
    dialog.radiusField()->setText(radius);
    dialog.fractionField()->setText(fraction);
    dialog.spinField()->setText(spin);
    dialog.stepsField()->setText(steps);
}
} // namespace

// Qt Test runs the private slots in the order declared, and calls a slot once for each row of its
// _data partner. The tests count on a window in its opening state for every row:
// nudgeSizeTakenOnOk expects 0.01 again after a row that set 0.05, and cancelChangesNothing
// expects five radius rows although other tests add one.
class TestStartDialog : public WindowTest<OrbitMenuFixture> {
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void startByConstants_data();
    void startByConstants();
    void startByLInTheWindow();
    void sliderStartsFromTheFractionAgain();
    void rangeFollowsModelAndDirection_data();
    void rangeFollowsModelAndDirection();
    void opensWithTheWindowsStart();
    void okShowsTheStartInTheControls();
    void cancelChangesNothing();
    void listedRadiusSelectsItsRow();
    void anAddedRowGivesWayToTheNext();
    void addedRowCanBeChosenAgain();
    void oneDialogAtATime();
    void runGoesOnWhileOpenAndFromTheNewStart();
    void runThatFailsWhileOpen();
    void nudgeSizeTakenOnOk_data();
    void nudgeSizeTakenOnOk();
    void keptOrbitsStayThroughANewStart();

private:
    // Opens the dialog as the menu does and answers it once it is open.
    StartDialog* openDialog() const
    {
        // The trigger must return while the dialog is still open, or the caller could not fill it
        // in. The dialog is then found as a child of the window, and the result is null if none
        // was opened.
        fixture().trigger(QStringLiteral("SetStart"));
        return w().findChild<StartDialog*>();
    }
};

// Each message is only a fragment of the text expected, so the wording around it may change. The
// values of a row must follow the order of the columns.
void TestStartDialog::validation_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("gr");
    QTest::addColumn<QString>("message"); // empty: the start can run

    QTest::newRow("precessing ellipse") << "15"
                                        << "0.9"
                                        << "0"
                                        << "1000" << true << "";
    QTest::newRow("isco") << "6"
                          << "1"
                          << "0"
                          << "100" << true << "";
    QTest::newRow("three decimals") << "10"
                                    << "-0.955"
                                    << "0.125"
                                    << "10000000" << true << "";
    // Half a unit is far below the relativistic limit of 3, but a Newtonian orbit has no such
    // limit.
    QTest::newRow("newton close in") << "0.5"
                                     << "1"
                                     << "0"
                                     << "100" << false << "";
    // A spin of 7 would be refused with relativity on. Here it must neither block OK nor reach the
    // start, whose spin is expected to be 0.
    QTest::newRow("spin ignored without relativity") << "15"
                                                     << "0.9"
                                                     << "7"
                                                     << "100" << false << "";
    QTest::newRow("inside the photon orbit") << "2"
                                             << "0.5"
                                             << "0"
                                             << "1000" << true << "r > 3 for a prograde Schwarzschild orbit";
    // The sign of the fraction picks the limit: for a = 0.9 a prograde orbit needs r > 1.5579, a
    // retrograde one r > 3.9103, so 3 fails only because the fraction is negative.
    QTest::newRow("retrograde kerr inside") << "3"
                                            << "-0.5"
                                            << "0.9"
                                            << "1000" << true << "retrograde Kerr orbit with a = 0.9";
    // The radius passes the range check here, as the prograde limit for a = 0.99 is about 1.17.
    // The start is refused by the separate check that the orbit's energy is real.
    QTest::newRow("no real energy") << "1.5"
                                    << "0.5"
                                    << "0.99"
                                    << "1000" << true << "No real energy";
    QTest::newRow("radius not a number") << "abc"
                                         << "0.9"
                                         << "0"
                                         << "1000" << true << "initial r";
    QTest::newRow("radius zero") << "0"
                                 << "0.9"
                                 << "0"
                                 << "1000" << true << "greater than 0";
    QTest::newRow("radius negative") << "-15"
                                     << "0.9"
                                     << "0"
                                     << "1000" << true << "greater than 0";
    QTest::newRow("radius empty") << ""
                                  << "0.9"
                                  << "0"
                                  << "1000" << true << "initial r";
    // The text is a valid number that a double can hold, so this row reaches the limit on
    // magnitude and not the check for a number.
    QTest::newRow("radius huge") << "1e200"
                                 << "0.9"
                                 << "0"
                                 << "1000" << true << "from 1e-75 to 1e75";
    QTest::newRow("fraction above 1") << "15"
                                      << "1.2"
                                      << "0"
                                      << "1000" << true << "angular-speed fraction";
    // Three decimals are allowed, so -1.001 passes the format check and fails on the range alone.
    QTest::newRow("fraction below -1") << "15"
                                       << "-1.001"
                                       << "0"
                                       << "1000" << true << "angular-speed fraction";
    QTest::newRow("fraction four decimals") << "15"
                                            << "0.9001"
                                            << "0"
                                            << "1000" << true << "three decimals";
    // The value equals 0.9, which is accepted elsewhere. The refusal shows that the form of the
    // text is checked, not just the number it converts to.
    QTest::newRow("fraction exponent") << "15"
                                       << "9e-1"
                                       << "0"
                                       << "1000" << true << "three decimals";
    QTest::newRow("spin above 1") << "15"
                                  << "0.9"
                                  << "1.5"
                                  << "1000" << true << "spin";
    QTest::newRow("spin negative") << "15"
                                   << "0.9"
                                   << "-0.1"
                                   << "1000" << true << "spin";
    // The command line's and the lessons' range: what opens the window, Set Start takes again.
    QTest::newRow("steps as few as the options take") << "15"
                                                      << "0.9"
                                                      << "0"
                                                      << "50" << true << "";
    QTest::newRow("one step a period") << "15"
                                       << "0.9"
                                       << "0"
                                       << "1" << true << "";
    // Together with the rows for 1, 10000000 and 10000001 this pins both ends of the range as
    // inclusive.
    QTest::newRow("steps too few") << "15"
                                   << "0.9"
                                   << "0"
                                   << "0" << true << "from 1 to 10000000";
    QTest::newRow("steps too many") << "15"
                                    << "0.9"
                                    << "0"
                                    << "10000001" << true << "from 1 to 10000000";
    QTest::newRow("steps not whole") << "15"
                                     << "0.9"
                                     << "0"
                                     << "1000.5" << true << "whole number";
    // Radius and fraction are both out of range, and the message must be the radius's. The single
    // step is valid and plays no part.
    QTest::newRow("first fault speaks") << "-1"
                                        << "2"
                                        << "0"
                                        << "1" << true << "initial r";
}

void TestStartDialog::validation()
{
    QFETCH(QString, radius);
    QFETCH(QString, fraction);
    QFETCH(QString, spin);
    QFETCH(QString, steps);
    QFETCH(bool, gr);
    QFETCH(QString, message);
    // The dialog has no parent and is never shown. Enabled states and texts can be read all the
    // same, so these rows need no window of their own.
    StartDialog dialog(OrbitStart{});
    type(dialog, radius, fraction, spin, steps, gr);
    // The button and start() must give the same answer: OK enabled without a start, or a start
    // behind a disabled OK, would break what the window relies on when the dialog is accepted.
    QCOMPARE(okButton(dialog)->isEnabled(), message.isEmpty());
    QCOMPARE(dialog.start().has_value(), message.isEmpty());
    QCOMPARE(dialog.spinField()->isEnabled(), gr);
    if (message.isEmpty()) {
        QVERIFY(dialog.messageLabel()->text().isEmpty());
        QCOMPARE(dialog.start()->r0, radius.toDouble());
        QCOMPARE(dialog.start()->omFrac, fraction.toDouble());
        // With relativity off the typed spin is dropped, so the row that types 7 expects 0.
        QCOMPARE(dialog.start()->spin, gr ? spin.toDouble() : 0.0);
        QCOMPARE(dialog.start()->tdiv, steps.toLongLong());
        QCOMPARE(dialog.start()->newton, !gr);
    } else {
        QVERIFY2(dialog.messageLabel()->text().contains(message), qPrintable(dialog.messageLabel()->text()));
    }
}

void TestStartDialog::startByConstants_data()
{
    using By = StartDialog::StartBy;
    QTest::addColumn<By>("by");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("L");
    QTest::addColumn<QString>("E");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<bool>("gr");
    QTest::addColumn<QString>("message"); // empty: the start can run

    // At r = 2.5 no circular orbit exists, as the limit is 3, so a start by fraction would be
    // refused; a start by L needs no circle. The "x" for E must not matter, because this choice
    // does not read the energy.
    QTest::newRow("release inside the photon orbit") << By::AngularMomentum << "2.5"
                                                     << "0"
                                                     << "x"
                                                     << "0" << true << "";
    QTest::newRow("kerr drop") << By::AngularMomentum << "15"
                               << "0"
                               << ""
                               << "0.9" << true << "";
    // For L = 4.5 the least energy at r = 40 is sqrt((1 - 2/40)(1 + 4.5²/40²)), about 0.981, so E
    // = 1 lies above it.
    QTest::newRow("from afar") << By::AngularMomentumAndEnergy << "40"
                               << "4.5"
                               << "1"
                               << "0" << true << "";
    // A Newtonian energy may be negative. The least one here is 3²/(2·10²) - 1/10 = -0.055, and
    // -0.04 lies above it.
    QTest::newRow("newton's classical energy") << By::AngularMomentumAndEnergy << "10"
                                               << "3"
                                               << "-0.04"
                                               << "0" << false << "";
    QTest::newRow("L not a number") << By::AngularMomentum << "10"
                                    << "four"
                                    << "1"
                                    << "0" << true << "The angular momentum L must be a number";
    QTest::newRow("E not a number") << By::AngularMomentumAndEnergy << "10"
                                    << "4"
                                    << ""
                                    << "0" << true << "The energy E must be a number";
    // Without spin the horizon is at r = 2, so 1.9 is inside it. A start by L is freed from the
    // photon orbit's limit but not from this one.
    QTest::newRow("inside the horizon") << By::AngularMomentum << "1.9"
                                        << "4"
                                        << "1"
                                        << "0" << true << "on or inside the horizon";
    // The least energy at r = 10 for L = 4 is sqrt(0.8 · 1.16), about 0.963, so 0.9 is too low.
    QTest::newRow("below the potential") << By::AngularMomentumAndEnergy << "10"
                                         << "4"
                                         << "0.9"
                                         << "0" << true << "is below the least energy at r = 10";
}

// The fields the choice does not use are disabled and not read: a start by L ignores the
// fraction field, a start by L alone the energy field.
void TestStartDialog::startByConstants()
{
    QFETCH(StartDialog::StartBy, by);
    QFETCH(QString, radius);
    QFETCH(QString, L);
    QFETCH(QString, E);
    QFETCH(QString, spin);
    QFETCH(bool, gr);
    QFETCH(QString, message);
    StartDialog dialog(OrbitStart{});
    // The fraction gets a text that would be refused if it were read, so an enabled OK proves that
    // the field is ignored.
    type(dialog, radius, QStringLiteral("not read"), spin, QStringLiteral("100"), gr);
    dialog.setStartBy(by);
    dialog.angularMomentumField()->setText(L);
    dialog.energyField()->setText(E);
    QVERIFY(!dialog.fractionField()->isEnabled());
    QCOMPARE(dialog.energyField()->isEnabled(), by == StartDialog::StartBy::AngularMomentumAndEnergy);
    QCOMPARE(okButton(dialog)->isEnabled(), message.isEmpty());
    if (!message.isEmpty()) {
        QVERIFY2(dialog.messageLabel()->text().contains(message), qPrintable(dialog.messageLabel()->text()));
        // A refused start has no value, so the checks below would have nothing to read.
        return;
    }
    const std::optional<OrbitStart> start = dialog.start();
    QVERIFY(start);
    QCOMPARE(start->L, std::optional<double>(L.toDouble()));
    // A start by L alone leaves E unset rather than filling in a number, so the presence of E
    // tells the two choices apart.
    QCOMPARE(start->E.has_value(), by == StartDialog::StartBy::AngularMomentumAndEnergy);
    if (start->E)
        QCOMPARE(*start->E, E.toDouble());
    QVERIFY2(dialog.rangeLabel()->text().contains(gr ? "for a start by L" : "any r > 0"),
             qPrintable(dialog.rangeLabel()->text()));
}

// OK with a start by L: the integrator starts from it where no circle exists, the fraction's
// label names L, and a Reset starts from the same L again; the dialog opens on it once more.
void TestStartDialog::startByLInTheWindow()
{
    StartDialog* dialog = openDialog();
    type(*dialog, "2.5", "0", "0", "100", true);
    dialog->setStartBy(StartDialog::StartBy::AngularMomentum);
    dialog->angularMomentumField()->setText(QStringLiteral("0"));
    okButton(*dialog)->click();
    QVERIFY(!w().sim().bad);
    QCOMPARE(w().sim().startL, std::optional<double>(0.0));
    // With L = 0 and no spin the energy at rest is sqrt(1 - 2/r), which is sqrt(0.2), about 0.447,
    // at r = 2.5.
    QCOMPARE(w().sim().E, std::sqrt(1 - 2 / 2.5));
    QCOMPARE(w().STOmVal()->text(), QStringLiteral("L 0"));
    // The fraction slider's middle, position 100, stands for a fraction of 0; the label carries
    // the real start, L.
    QCOMPARE(w().SLOmVal()->value(), 100);
    QVERIFY(rec().messages.isEmpty());
    // Five steps take the orbit away from its start, so that the Reset has something to undo.
    w().PB5()->click();
    w().PBReset()->click();
    QCOMPARE(w().sim().startL, std::optional<double>(0.0));
    QVERIFY(!w().sim().bad);
    StartDialog* again = openDialog();
    QCOMPARE(again->startByBox()->currentIndex(), int(StartDialog::StartBy::AngularMomentum));
    QCOMPARE(again->angularMomentumField()->text(), QStringLiteral("0"));
    QVERIFY(!again->fractionField()->isEnabled());
}

// Moving the fraction slider starts from the fraction again, as the window always did.
void TestStartDialog::sliderStartsFromTheFractionAgain()
{
    w().applyStart(OrbitStart{.r0 = 15, .L = 3.5});
    QCOMPARE(w().sim().startL, std::optional<double>(3.5));
    // The slider runs from -1 at position 0 to 1 at 200, so 190 is (190 - 100) / 100 = 0.9.
    w().SLOmVal()->setValue(190);
    WindowFixture::leave(w().SLOmVal());
    QVERIFY(!w().sim().startL);
    QCOMPARE(w().sim().OmFrac, 0.9);
    QCOMPARE(w().STOmVal()->text(), QStringLiteral("0.9"));
}

void TestStartDialog::rangeFollowsModelAndDirection_data()
{
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<bool>("gr");
    QTest::addColumn<QString>("range");
    QTest::newRow("prograde schwarzschild") << "0.5"
                                            << "0" << true << "r > 3 for a prograde Schwarzschild orbit";
    QTest::newRow("at rest counts as retrograde")
        << "0"
        << "0" << true << "r > 3 for a retrograde Schwarzschild orbit";
    // The limit is the equatorial photon orbit, 2(1 + cos(2/3 · arccos(∓a))), with the minus sign
    // for prograde. For a = 0.9 it gives 1.5579 prograde and 3.9103 retrograde.
    QTest::newRow("prograde kerr") << "0.5"
                                   << "0.9" << true << "r > 1.5579 for a prograde Kerr orbit with a = 0.9";
    QTest::newRow("retrograde kerr") << "-0.5"
                                     << "0.9" << true
                                     << "r > 3.9103 for a retrograde Kerr orbit with a = 0.9";
    QTest::newRow("newton") << "0.5"
                            << "0.9" << false << "any r > 0 for a Newtonian orbit";
}

void TestStartDialog::rangeFollowsModelAndDirection()
{
    QFETCH(QString, fraction);
    QFETCH(QString, spin);
    QFETCH(bool, gr);
    QFETCH(QString, range);
    StartDialog dialog(OrbitStart{});
    type(dialog, QStringLiteral("15"), fraction, spin, QStringLiteral("1000"), gr);
    QVERIFY2(dialog.rangeLabel()->text().contains(range), qPrintable(dialog.rangeLabel()->text()));
}

void TestStartDialog::opensWithTheWindowsStart()
{
    w().SLOmVal()->setValue(190);
    WindowFixture::leave(w().SLOmVal());
    w().PMTDiv()->setCurrentIndex(3); // 1000
    StartDialog* dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // Window-modal blocks input to the parent window but not its timers, which the tests with a
    // continuous run depend on.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->radiusField()->text(), QStringLiteral("15"));
    QCOMPARE(dialog->fractionField()->text(), QStringLiteral("0.9"));
    QCOMPARE(dialog->spinField()->text(), QStringLiteral("0"));
    QCOMPARE(dialog->stepsField()->text(), QStringLiteral("1000"));
    QVERIFY(dialog->relativityBox()->isChecked());
    QVERIFY(okButton(*dialog)->isEnabled());
    QCOMPARE(fixture().command(QStringLiteral("SetStart"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+E")));
}

void TestStartDialog::okShowsTheStartInTheControls()
{
    // The run has to leave more than one point behind, or the check that the new start clears the
    // trajectory would prove nothing.
    w().PB100()->click();
    const auto before = w().thePoints.size();
    StartDialog* dialog = openDialog();
    // Each number is one that the controls cannot show as they stand: 6.5 and 2500 are in no
    // pop-up, and 0.955 and 0.123 fall between slider positions.
    type(*dialog, "6.5", "0.955", "0.123", "2500", true);
    okButton(*dialog)->click();

    QCOMPARE(w().sim().r0, 6.5);
    QCOMPARE(w().sim().OmFrac, 0.955);
    QCOMPARE(w().sim().a, 0.123);
    QCOMPARE(w().sim().gr, Integer(1));
    QCOMPARE(w().sim().tdiv, Integer(2500));
    QVERIFY(!w().sim().bad);
    QCOMPARE(w().sim().tau, 0.0);
    // The pop-ups gained rows for the values they did not list, in order.
    QCOMPARE(w().PMInitR()->currentText(), QStringLiteral("6.5"));
    QCOMPARE(w().PMInitR()->currentIndex(), 2);
    QCOMPARE(w().PMTDiv()->currentText(), QStringLiteral("2500"));
    QCOMPARE(w().PMTDiv()->currentIndex(), 5);
    // The sliders at the nearest position, their labels exact.
    QCOMPARE(w().SLOmVal()->value(), 196);
    QCOMPARE(w().STOmVal()->text(), QStringLiteral("0.955"));
    // A spin of 0.123 is position 12.3 and rounds to 12, just as the fraction 0.955 is 195.5 and
    // rounds to 196. The simulation must keep the typed values, not those read back from the
    // sliders.
    QCOMPARE(w().SLAVal()->value(), 12);
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.123"));
    QVERIFY(w().CBGR()->isChecked());
    QVERIFY(w().SLAVal()->isEnabled());
    // A range that holds the orbit, which never goes beyond its start radius.
    QCOMPARE(graph().XB->LastMin, -8.0);
    QCOMPARE(graph().XB->LastMax, 8.0);
    QCOMPARE(graph().YL->LastMax, 8.0);
    // A new start, as from the command line or a lesson: the earlier run leaves the trajectory
    // (and so every later full redraw), the new start is its one point.
    QVERIFY(before > 1);
    QCOMPARE(w().thePoints.size(), std::size_t(1));
    QCOMPARE(w().thePoints.back(), Point(6.5, 0));
    QCOMPARE(w().record().spans().size(), std::size_t(1));
    QCOMPARE(w().record().spans().front().start.r0, 6.5);
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000"));
    QVERIFY(rec().messages.isEmpty());
    QVERIFY(!w().sim().RSFlag);
}

void TestStartDialog::cancelChangesNothing()
{
    StartDialog* dialog = openDialog();
    type(*dialog, "6.5", "0.955", "0.123", "2500", false);
    dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(w().sim().r0, 15.0);
    QCOMPARE(w().sim().gr, Integer(1));
    QCOMPARE(w().PMInitR()->count(), 5);
    QCOMPARE(w().thePoints.size(), std::size_t(1));
}

void TestStartDialog::listedRadiusSelectsItsRow()
{
    StartDialog* dialog = openDialog();
    // A fraction of -1 is the slider's lowest position, 0. Both 50 and 200 are already listed, so
    // neither pop-up may gain a row.
    type(*dialog, "50", "-1", "0", "200", false);
    okButton(*dialog)->click();
    QCOMPARE(w().PMInitR()->count(), 5);
    QCOMPARE(w().PMInitR()->currentText(), QStringLiteral("50"));
    QCOMPARE(graph().XB->LastMax, 60.0); // the row's own range
    QCOMPARE(w().PMTDiv()->currentText(), QStringLiteral("200"));
    QCOMPARE(w().PMTDiv()->count(), 7);
    QVERIFY(!w().CBGR()->isChecked());
    QVERIFY(!w().SLAVal()->isEnabled());
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0"));
    QCOMPARE(w().sim().gr, Integer(0));
    QCOMPARE(w().sim().a, 0.0);
    QCOMPARE(w().SLOmVal()->value(), 0);
}

void TestStartDialog::anAddedRowGivesWayToTheNext()
{
    for (const char* radius : {"6.5", "200", "7"}) {
        StartDialog* dialog = openDialog();
        type(*dialog, radius, "1", "0", "1000", true);
        okButton(*dialog)->click();
        // Five listed rows and one added: the count must stay at six on each pass instead of
        // growing.
        QCOMPARE(w().PMInitR()->count(), 6);
        QCOMPARE(w().PMInitR()->currentText(), QLatin1String(radius));
    }
    QStringList rows;
    for (int i = 0; i < w().PMInitR()->count(); ++i)
        rows << w().PMInitR()->itemText(i);
    // Of the three typed radii only the last is left, sorted in between 5 and 15.
    QCOMPARE(rows, QStringList({"1.5", "5", "7", "15", "50", "150"}));
}

void TestStartDialog::addedRowCanBeChosenAgain()
{
    StartDialog* dialog = openDialog();
    type(*dialog, "6.5", "1", "0", "1000", true);
    okButton(*dialog)->click();
    // The added 6.5 sits at index 2 and pushes 15 from there to index 3.
    w().PMInitR()->setCurrentIndex(3); // 15
    QCOMPARE(w().sim().r0, 15.0);
    w().PMInitR()->setCurrentIndex(2); // back to the added row
    QCOMPARE(w().sim().r0, 6.5);
    // The plot range belongs to the added row and must come back with it, not stay at the range of
    // 15.
    QCOMPARE(graph().XB->LastMax, 8.0);
    QVERIFY(!w().sim().bad);
}

void TestStartDialog::oneDialogAtATime()
{
    StartDialog* first = openDialog();
    // A second command while the dialog is open must leave the first one in place, which the
    // pointer comparison below confirms.
    fixture().trigger(QStringLiteral("SetStart"));
    QCOMPARE(w().findChildren<StartDialog*>().size(), 1);
    QCOMPARE(w().findChild<StartDialog*>(), first);
    first->reject();
    // Closed dialogs go away; the next one is new and shows the window's values again.
    QTRY_VERIFY(w().findChildren<StartDialog*>().isEmpty());
}

void TestStartDialog::runGoesOnWhileOpenAndFromTheNewStart()
{
    // The window's opening orbit falls in, which would end the run; this test needs an orbit that
    // lasts.
    fixture().startEllipse();
    w().PBGo()->click();
    StartDialog* dialog = openDialog();
    // The window-modal dialog keeps the event loop running: the run's ticks go on.
    QVERIFY(QTest::qWaitFor([&] { return w().thePoints.size() >= 3; }, 3000));
    type(*dialog, "10", "0.9", "0.9", "1000", true);
    okButton(*dialog)->click();

    // The last point is read straight after the click, before the event loop can deliver another
    // tick and add a point beyond the start.
    QCOMPARE(w().thePoints.back(), Point(10, 0));
    QCOMPARE(w().sim().a, 0.9);
    // Still running, the controls still locked, now from the new start.
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Stop"));
    QVERIFY(!w().SLAVal()->isEnabled());
    QVERIFY(!w().PMInitR()->isEnabled());
    // Proper time is noted after OK and must then grow, which shows that the timer is really
    // stepping the new orbit and the button does not merely read Stop.
    const double tau = w().sim().tau;
    QVERIFY(QTest::qWaitFor([&] { return w().sim().tau > tau; }, 3000));
    w().PBGo()->click();
    QVERIFY(w().SLAVal()->isEnabled());
    QVERIFY(w().PMInitR()->isEnabled());
}

void TestStartDialog::runThatFailsWhileOpen()
{
    // The opening orbit falls in: at 1000 steps a tick the first tick fails, the next one ends
    // the run, all while the dialog is open.
    w().runSpeed().setStepsPerTick(1000);
    w().PBGo()->click();
    StartDialog* dialog = openDialog();
    QVERIFY(QTest::qWaitFor([&] { return !w().TMCont()->isActive(); }, 3000));
    QCOMPARE(rec().beeps, 2);
    QVERIFY(w().PMInitR()->isEnabled());
    type(*dialog, "15", "0.9", "0", "1000", true);
    okButton(*dialog)->click();
    QVERIFY(!w().sim().bad);
    // The run ended before OK, so the new start must wait for the user and not set it going again.
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(rec().messages.isEmpty());
}

void TestStartDialog::nudgeSizeTakenOnOk_data()
{
    QTest::addColumn<QString>("typed");
    // Zero can mark a refusal because a nudge size of zero is itself refused, so no accepted row
    // needs it.
    QTest::addColumn<double>("size"); // 0: refused, OK disabled
    QTest::newRow("default") << "0.01" << 0.01;
    QTest::newRow("larger") << "0.05" << 0.05;
    QTest::newRow("whole speed") << "1" << 1.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-0.01" << 0.0;
    QTest::newRow("above 1") << "1.5" << 0.0;
    QTest::newRow("not a number") << "abc" << 0.0;
}

void TestStartDialog::nudgeSizeTakenOnOk()
{
    QFETCH(QString, typed);
    QFETCH(double, size);
    StartDialog* dialog = openDialog();
    QCOMPARE(dialog->nudgeField()->text(), QStringLiteral("0.01"));
    dialog->nudgeField()->setText(typed);
    QCOMPARE(okButton(*dialog)->isEnabled(), size != 0);
    if (size == 0) {
        QVERIFY2(dialog->messageLabel()->text().contains(QStringLiteral("nudge")),
                 qPrintable(dialog->messageLabel()->text()));
        dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
        // Cancel must leave the window's own size as it was, whatever was typed.
        QCOMPARE(w().nudgeSize(), Nudging::defaultFraction);
        return;
    }
    okButton(*dialog)->click();
    QCOMPARE(w().nudgeSize(), size);
    w().PB5()->click();
    // The argument gives the direction and the dialog's value the size. After five steps with
    // 0.05, the record must end with a nudge of -0.05 at step 5.
    QVERIFY(w().nudge(-1));
    QCOMPARE(w().record().runNudges().back(), (Nudge{5, -size}));
}

// Kept orbits are a comparison the teacher chose: a new start clears the trajectory, not them.
void TestStartDialog::keptOrbitsStayThroughANewStart()
{
    w().PB100()->click();
    w().keepForComparison();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    StartDialog* dialog = openDialog();
    type(*dialog, "10", "0.9", "0", "1000", true);
    okButton(*dialog)->click();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    // The trajectory is down to the new start's one point while the kept orbit is still there, so
    // the two must be stored apart.
    QCOMPARE(w().thePoints.size(), std::size_t(1));
}

QTEST_MAIN(TestStartDialog)
#include "tst_startdialog.moc"
