/*
 * Checks, without any window, how the options of an animation are read from text and turned into a
 * plan of frames. Text becomes a size or a number, or is refused; a size that was read then goes
 * through a separate check of its limits. A run's speed becomes a fraction of steps over frames,
 * and a plan uses such a fraction to say how many points each frame shows. The tests share no
 * state, and each takes its cases from the table function of the same name.
 */
#include "io/AnimationOptions.h"

#include <QTest>

using namespace Animation;

// Lets the enum be a column of test data; it has to stand at global scope, outside the namespace,
// with the full name.
Q_DECLARE_METATYPE(Animation::SizeProblem)

class TestAnimationOptions : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void valuesRead_data();
    void valuesRead();
    void runSpeedIsAFraction_data();
    void runSpeedIsAFraction();
    void plans_data();
    void plans();
};

void TestAnimationOptions::sizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    // Compared only where the text is read; in refused rows None is just a filler.
    QTest::addColumn<SizeProblem>("problem");

    QTest::newRow("the window's plot") << "670x670" << true << SizeProblem::None;
    QTest::newRow("full HD") << "1920x1080" << true << SizeProblem::None;
    QTest::newRow("as the dialog shows it") << "1280 \u00d7 720" << true << SizeProblem::None;
    QTest::newRow("smallest") << "200x200" << true << SizeProblem::None;
    // 1922 is even, so the row can fail on the upper limit alone and not on oddness.
    QTest::newRow("one wider than full HD") << "1922x1080" << true << SizeProblem::TooLarge;
    // Has as many pixels as full HD, yet is refused: width and height each have their own limit,
    // and 1920 is too high.
    QTest::newRow("full HD on its side") << "1080x1920" << true << SizeProblem::TooLarge;
    QTest::newRow("odd width") << "671x670" << true << SizeProblem::Odd;
    QTest::newRow("odd height") << "670x671" << true << SizeProblem::Odd;
    // Even, and the nearest even width below the smallest one of 200.
    QTest::newRow("too small for the plot") << "198x670" << true << SizeProblem::TooSmall;
    QTest::newRow("capital X") << "670X670" << false << SizeProblem::None;
    QTest::newRow("one number") << "670" << false << SizeProblem::None;
    QTest::newRow("three numbers") << "2x2x2" << false << SizeProblem::None;
    QTest::newRow("zero") << "0x670" << false << SizeProblem::None;
    QTest::newRow("negative") << "670x-2" << false << SizeProblem::None;
    QTest::newRow("fraction") << "670.5x670" << false << SizeProblem::None;
    QTest::newRow("empty") << "" << false << SizeProblem::None;
}

// Reading takes the form, the check the limits: a size too large is read, then refused, so that
// the message can say what was asked for.
void TestAnimationOptions::sizes()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    const std::string utf8 = text.toStdString();
    const std::optional<FrameSize> size = readSize(utf8);
    QCOMPARE(size.has_value(), read);
    if (read)
        QTEST(checkSize(*size), "problem");
}

void TestAnimationOptions::valuesRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value"); // -1: refused

    QTest::newRow("fps 24") << "fps"
                            << "24" << 24ll;
    QTest::newRow("fps 60") << "fps"
                            << "60" << 60ll;
    QTest::newRow("fps 25") << "fps"
                            << "25" << -1ll;
    QTest::newRow("fps 30.0") << "fps"
                              << "30.0" << -1ll;
    QTest::newRow("steps 1") << "steps"
                             << "1" << 1ll;
    QTest::newRow("steps at the bound") << "steps"
                                        << "1000000" << 1000000ll;
    QTest::newRow("steps 0") << "steps"
                             << "0" << -1ll;
    QTest::newRow("steps above the bound") << "steps"
                                           << "1000001" << -1ll;
    QTest::newRow("steps with a plus") << "steps"
                                       << "+5" << -1ll;
    // Zero is a valid tail, which is why a refusal is marked by -1 and not by 0.
    QTest::newRow("tail 0, none") << "tail"
                                  << "0" << 0ll;
    QTest::newRow("tail at the bound") << "tail"
                                       << "100000000" << 100000000ll;
    QTest::newRow("tail negative") << "tail"
                                   << "-1" << -1ll;
    QTest::newRow("tail of words") << "tail"
                                   << "ten" << -1ll;
}

void TestAnimationOptions::valuesRead()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(qint64, value);
    const std::string t = text.toStdString();
    std::optional<std::int64_t> read;
    // The name picks the reader, and whatever is neither fps nor steps goes to the tail reader, so
    // a new option needs a branch of its own here.
    if (name == "fps") {
        if (const std::optional<int> fps = readFps(t))
            read = *fps;
    } else if (name == "steps") {
        read = readStepsPerFrame(t);
    } else {
        read = readTail(t);
    }
    // An empty result becomes -1, the table's mark for a refusal.
    QCOMPARE(read.value_or(-1), value);
}

void TestAnimationOptions::runSpeedIsAFraction_data()
{
    QTest::addColumn<int>("stepsPerTick");
    QTest::addColumn<int>("fps");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("frames");

    // 20 steps a second at 1 a tick of 50 ms: 2 steps every 3 frames at 30 frames a second.
    QTest::newRow("1 a tick, 30 fps") << 1 << 30 << 2ll << 3ll;
    // 20 steps a second over 24 frames is 20/24, expected in lowest terms as 5/6.
    QTest::newRow("1 a tick, 24 fps") << 1 << 24 << 5ll << 6ll;
    QTest::newRow("1 a tick, 60 fps") << 1 << 60 << 1ll << 3ll;
    // 1000 steps every 50 ms are 20000 a second; 20000/24 reduces to 2500/3, so the steps may
    // outnumber the frames.
    QTest::newRow("1000 a tick, 24 fps") << 1000 << 24 << 2500ll << 3ll;
    QTest::newRow("100 a tick, 60 fps") << 100 << 60 << 100ll << 3ll;
}

void TestAnimationOptions::runSpeedIsAFraction()
{
    QFETCH(int, stepsPerTick);
    QFETCH(int, fps);
    // The tick is fixed at 50 ms, 20 ticks a second, so the fraction is 20 * stepsPerTick / fps,
    // reduced. Both parts are compared, so an equal but unreduced fraction fails.
    const FramePace pace = runSpeedPace(stepsPerTick, 50, fps);
    QTEST(qint64(pace.steps), "steps");
    QTEST(qint64(pace.frames), "frames");
}

void TestAnimationOptions::plans_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<int>("fps");
    QTest::addColumn<qint64>("moving");
    QTest::addColumn<qint64>("frame"); // a frame to ask about, and the points it shows
    QTest::addColumn<qint64>("points");

    // A run's 100 points from its start, one a frame: the 100th frame shows them all.
    QTest::newRow("one a frame") << 1ll << 100ll << 1ll << 1ll << 30 << 100ll << 100ll << 100ll;
    QTest::newRow("one a frame, first") << 1ll << 100ll << 1ll << 1ll << 30 << 100ll << 1ll << 1ll;
    // Frame 130 is the last of the 30 held after the 100 moving ones, and still shows all 100
    // points.
    QTest::newRow("held") << 1ll << 100ll << 1ll << 1ll << 30 << 100ll << 130ll << 100ll;
    // 200 steps after the start at 5 a frame: 40 frames of growth after the first.
    QTest::newRow("five a frame") << 1ll << 201ll << 5ll << 1ll << 24 << 41ll << 2ll << 6ll;
    // 199 steps at 5 a frame need 40 frames after the first, the last adding only 4. Without the
    // cut at the last point, frame 41 would show 1 + 40 * 5 = 201.
    QTest::newRow("five a frame, last one short")
        << 1ll << 200ll << 5ll << 1ll << 24 << 41ll << 41ll << 200ll;
    // The next 60 steps after 500 points on the plot: the first frame is the plot as it stands.
    QTest::newRow("next steps, first") << 500ll << 560ll << 1ll << 1ll << 30 << 61ll << 1ll << 500ll;
    QTest::newRow("next steps, last") << 500ll << 560ll << 1ll << 1ll << 30 << 61ll << 61ll << 560ll;
    // The run's own 20 steps a second at 30 frames: 100 steps in 150 frames, five seconds.
    QTest::newRow("run speed") << 1ll << 101ll << 2ll << 3ll << 30 << 151ll << 4ll << 3ll;
    QTest::newRow("run speed, last") << 1ll << 101ll << 2ll << 3ll << 30 << 151ll << 151ll << 101ll;
    // 149 frames after the first give 149 * 2 / 3 = 99.33 steps, rounded down to 99, so 100 points
    // show. Rounding up would reach the last point one frame early.
    QTest::newRow("run speed, one before") << 1ll << 101ll << 2ll << 3ll << 30 << 151ll << 150ll << 100ll;
    // With nothing to grow, one moving frame remains, and frame 61 is the end of the second held
    // at 60 frames a second.
    QTest::newRow("a single point") << 1ll << 1ll << 7ll << 1ll << 60 << 1ll << 61ll << 1ll;
}

void TestAnimationOptions::plans()
{
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    QFETCH(qint64, steps);
    QFETCH(qint64, frames);
    QFETCH(int, fps);
    QFETCH(qint64, moving);
    QFETCH(qint64, frame);
    const FramePlan plan{first, last, {steps, frames}, fps};
    QCOMPARE(qint64(plan.moving()), moving);
    // The held frames number fps, so the finished plot stays for one second at any frame rate.
    QCOMPARE(qint64(plan.frames()), moving + fps);
    QTEST(qint64(plan.pointsAt(frame)), "points");
    // Each frame shows at least as many points as the one before, and the moving ones end on the
    // last point.
    for (std::int64_t k = 2; k <= plan.frames(); ++k)
        QVERIFY(plan.pointsAt(k) >= plan.pointsAt(k - 1));
    // Together with the check below this pins the count of moving frames from both sides: the last
    // one is complete and the one before is not. Frames count from 1, so a plan with a single
    // moving frame has none before it to ask about.
    QCOMPARE(qint64(plan.pointsAt(moving)), last);
    if (moving > 1)
        QVERIFY(plan.pointsAt(moving - 1) < last);
}

// No application object is created; the tests use only values and plain functions, so they need no
// event loop or display.
QTEST_APPLESS_MAIN(TestAnimationOptions)
#include "tst_animationoptions.moc"
