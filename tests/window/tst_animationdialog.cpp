// Export Animation's dialog of choices: every field checked as it is typed, OK only for a choice
// that can be recorded, the frames each choice makes, and the choices kept in the settings.
#include "window/AnimationDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// A window of 500 points on a 670 × 670 plot whose run goes on, at 1 step a tick; one orbit
// from here takes 100 steps.
AnimationFacts facts()
{
    AnimationFacts facts;
    facts.points = 500;
    facts.plot = {670, 670};
    facts.plotMargins = {70, 60};
    facts.orbitSteps = [] { return std::int64_t(100); };
    return facts;
}

bool okEnabled(const AnimationDialog& dialog)
{
    return dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled();
}

} // namespace

class TestAnimationDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void validation_data();
    void validation();
    void frames_data();
    void frames();
    void anEndedRunOffersItsTrajectoryOnly();
    void badSettingsAreTheDefaults();
};

void TestAnimationDialog::init()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QStringLiteral("Animation"));
}

void TestAnimationDialog::validation_data()
{
    QTest::addColumn<QString>("field"); // which choice is made, and what is typed into it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // a part of the message; empty: the choice is good

    QTest::newRow("as it opens") << ""
                                 << ""
                                 << "";
    QTest::newRow("full HD") << "size"
                             << "1920x1080"
                             << "";
    QTest::newRow("as the dialog writes sizes") << "size"
                                                << "1280 \u00d7 720"
                                                << "";
    QTest::newRow("wider than full HD") << "size"
                                        << "1922x1080"
                                        << "at most 1920 \u00d7 1080";
    QTest::newRow("full HD on its side") << "size"
                                         << "1080x1920"
                                         << "at most 1920 \u00d7 1080";
    QTest::newRow("odd width") << "size"
                               << "641x480"
                               << "even width and height";
    QTest::newRow("too small") << "size"
                               << "100x100"
                               << "at least 200 pixels";
    QTest::newRow("not a size") << "size"
                                << "large"
                                << "a width and a height";
    QTest::newRow("size of one number") << "size"
                                        << "640"
                                        << "a width and a height";
    QTest::newRow("next steps") << "next"
                                << "2000"
                                << "";
    QTest::newRow("next steps 0") << "next"
                                  << "0"
                                  << "next steps must be a whole number";
    QTest::newRow("next steps too many") << "next"
                                         << "10000001"
                                         << "next steps must be a whole number";
    QTest::newRow("next steps in words") << "next"
                                         << "many"
                                         << "next steps must be a whole number";
    QTest::newRow("steps a frame 0") << "steps"
                                     << "0"
                                     << "steps a frame must be a whole number";
    QTest::newRow("steps a frame 2.5") << "steps"
                                       << "2.5"
                                       << "steps a frame must be a whole number";
    QTest::newRow("tail 0") << "tail"
                            << "0"
                            << "bright points must be a whole number";
    QTest::newRow("tail negative") << "tail"
                                   << "-5"
                                   << "bright points must be a whole number";
    QTest::newRow("tail") << "tail"
                          << "100"
                          << "";
    // 500 points one a frame are 17 seconds; 100 000 000 steps are days.
    QTest::newRow("longer than ten minutes") << "next"
                                             << "10000000"
                                             << "at most 10 minutes";
}

// A bad value says what is wanted and keeps OK disabled; a good one says what it makes.
void TestAnimationDialog::validation()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    AnimationDialog dialog(AnimationChoice{}, facts());
    if (field == "size") {
        dialog.chosenSizeButton()->setChecked(true);
        dialog.sizeField()->setText(text);
    } else if (field == "next") {
        dialog.recordButton(AnimationChoice::Record::NextSteps)->setChecked(true);
        dialog.nextStepsField()->setText(text);
    } else if (field == "steps") {
        dialog.stepsPerFrameField()->setText(text);
    } else if (field == "tail") {
        dialog.tailButton()->setChecked(true);
        dialog.tailField()->setText(text);
    }
    QCOMPARE(okEnabled(dialog), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY2(dialog.problem().isEmpty(), qPrintable(dialog.problem()));
        QVERIFY2(dialog.messageLabel()->text().contains("frames at"),
                 qPrintable(dialog.messageLabel()->text()));
    } else {
        QVERIFY2(dialog.problem().contains(message), qPrintable(dialog.problem()));
        QCOMPARE(dialog.messageLabel()->text(), dialog.problem());
    }
}

void TestAnimationDialog::frames_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("pace"); // steps a frame, or "run"
    QTest::addColumn<int>("fps");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("frames");

    QTest::newRow("the trajectory as it grew") << "run"
                                               << "1" << 30 << 1ll << 500ll << 500ll + 30;
    QTest::newRow("as it grew, 10 a frame") << "run"
                                            << "10" << 24 << 1ll << 500ll << 1ll + 50 + 24;
    QTest::newRow("the next 300 steps") << "next 300"
                                        << "1" << 60 << 500ll << 800ll << 1ll + 300 + 60;
    QTest::newRow("one orbit") << "orbit"
                               << "4" << 30 << 500ll << 600ll << 1ll + 25 + 30;
    // 20 steps a second at 24 frames: 5 steps every 6 frames, 300 steps in 360 frames.
    QTest::newRow("at the run's speed") << "next 300"
                                        << "run" << 24 << 500ll << 800ll << 1ll + 360 + 24;
}

// What each choice records: from which point to which, and in how many frames.
void TestAnimationDialog::frames()
{
    QFETCH(QString, record);
    QFETCH(QString, pace);
    QFETCH(int, fps);
    AnimationDialog dialog(AnimationChoice{}, facts());
    if (record.startsWith("next")) {
        dialog.recordButton(AnimationChoice::Record::NextSteps)->setChecked(true);
        dialog.nextStepsField()->setText(record.section(' ', 1));
    } else if (record == "orbit") {
        dialog.recordButton(AnimationChoice::Record::OneOrbit)->setChecked(true);
    }
    if (pace == "run")
        dialog.runSpeedButton()->setChecked(true);
    else
        dialog.stepsPerFrameField()->setText(pace);
    dialog.fpsMenu()->setCurrentIndex(dialog.fpsMenu()->findData(fps));
    const AnimationReading reading = dialog.reading();
    QVERIFY2(reading.outline, qPrintable(reading.problem));
    QCOMPARE(reading.outline->size, (Animation::FrameSize{670, 670}));
    QTEST(qint64(reading.outline->plan.first), "first");
    QTEST(qint64(reading.outline->plan.last), "last");
    QTEST(qint64(reading.outline->plan.frames()), "frames");
    QCOMPARE(reading.outline->plan.fps, fps);
}

// After a fall to the centre nothing goes on: the next steps and one orbit cannot be chosen, and
// a remembered choice of them opens as the trajectory as it grew. A plot larger than an
// animation's frame asks for a size.
void TestAnimationDialog::anEndedRunOffersItsTrajectoryOnly()
{
    AnimationFacts ended = facts();
    ended.canStep = false;
    ended.plot = {2400, 1300};
    AnimationChoice remembered;
    remembered.record = AnimationChoice::Record::OneOrbit;
    AnimationDialog dialog(remembered, ended);
    QVERIFY(dialog.recordButton(AnimationChoice::Record::Run)->isChecked());
    QVERIFY(!dialog.recordButton(AnimationChoice::Record::NextSteps)->isEnabled());
    QVERIFY(!dialog.recordButton(AnimationChoice::Record::OneOrbit)->isEnabled());
    QVERIFY2(dialog.problem().contains("The plot is 2400 \u00d7 1300 pixels"), qPrintable(dialog.problem()));
    dialog.chosenSizeButton()->setChecked(true);
    QVERIFY2(dialog.problem().isEmpty(), qPrintable(dialog.problem()));
    dialog.recordButton(AnimationChoice::Record::OneOrbit)->setChecked(true);
    QVERIFY2(dialog.problem().contains("The run has ended"), qPrintable(dialog.problem()));
    QVERIFY(!okEnabled(dialog));
}

// Settings edited by hand are read as the trace tool reads its options: each bad value is its
// default, each good one is taken.
void TestAnimationDialog::badSettingsAreTheDefaults()
{
    QSettings settings;
    settings.setValue("Animation/fps", "25");
    settings.setValue("Animation/size", "4000x4000");
    settings.setValue("Animation/steps-per-frame", "0");
    settings.setValue("Animation/tail", "-3");
    settings.setValue("Animation/next-steps", "lots");
    settings.setValue("Animation/record", "everything");
    QVERIFY(AnimationChoice::remembered() == AnimationChoice{});
    settings.setValue("Animation/fps", "60");
    settings.setValue("Animation/size", "800x600");
    settings.setValue("Animation/tail", "250");
    const AnimationChoice read = AnimationChoice::remembered();
    QCOMPARE(read.fps, 60);
    QVERIFY(!read.plotSize);
    QCOMPARE(read.size, (Animation::FrameSize{800, 600}));
    QCOMPARE(read.tail, 250);
}

QTEST_MAIN(TestAnimationDialog)
#include "tst_animationdialog.moc"
