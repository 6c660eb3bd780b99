// Run speed: how many steps a tick of the continuous run makes, chosen from the Orbit menu.
#include "OrbitMenuFixture.h"
#include "WindowTest.h"

#include "graphics/NumberFormat.h"

#include <QLabel>
#include <QTimer>

// Checks that the run speed sets how many steps one timer tick makes, while the timer's interval
// stays the same. The first tests drive a bare RunSpeed, which holds the number; the menu test
// goes through the Orbit menu's commands to the RunSpeed the window holds. The rest start a run
// with the Go button and let ticks come from the timer or call the tick handler directly, then
// read the trajectory, the proper time and the beeps.
class TestRunSpeed : public WindowTest<OrbitMenuFixture> {
    Q_OBJECT

private slots:
    void choicesStopAtTheirEnds_data();
    void choicesStopAtTheirEnds();
    void onlyTheOfferedChoicesAreTaken();
    void menuChoosesAndTicksTheSpeed();
    void aTickMakesItsSteps_data();
    void aTickMakesItsSteps();
    void aBigTickIsManySmallOnes();
    void aFailureEndsTheRunOneTickLater();
    void speedChangesWhileRunning();

private:
    QAction* command(const QString& name) const { return fixture().command(name); }
    void startEllipse() const { fixture().startEllipse(); }
    // Takes in the menu's checked actions of whatever kind, so comparing with a one-name list also
    // proves that the previous speed lost its tick.
    QStringList checkedChoices() const
    {
        QStringList names;
        for (const QAction* action : fixture().menu.findChildren<QAction*>())
            if (action->isChecked())
                names << action->objectName();
        return names;
    }
};

void TestRunSpeed::choicesStopAtTheirEnds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("faster");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("result");
    QTest::newRow("1 faster") << 1 << true << true << 10;
    QTest::newRow("100 faster") << 100 << true << true << 1000;
    // At either end the call returns false and the number stays put: it neither wraps round to 1
    // nor grows to 10000.
    QTest::newRow("1000 faster stays") << 1000 << true << false << 1000;
    QTest::newRow("1000 slower") << 1000 << false << true << 100;
    QTest::newRow("10 slower") << 10 << false << true << 1;
    QTest::newRow("1 slower stays") << 1 << false << false << 1;
}

void TestRunSpeed::choicesStopAtTheirEnds()
{
    QFETCH(int, start);
    QFETCH(bool, faster);
    QFETCH(bool, moved);
    QFETCH(int, result);
    RunSpeed speed;
    QVERIFY(speed.setStepsPerTick(start));
    QCOMPARE(faster ? speed.faster() : speed.slower(), moved);
    QCOMPARE(speed.stepsPerTick(), result);
}

void TestRunSpeed::onlyTheOfferedChoicesAreTaken()
{
    RunSpeed speed;
    QCOMPARE(speed.stepsPerTick(), 1); // the default pace
    QVERIFY(speed.setStepsPerTick(100));
    // 2 and 999 lie between the choices and the others outside them; none is rounded to a
    // neighbour, and the 100 set before survives each refusal.
    for (int refused : {0, -1, 2, 999, 1001, 10000})
        QVERIFY(!speed.setStepsPerTick(refused));
    QCOMPARE(speed.stepsPerTick(), 100);
}

void TestRunSpeed::menuChoosesAndTicksTheSpeed()
{
    QCOMPARE(checkedChoices(), QStringList{"RunSpeed1"});
    command("RunSpeed100")->trigger();
    QCOMPARE(w().runSpeed().stepsPerTick(), 100);
    QCOMPARE(checkedChoices(), QStringList{"RunSpeed100"});
    // 100 goes to 1000 and the second command changes nothing, so a single RunSlower is enough to
    // come back to 100.
    command("RunFaster")->trigger();
    command("RunFaster")->trigger(); // already the fastest
    QCOMPARE(w().runSpeed().stepsPerTick(), 1000);
    QCOMPARE(checkedChoices(), QStringList{"RunSpeed1000"});
    command("RunSlower")->trigger();
    QCOMPARE(checkedChoices(), QStringList{"RunSpeed100"});

    for (const char* name :
         {"RunSpeed1", "RunSpeed10", "RunSpeed100", "RunSpeed1000", "RunFaster", "RunSlower"}) {
        QVERIFY2(!command(name)->shortcut().isEmpty(), name);
        QVERIFY2(!command(name)->statusTip().isEmpty(), name);
    }
    QCOMPARE(command("RunFaster")->shortcut(), QKeySequence(QStringLiteral("Ctrl+]")));
    QCOMPARE(command("RunSlower")->shortcut(), QKeySequence(QStringLiteral("Ctrl+[")));
}

void TestRunSpeed::aTickMakesItsSteps_data()
{
    QTest::addColumn<int>("steps");
    // The rows come from the list of choices itself, so a choice added there is tested here too.
    for (int steps : RunSpeed::Choices)
        QTest::addRow("%d", steps) << steps;
}

void TestRunSpeed::aTickMakesItsSteps()
{
    QFETCH(int, steps);
    startEllipse();
    QVERIFY(w().runSpeed().setStepsPerTick(steps));
    w().PBGo()->click();
    QVERIFY(w().TMCont()->isActive());
    QCOMPARE(w().TMCont()->interval(), 50); // the pace of the screen does not change
    // A real tick, from the event loop.
    QVERIFY(QTest::qWaitFor([&] { return !w().thePoints.empty(); }, 2000));
    // The ellipse starts with no points and each step adds one, so the wait ends with the first
    // tick and the count is exactly that tick's steps.
    QCOMPARE(w().thePoints.size(), std::size_t(steps));
    QCOMPARE(w().sim().tau, steps * w().sim().dtau);
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(w().sim().tau, "#0.000")));
    QCOMPARE(rec().beeps, 0);
}

void TestRunSpeed::aBigTickIsManySmallOnes()
{
    startEllipse();
    w().PBGo()->click();
    for (int tick = 0; tick < 100; ++tick)
        w().TMCont_Action();
    // A copy, taken before the restart below replaces the trajectory.
    const MainWndo::Trajectory small = w().thePoints;
    const double smallTau = w().sim().tau;

    startEllipse();
    w().runSpeed().setStepsPerTick(100);
    w().TMCont_Action();
    // The whole list is compared, not just its end: a big tick must keep the points in between,
    // 100 of them here.
    QCOMPARE(w().thePoints, small);
    QCOMPARE(w().sim().tau, smallTau);
}

void TestRunSpeed::aFailureEndsTheRunOneTickLater()
{
    // The opening orbit falls straight in; its 20th step fails, inside the first tick.
    w().runSpeed().setStepsPerTick(1000);
    w().PBGo()->click();
    w().TMCont_Action();
    QCOMPARE(rec().beeps, 1);
    QVERIFY(w().sim().bad);
    // The starting point and the 19 good steps; the failed one adds no point and no proper time,
    // and the other 980 of the tick are not tried.
    QCOMPARE(w().thePoints.size(), std::size_t(1 + 19));
    QCOMPARE(w().STTVal()->text(), QString::fromStdString(Format(19 * w().sim().dtau, "#0.000")));
    QVERIFY(w().TMCont()->isActive());

    // The timer outlives the failing tick. This one beeps again, adds nothing, stops the timer and
    // gives the buttons back.
    w().TMCont_Action();
    QCOMPARE(rec().beeps, 2);
    QVERIFY(!w().TMCont()->isActive());
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(w().PB1()->isEnabled());
    QCOMPARE(w().thePoints.size(), std::size_t(1 + 19));
}

void TestRunSpeed::speedChangesWhileRunning()
{
    startEllipse();
    w().PBGo()->click();
    w().TMCont_Action();
    command("RunSpeed1000")->trigger();
    w().TMCont_Action();
    // One step from the tick at the default speed, then 1000 from the next: the new speed holds
    // from the following tick, without restarting the run.
    QCOMPARE(w().thePoints.size(), std::size_t(1 + 1000));
    QVERIFY(w().TMCont()->isActive());
}

QTEST_MAIN(TestRunSpeed)
#include "tst_runspeed.moc"
