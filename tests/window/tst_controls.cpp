// The simulation controls, driven as the user drives them: buttons clicked, pop-up rows chosen,
// sliders moved and left, the check box toggled, timer ticks delivered, keys pressed.
#include "ControlNames.h"
#include "WindowTest.h"
#include "gui/PixelPainting.h"

#include "graphics/NumberFormat.h"
#include "plot/Axis.h"
#include "plot/SString.h"

#include <QTimer>
#include <cmath>

namespace {
constexpr double windowTwoPi = Math::windowTwoPi;

// Sends a left press and release to the middle of the button. Callers that look a control up by
// name pass a qobject_cast, which is null for a control that is no button, so the names in the
// data rows must be those of buttons.
void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The eleven controls a continuous run locks, in its order.
QList<QWidget*> lockedByRun(const MainWndo& w)
{
    // Reset and Go Continuously are left out on purpose: both stay usable during a run, which
    // continuousRunLocksAndFrees checks beside this list. A control that a run is to lock belongs
    // here, or its state goes unchecked.
    return {w.CBGR(),    w.PB1(),     w.PB5(),    w.PB20(),   w.PB100(),  w.PB500(),
            w.PBOrbit(), w.PMInitR(), w.PMTDiv(), w.SLAVal(), w.SLOmVal()};
}
} // namespace

// The tests count beeps, messages and points from the opening state that
// openingStartsTheDefaultOrbit pins down: radius 15, no angular speed, one point. Changing that
// opening orbit changes the numbers in many of them, such as the failure at the 20th step.
class TestControls : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void openingStartsTheDefaultOrbit();
    void stepButtons_data();
    void stepButtons();
    void oneOrbitOnACircleTwice_data();
    void oneOrbitOnACircleTwice();
    void oneOrbitFallsToTheCentre();
    void steppingAFailedOrbitOnlyBeeps_data();
    void steppingAFailedOrbitOnlyBeeps();
    void sliderRestartsWhenThePointerLeaves();
    void spinSlider();
    void leavingWithoutAChangeDoesNothing();
    void keyboardChangeRestartsOnRelease_data();
    void keyboardChangeRestartsOnRelease();
    void keyboardChangeRestartsWhenTheFocusLeaves();
    void stepAfterAPendingSpinChangeRestartsFirst_data();
    void stepAfterAPendingSpinChangeRestartsFirst();
    void relativitySwitch();
    void initialRadius_data();
    void initialRadius();
    void impossibleCircularOrbit();
    void stepSize();
    void goContinuouslyOnAFailedOrbitOnlyBeeps();
    void continuousRunLocksAndFrees_data();
    void continuousRunLocksAndFrees();
    void continuousRunEndsOneTickAfterAFailure();
    void resetForgetsTheTrajectory();
    void resetDuringARun();
    void keyReachesTheNudge();
    void elapsedTimeShownInFull_data();
    void elapsedTimeShownInFull();
    void arrowsBelongToASelectedTitle_data();
    void arrowsBelongToASelectedTitle();
    void badInput_data();
    void badInput();
    void chosenRowsKeepTheirExactValues();

private:
    // Moves the angular-speed slider to value and takes the pointer off it.
    void setAngularSpeed(int value) const
    {
        // The slider runs from 0 to 200 with 100 as no angular speed, so 200 gives OmFrac 1 and 0
        // gives -1. Setting the value only marks a restart as pending; leaving the slider carries
        // it out and adds a start point, so tests take their point count after this call.
        w().SLOmVal()->setValue(value);
        WindowFixture::leave(w().SLOmVal());
    }
    void activate() const
    {
        // A widget given the focus receives keys only while its window is the active one, and
        // activation arrives as an event. Without the wait the keys that follow could come too
        // early and be lost.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }
};

void TestControls::openingStartsTheDefaultOrbit()
{
    QCOMPARE(w().sim().r0, 15.0);
    QCOMPARE(w().sim().OmFrac, 0.0);
    QCOMPARE(w().sim().a, 0.0);
    QCOMPARE(w().sim().gr, Integer(1));
    QCOMPARE(w().sim().tdiv, Integer(100));
    QCOMPARE(w().sim().twopi, windowTwoPi);
    QVERIFY(!w().sim().bad);
    // A start puts its point on the x axis at the initial radius, so the trajectory is never empty
    // after opening, unlike after a Reset.
    QCOMPARE(w().thePoints, MainWndo::Trajectory{Point(15, 0)});
    QVERIFY(rec().messages.isEmpty());
}

void TestControls::stepButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("steps");
    QTest::newRow("One Step") << "PB1" << 1;
    QTest::newRow("5 Steps") << "PB5" << 5;
    QTest::newRow("20 Steps") << "PB20" << 20;
    QTest::newRow("100 Steps") << "PB100" << 100;
    QTest::newRow("500 Steps") << "PB500" << 500;
}

void TestControls::stepButtons()
{
    QFETCH(QString, button);
    QFETCH(int, steps);
    setAngularSpeed(200); // a circle: the orbit never fails
    // Counted after setAngularSpeed, whose restart added a start point of its own.
    const auto before = w().thePoints.size();

    click(qobject_cast<QAbstractButton*>(controlNamed(w(), button)));

    QCOMPARE(w().thePoints.size(), before + steps);
    // The restart set tau to 0 and each step adds dtau, so rounding adds up with the steps. The
    // bound grows with them: for 500 steps it is 5e-10 of one dtau.
    QVERIFY(std::abs(w().sim().tau - steps * w().sim().dtau) <= 1e-12 * steps * w().sim().dtau);
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(w().sim().tau, "#0.000")));
    QCOMPARE(rec().beeps, 0);
    // On the circle r = 15 every step stays on it.
    QVERIFY(std::abs(std::hypot(w().thePoints.back().x(), w().thePoints.back().y()) - 15) < 1e-6);
}

void TestControls::oneOrbitOnACircleTwice_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("turn");
    // Slider 200 is OmFrac +1 and turns phi upwards; slider 0 is -1 and turns it downwards by the
    // same amount.
    QTest::newRow("prograde") << 200 << windowTwoPi;
    // Retrograde turns never increase the azimuth; they must end all the same.
    QTest::newRow("retrograde") << 0 << -windowTwoPi;
}

void TestControls::oneOrbitOnACircleTwice()
{
    QFETCH(int, slider);
    QFETCH(double, turn);
    setAngularSpeed(slider);
    const auto before = w().thePoints.size();

    click(w().PBOrbit());
    // With the opening divisor of 100 a step is a hundredth of the circle's period, so one turn is
    // exactly 100 steps and adds 100 points.
    QCOMPARE(w().thePoints.size(), before + 100);
    QVERIFY(std::abs(w().sim().phi - turn) < 1e-9);
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(w().sim().tau, "#0.000")));

    click(w().PBOrbit());
    QCOMPARE(w().thePoints.size(), before + 200);
    // The second orbit is measured from where the first one ended: phi goes on to two turns
    // instead of starting again at zero. An end condition on phi itself, rather than on its change
    // since the click, would stop the second orbit at the wrong place.
    QVERIFY(std::abs(w().sim().phi - 2 * turn) < 1e-9);
    QCOMPARE(rec().beeps, 0);
}

void TestControls::oneOrbitFallsToTheCentre()
{
    // The opening orbit has no angular speed: it falls in, the 20th step would pass the centre.
    click(w().PBOrbit());
    QCOMPARE(rec().beeps, 1);
    QVERIFY(w().sim().bad);
    // The start point and 19 good steps. The step that fails adds neither a point nor time, so the
    // label below shows 19 dtau.
    QCOMPARE(w().thePoints.size(), std::size_t(1 + 19));
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(19 * w().sim().dtau, "#0.000")));
}

void TestControls::steppingAFailedOrbitOnlyBeeps_data()
{
    QTest::addColumn<QString>("button");
    for (const char* name : {"PB1", "PB5", "PB20", "PB100", "PB500", "PBOrbit"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestControls::steppingAFailedOrbitOnlyBeeps()
{
    QFETCH(QString, button);
    click(w().PB20()); // falls in at the 20th step, with one beep
    QVERIFY(w().sim().bad);
    const auto points = w().thePoints.size();
    const QString tau = w().STTVal()->text();

    click(qobject_cast<QAbstractButton*>(controlNamed(w(), button)));
    // One beep from the fall above and one from this click. A button of many steps must give up at
    // once: 500 Steps also beeps once, not once a step.
    QCOMPARE(rec().beeps, 2);
    QCOMPARE(w().thePoints.size(), points);
    QCOMPARE(w().STTVal()->text(), tau);
}

void TestControls::sliderRestartsWhenThePointerLeaves()
{
    click(w().PB5());
    const auto points = w().thePoints.size();
    const QString tau = w().STTVal()->text();

    // Dragged to the left end: the parameter and its display change at once ...
    w().SLOmVal()->setValue(0);
    QCOMPARE(w().SLOmVal()->value(), 0);
    // OmFrac is (value - 100) / 100, here (0 - 100) / 100 = -1. RSFlag, checked below, is what
    // remembers that the running orbit no longer fits its parameters.
    QCOMPARE(w().sim().OmFrac, -1.0);
    QCOMPARE(w().STOmVal()->text(), QStringLiteral("-1"));
    QVERIFY(w().sim().RSFlag);
    // ... but the orbit goes on as it was.
    QCOMPARE(w().thePoints.size(), points);
    QCOMPARE(w().STTVal()->text(), tau);

    WindowFixture::leave(w().SLOmVal());
    QVERIFY(!w().sim().RSFlag);
    // A restart made by a slider shows the time with its unit, while the pop-ups, the relativity
    // switch and Reset show a bare "0.000".
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000 GM"));
    QCOMPARE(w().thePoints.size(), points + 1); // the new start point; nothing forgotten
    QCOMPARE(w().thePoints.back(), Point(15, 0));
    QCOMPARE(w().sim().tau, 0.0);

    // Only the parameter and its label follow, (137 - 100) / 100 = 0.37; the restart is pending
    // again until the slider is left.
    w().SLOmVal()->setValue(137);
    QCOMPARE(w().STOmVal()->text(), QStringLiteral("0.37"));
    QCOMPARE(w().sim().OmFrac, 0.37);
}

void TestControls::spinSlider()
{
    w().SLAVal()->setValue(100);
    QCOMPARE(w().sim().a, 1.0);
    QCOMPARE(w().STAVal()->text(), QStringLiteral("1"));
    // Spin is value / 100 with no offset, so 45 is 0.45 and the left end is no spin, where the
    // angular-speed slider has its zero in the middle.
    w().SLAVal()->setValue(45);
    QCOMPARE(w().sim().a, 0.45);
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0.45"));
    const auto points = w().thePoints.size();
    // Either slider's leaving restarts what either slider changed.
    WindowFixture::leave(w().SLOmVal());
    // Two changes of the spin make one restart and so one new start point, because the flag only
    // says that something changed, not how often.
    QCOMPARE(w().thePoints.size(), points + 1);
    QVERIFY(!w().sim().RSFlag);
}

void TestControls::leavingWithoutAChangeDoesNothing()
{
    click(w().PB5());
    const auto points = w().thePoints.size();
    const QString tau = w().STTVal()->text();
    // The leave events come with no restart pending. If they restarted regardless, a pointer
    // merely passing over a slider would throw away the orbit under way.
    WindowFixture::leave(w().SLOmVal());
    WindowFixture::leave(w().SLAVal());
    QCOMPARE(w().thePoints.size(), points);
    QCOMPARE(w().STTVal()->text(), tau);
}

void TestControls::keyboardChangeRestartsOnRelease_data()
{
    QTest::addColumn<bool>("spin");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // The angular speed opens at 100, so one arrow makes it 101, and Home goes to its lowest
    // value, 0. End takes the spin to its highest, 100.
    QTest::newRow("angular speed, arrow") << false << int(Qt::Key_Right) << 101;
    QTest::newRow("angular speed, home") << false << int(Qt::Key_Home) << 0;
    QTest::newRow("spin, end") << true << int(Qt::Key_End) << 100;
}

// Held, the key only changes the parameter, as a drag does; released, it restarts the orbit.
void TestControls::keyboardChangeRestartsOnRelease()
{
    QFETCH(bool, spin);
    QFETCH(int, key);
    QFETCH(int, value);
    QSlider* slider = spin ? w().SLAVal() : w().SLOmVal();
    click(w().PB5());
    const auto points = w().thePoints.size();
    activate();
    slider->setFocus();

    fixture().pressKey(Qt::Key(key)); // a click: pressed and released
    QCOMPARE(slider->value(), value);
    QVERIFY(!w().sim().RSFlag);
    QCOMPARE(w().sim().tau, 0.0);
    // One start point for the whole press and release: the press only marks the restart, and the
    // release makes it once.
    QCOMPARE(w().thePoints.size(), points + 1);
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000 GM"));
    // The two sliders differ in their zero: 101 on the angular speed is 0.01, 100 on the spin is
    // 1.
    QCOMPARE(spin ? w().sim().a : w().sim().OmFrac, spin ? value / 100.0 : (value - 100) / 100.0);
}

void TestControls::keyboardChangeRestartsWhenTheFocusLeaves()
{
    click(w().PB5());
    activate();
    w().SLOmVal()->setFocus();
    // A press without its release stands for a key still held. It goes to the window, so Qt hands
    // it to the focused slider as it would a real key.
    QTest::keyPress(w().windowHandle(), Qt::Key_Left);
    QCOMPARE(w().SLOmVal()->value(), 99);
    QVERIFY(w().sim().RSFlag);
    // The old orbit's time still stands while the key is held: nothing has restarted yet.
    QVERIFY(w().sim().tau > 0);

    // Once the focus has moved, the slider will not see the release of the key, so losing the
    // focus has to make the pending restart itself.
    w().PB1()->setFocus(Qt::TabFocusReason);
    QVERIFY(!w().sim().RSFlag);
    QCOMPARE(w().sim().tau, 0.0);
    QCOMPARE(w().sim().OmFrac, -0.01);
    QTest::keyRelease(w().windowHandle(), Qt::Key_Left); // now the button's: nothing pending
    QCOMPARE(w().sim().tau, 0.0);
}

void TestControls::stepAfterAPendingSpinChangeRestartsFirst_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("One Step") << QStringLiteral("PB1");
    QTest::newRow("One Orbit") << QStringLiteral("PBOrbit");
    QTest::newRow("Go Continuously") << QStringLiteral("PBGo");
}

// A spin changed without a restart (a wheel turned over the slider, a change made by a script)
// is never integrated with the E and L of the previous spin.
void TestControls::stepAfterAPendingSpinChangeRestartsFirst()
{
    QFETCH(QString, control);
    // These 20 steps make the opening orbit fail, so the control clicked below meets a failed
    // orbit and a pending change together. The restart must come before the check for failure;
    // otherwise the click would only beep and leave RSFlag set.
    click(w().PB20());
    w().SLAVal()->setValue(60);
    QVERIFY(w().sim().RSFlag);

    click(qobject_cast<QPushButton*>(controlNamed(w(), control)));
    QVERIFY(!w().sim().RSFlag);
    // Copied before InitVals computes both afresh from the present parameters. Had the step gone
    // on with the values of the old spin, the copies would differ from the new ones.
    const double E = w().sim().E;
    const double L = w().sim().L;
    w().sim().InitVals(); // what the present parameters give
    QCOMPARE(w().sim().E, E);
    QCOMPARE(w().sim().L, L);
    QCOMPARE(w().sim().a, 0.6);
}

void TestControls::relativitySwitch()
{
    w().SLAVal()->setValue(50);
    WindowFixture::leave(w().SLAVal());
    QCOMPARE(w().sim().a, 0.5);
    const auto points = w().thePoints.size();

    click(w().CBGR());
    QVERIFY(!w().CBGR()->isChecked());
    QCOMPARE(w().sim().gr, Integer(0));
    // Switching relativity off clears the spin in the simulation but not on the slider, so the two
    // disagree from here on: 0 against 50. Switching it on again keeps the 0, and the slider
    // counts only once it is moved.
    QCOMPARE(w().sim().a, 0.0);
    QCOMPARE(w().STAVal()->text(), QStringLiteral("0"));
    QVERIFY(!w().SLAVal()->isEnabled());
    QCOMPARE(w().SLAVal()->value(), 50); // the slider keeps its place
    // Without relativity the time has a format of its own, with an exponent even for zero.
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000e+00"));
    QCOMPARE(w().thePoints.size(), points + 1);

    click(w().CBGR());
    QVERIFY(w().CBGR()->isChecked());
    QCOMPARE(w().sim().gr, Integer(1));
    QVERIFY(w().SLAVal()->isEnabled());
    QCOMPARE(w().sim().a, 0.0); // not read back from the slider
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000"));
    QCOMPARE(w().thePoints.size(), points + 2);
}

void TestControls::initialRadius_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("halfRange");
    // The 15 of row 2 is left out because it is the radius at opening: choosing the current row
    // again signals no change, so nothing would restart. The half range is no fixed multiple of
    // the radius: 5 gives 6 and 50 gives 60, but 150 gives 150.
    QTest::newRow("5") << 1 << 5.0 << 6.0;
    QTest::newRow("50") << 3 << 50.0 << 60.0;
    QTest::newRow("150") << 4 << 150.0 << 150.0;
}

void TestControls::initialRadius()
{
    QFETCH(int, row);
    QFETCH(double, r0);
    QFETCH(double, halfRange);
    click(w().PB5());
    const auto points = w().thePoints.size();

    w().PMInitR()->setCurrentIndex(row);
    QCOMPARE(w().sim().r0, r0);
    // Both axes take the same range, symmetric about zero, so the centre stays in the middle of
    // the plot.
    for (Axis* axis : {w().MainGraph()->XB.get(), w().MainGraph()->YL.get()}) {
        QCOMPARE(axis->LastMin, -halfRange);
        QCOMPARE(axis->LastMax, halfRange);
    }
    QCOMPARE(w().thePoints.size(), points + 1); // the old trajectory stays listed
    QCOMPARE(w().thePoints.back(), Point(r0, 0));
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000"));
    QVERIFY(rec().messages.isEmpty());
}

void TestControls::impossibleCircularOrbit()
{
    click(w().PB5());
    const QString tau = w().STTVal()->text();
    const auto points = w().thePoints.size();

    w().PMInitR()->setCurrentIndex(0); // "1.5": inside the photon sphere
    QCOMPARE(rec().messages, QStringList{QStringLiteral("Circular orbit impossible.")});
    QVERIFY(w().sim().bad);
    // The axes are set for the new radius although its start fails, so the range is 2 while the
    // time and the listed points are still those of the run before.
    QCOMPARE(w().MainGraph()->XB->LastMax, 2.0);
    QCOMPARE(w().MainGraph()->YL->LastMin, -2.0);
    QCOMPARE(w().thePoints.size(), points); // no start point
    QCOMPARE(w().STTVal()->text(), tau);    // the previous run's time

    // The plot was cleared and no dot was drawn where the start point would be (off its
    // centre, which lies on the line at zero).
    const QImage& picture = ImageOf(*w().MainGraph()->GPict);
    // Where the start point of radius 1.5 would fall, at (1.5, 0) in the plot's own values. The
    // pixels checked are one step off on either side along a diagonal, which avoids the horizontal
    // line at zero.
    const QPoint centre(int(w().MainGraph()->XB->Coord(1.5)), int(w().MainGraph()->YL->Coord(0)));
    QVERIFY(picture.pixelColor(centre + QPoint(1, 1)) != QColor(Qt::black));
    QVERIFY(picture.pixelColor(centre - QPoint(1, 1)) != QColor(Qt::black));
}

void TestControls::stepSize()
{
    w().PMTDiv()->setCurrentIndex(6);
    QCOMPARE(w().sim().tdiv, Integer(10000));
    setAngularSpeed(200);
    click(w().PBOrbit());
    // A turn takes 10000 steps here against 100 in oneOrbitOnACircleTwice, so rounding has more
    // steps to add up in and the bound is wider, 1e-6 instead of 1e-9.
    QVERIFY(std::abs(w().sim().phi - windowTwoPi) < 1e-6);
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(w().sim().tau, "#0.000")));
}

void TestControls::goContinuouslyOnAFailedOrbitOnlyBeeps()
{
    w().PMInitR()->setCurrentIndex(0);
    QVERIFY(w().sim().bad);
    click(w().PBGo());
    // The failed start showed a message and did not beep, so this one beep is the answer to Go
    // Continuously. The run must not begin at all: the caption, the timer and the controls stay as
    // they were.
    QCOMPARE(rec().beeps, 1);
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(!w().TMCont()->isActive());
    for (QWidget* control : lockedByRun(w()))
        QVERIFY(control->isEnabled());
}

void TestControls::continuousRunLocksAndFrees_data()
{
    QTest::addColumn<bool>("relativity");
    // The row without relativity is there for the spin slider, which is disabled before the run
    // and must not be enabled by its end.
    QTest::newRow("GR on") << true;
    QTest::newRow("GR off") << false;
}

void TestControls::continuousRunLocksAndFrees()
{
    QFETCH(bool, relativity);
    if (!relativity)
        click(w().CBGR());
    // A circle, so that none of the ticks below can fail and end the run.
    setAngularSpeed(200);
    const auto points = w().thePoints.size();

    click(w().PBGo());
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Stop"));
    QVERIFY(w().TMCont()->isActive());
    QCOMPARE(w().TMCont()->interval(), 50);
    for (QWidget* control : lockedByRun(w()))
        QVERIFY2(!control->isEnabled(), qPrintable(control->metaObject()->className()));
    QVERIFY(w().PBReset()->isEnabled());
    QVERIFY(w().PBGo()->isEnabled());

    // The ticks are delivered by calling the timer's action, which makes their number exact. At
    // the opening run speed a tick is one step: three points and 3 dtau.
    for (int tick = 0; tick < 3; ++tick)
        w().TMCont_Action();
    QCOMPARE(w().thePoints.size(), points + 3);
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(3 * w().sim().dtau, "#0.000")));

    click(w().PBGo());
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(!w().TMCont()->isActive());
    for (QWidget* control : lockedByRun(w())) {
        // Freeing the controls is no plain enabling of the whole list: the spin slider comes back
        // only with relativity on.
        const bool spinWithoutGR = control == w().SLAVal() && !relativity;
        QCOMPARE(control->isEnabled(), !spinWithoutGR);
    }
    QCOMPARE(rec().beeps, 0);
}

void TestControls::continuousRunEndsOneTickAfterAFailure()
{
    click(w().PBGo()); // the opening orbit falls in: its 20th step fails
    // The 20th tick makes the failing step and beeps, but the run is still on after it. Only the
    // next tick finds the orbit already failed, beeps again and stops the timer.
    for (int tick = 0; tick < 20; ++tick)
        w().TMCont_Action();
    QCOMPARE(rec().beeps, 1);
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Stop"));
    QVERIFY(w().TMCont()->isActive());

    w().TMCont_Action();
    QCOMPARE(rec().beeps, 2);
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(!w().TMCont()->isActive());
    for (QWidget* control : lockedByRun(w()))
        QVERIFY(control->isEnabled());
    // The start point and 19 good steps; neither of the last two ticks added a point.
    QCOMPARE(w().thePoints.size(), std::size_t(1 + 19));
}

void TestControls::resetForgetsTheTrajectory()
{
    click(w().PB5());
    click(w().PBReset());
    QVERIFY(w().thePoints.empty());
    QCOMPARE(w().sim().tau, 0.0);
    QCOMPARE(w().STTVal()->text(), QStringLiteral("0.000"));
    click(w().PB1());
    // Reset leaves the start point out of the list, unlike the restarts by slider or pop-up, so
    // the first step makes one point and not two.
    QCOMPARE(w().thePoints.size(), std::size_t(1));
}

void TestControls::resetDuringARun()
{
    setAngularSpeed(150);
    click(w().PBGo());
    w().TMCont_Action();
    w().TMCont_Action();

    click(w().PBReset());
    QVERIFY(w().thePoints.empty());
    QVERIFY(w().TMCont()->isActive()); // the run goes on from the new start
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Stop"));
    w().TMCont_Action();
    QCOMPARE(w().thePoints.size(), std::size_t(1));
    // The time counts from the Reset: one dtau for the one tick since, with the two earlier ticks
    // forgotten.
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(w().sim().dtau, "#0.000")));
    click(w().PBGo());
    QVERIFY(!w().TMCont()->isActive());
}

void TestControls::keyReachesTheNudge()
{
    SString& label = *w().MainGraph()->XB->Label;
    w().MainGraph_Click(1, 1, 0, 0); // select the bottom axis title
    QVERIFY(label.Selected);
    activate();

    // A focused button would take the arrows for moving the focus: the plot sees them first.
    w().PB1()->setFocus();
    const Integer x = label.ngx;
    // One press moves the title by one: Right raises ngx, and Up, below, lowers ngy, which grows
    // downwards.
    fixture().pressKey(Qt::Key_Right);
    QCOMPARE(label.ngx, x + 1);

    const Integer y = label.ngy;
    fixture().pressKey(Qt::Key_Up);
    QCOMPARE(label.ngy, y - 1);
    fixture().pressKey(Qt::Key_A); // not an arrow: no move
    QCOMPARE(label.ngx, x + 1);
    QCOMPARE(label.ngy, y - 1);
    // Called directly, without a key event. The title goes back from x + 1 to x, and the result
    // says whether the plot used the key; for a character that moves nothing it is false, so that
    // the key stays free for other uses.
    QVERIFY(w().Event_KeyDown(QString(QChar(28)))); // an arrow that moved a title is the plot's
    QCOMPARE(label.ngx, x);
    QVERIFY(!w().Event_KeyDown(QStringLiteral("a")));
}

void TestControls::elapsedTimeShownInFull_data()
{
    QTest::addColumn<double>("tau");
    QTest::addColumn<bool>("sliderRestart"); // a failed restart keeps tau in the "GM" format
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << 0.0 << false << "0.000";
    QTest::newRow("thousands") << 2611.871 << false << "2611.871";
    QTest::newRow("hundred thousands") << 123456.789 << false << "123456.789";
    // Without the unit the time keeps its plain digits at least into the hundred thousands; with
    // it, the thousands already go over to an exponent, as 2611.871 does below.
    QTest::newRow("ten millions") << 12676300.4 << false << "1.268e+07";
    QTest::newRow("beyond") << 3.5e15 << false << "3.500e+15";
    QTest::newRow("slider, start") << 0.0 << true << "0.000 GM";
    QTest::newRow("slider, hundreds") << 261.871 << true << "261.871 GM";
    QTest::newRow("slider, thousands") << 2611.871 << true << "2.612e+03";
    QTest::newRow("slider, ten millions") << 12676300.4 << true << "1.268e+07";
}

// Shown completely: the text fits its label (nothing clipped), and reads back as the time.
void TestControls::elapsedTimeShownInFull()
{
    QFETCH(double, tau);
    QFETCH(bool, sliderRestart);
    QFETCH(QString, shown);
    w().PMInitR()->setCurrentIndex(0); // 1.5: every restart fails and keeps tau
    // Set after the radius was chosen, so that the restart below, which fails again, finds this
    // time and only displays it. With a radius that allows a start, tau would go back to 0.
    w().sim().tau = tau;
    // Both branches restart, and only the way differs: the slider shows the time in the format
    // with its unit, the step-size pop-up in the one without.
    if (sliderRestart)
        setAngularSpeed(150);
    else
        w().PMTDiv()->setCurrentIndex(1);

    const QLabel& label = *w().STTVal();
    QCOMPARE(label.text(), shown);
    QVERIFY(QFontMetrics(label.font()).horizontalAdvance(label.text()) <= label.contentsRect().width());
    // Half a unit in the third decimal, of the mantissa for the relative part and of a plain
    // number for the absolute one. For 2611.871 shown as 2.612e+03 the difference is 0.129 and the
    // bound about 1.3.
    QVERIFY(qAbs(Val(label.text().toStdString()) - tau) <= 5e-4 * tau + 5e-4);
    const QRect unit = w().STLabel(12)->geometry();
    QVERIFY(!label.geometry().intersects(unit));
    QVERIFY(w().GBProper()->rect().contains(unit));
}

void TestControls::arrowsBelongToASelectedTitle_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<double>("radiusAfter");
    QTest::newRow("selected, radius pop-up")
        << true << "PMInitR" << int(Qt::Key_Down) << 3 << "PMInitR" << 15.0;
    QTest::newRow("selected, button") << true << "PB1" << int(Qt::Key_Right) << 1 << "PB1" << 15.0;
    // Tab is no arrow, so it moves the focus even while a title is selected.
    QTest::newRow("selected, tab goes on") << true << "PB1" << int(Qt::Key_Tab) << 1 << "PB5" << 15.0;
    // From 15 three presses pass 50 and reach 150, the last row, where the third changes nothing
    // more.
    QTest::newRow("none, radius pop-up")
        << false << "PMInitR" << int(Qt::Key_Down) << 3 << "PMInitR" << 150.0;
    QTest::newRow("none, button") << false << "PB1" << int(Qt::Key_Right) << 1 << "PB5" << 15.0;
}

// With a title selected the arrows move the title only; with none, the focused control has them
// as always.
void TestControls::arrowsBelongToASelectedTitle()
{
    QFETCH(bool, selected);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, focusAfter);
    QFETCH(double, radiusAfter);
    if (selected)
        w().MainGraph_Click(4, 0, 0, 0); // the plot title
    activate();
    controlNamed(w(), focused)->setFocus();
    const Integer y = w().MainGraph()->Title->ngy;

    for (int press = 0; press < presses; ++press)
        fixture().pressKey(Qt::Key(key));
    // Only the vertical place is compared, so a row counts as moved for Down alone: three presses
    // add 3 to ngy. Right would move a selected title sideways.
    const bool moved = selected && key == Qt::Key_Down;
    QCOMPARE(w().MainGraph()->Title->ngy, moved ? y + presses : y);
    QCOMPARE(QApplication::focusWidget(), controlNamed(w(), focusAfter));
    QCOMPARE(w().sim().r0, radiusAfter);
}

// Every radius with every step size, each with the sliders at their ends and relativity on or
// off, run through every stepping control, a continuous run and a Reset during it.
void TestControls::badInput_data()
{
    QTest::addColumn<int>("radiusRow");
    QTest::addColumn<int>("divisorRow");
    QTest::addColumn<int>("angularSpeed");
    QTest::addColumn<int>("spin");
    QTest::addColumn<bool>("relativity");

    const char* radii[] = {"1.5", "5", "15", "50", "150"};
    const char* divisors[] = {"100", "200", "500", "1000", "2000", "5000", "10000"};
    int n = 0;
    for (int r = 0; r < 5; ++r) {
        // n numbers the rows across both loops, n = 7r + d, and its lowest three bits pick the
        // speed, the spin and relativity. Row 5 (1.5, 1/5000) has speed 200, spin 100 and
        // relativity off. As a radius has seven rows and the pattern repeats after eight, the same
        // step size meets another combination at the next radius: 5 with 1/5000 is row 12, with
        // speed 0.
        for (int d = 0; d < 7; ++d, ++n) {
            const int angularSpeed = n % 2 == 0 ? 0 : 200;
            const int spin = (n / 2) % 2 == 0 ? 100 : 0;
            const bool relativity = (n / 4) % 2 == 0;
            const QString name = QStringLiteral("r %1, 1/%2, omega %3, a %4, GR %5")
                                     .arg(radii[r], divisors[d], angularSpeed ? "+1" : "-1", spin ? "1" : "0",
                                          relativity ? "on" : "off");
            QTest::newRow(qPrintable(name)) << r << d << angularSpeed << spin << relativity;
        }
    }
}

void TestControls::badInput()
{
    QFETCH(int, radiusRow);
    QFETCH(int, divisorRow);
    QFETCH(int, angularSpeed);
    QFETCH(int, spin);
    QFETCH(bool, relativity);

    w().SLAVal()->setValue(spin);
    w().SLOmVal()->setValue(angularSpeed);
    // One leave restarts for both sliders. Relativity is switched only afterwards, so with it off
    // a spin already in use has to be cleared.
    WindowFixture::leave(w().SLOmVal());
    if (!relativity)
        click(w().CBGR());
    w().PMTDiv()->setCurrentIndex(divisorRow);
    w().PMInitR()->setCurrentIndex(radiusRow);

    for (QAbstractButton* button :
         {(QAbstractButton*)w().PB500(), (QAbstractButton*)w().PBOrbit(), (QAbstractButton*)w().PB1()})
        click(button);
    // If the buttons above left a failed orbit, this click only beeps and starts no run. The ticks
    // are delivered all the same, so the timer's action must also bear being called while no run
    // is on.
    click(w().PBGo());
    for (int tick = 0; tick < 3; ++tick)
        w().TMCont_Action();
    click(w().PBReset());
    for (int tick = 0; tick < 3; ++tick)
        w().TMCont_Action();
    // Whether a run is still on depends on the row. The caption decides, because a click without a
    // run would start one instead of ending it.
    if (w().PBGo()->text() == QLatin1String("Stop"))
        click(w().PBGo());

    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(!w().TMCont()->isActive());
    QCOMPARE(w().SLAVal()->isEnabled(), relativity);
    bool finite = true;
    for (const Point& p : w().thePoints)
        finite = finite && std::isfinite(p.x()) && std::isfinite(p.y());
    QVERIFY(finite);
    QVERIFY(std::isfinite(w().sim().tau));
    // The list may be empty or hold the message several times, since each restart at an impossible
    // radius can show it again.
    for (const QString& message : rec().messages)
        QCOMPARE(message, QStringLiteral("Circular orbit impossible."));
}

// A row added for a start's unlisted radius shows it rounded for reading ("15.3"), but chosen
// again it restarts at the start's own radius, not at the number its text reads.
void TestControls::chosenRowsKeepTheirExactValues()
{
    const double r0 = std::nextafter(15.3, 16.0); // a last bit that the row's 15 digits lose
    w().applyStart({r0, 0.9, 0, false, 200});
    QCOMPARE(w().sim().r0, r0);
    const int added = w().PMInitR()->currentIndex();
    // The row has to be left first, as choosing the current one again signals no change. The next
    // row being 50 also shows that the new one was put in order, between 15 and 50.
    w().PMInitR()->setCurrentIndex(added + 1);
    QCOMPARE(w().sim().r0, 50.0);
    w().PMInitR()->setCurrentIndex(added);
    // Compared with == because QCOMPARE allows doubles a small relative difference, and 15.3
    // itself would pass for its neighbour r0.
    QVERIFY(w().sim().r0 == r0);
    // The step sizes still have 1000 in row 3, after 100, 200 and 500: the start put no new row
    // before it.
    w().PMTDiv()->setCurrentIndex(3);
    QCOMPARE(w().sim().tdiv, Integer(1000));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
