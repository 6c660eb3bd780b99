#include "WindowTest.h"

#include "VideoProbe.h"
#include "graphics/Picture.h"
#include "gui/PixelPainting.h"
#include "window/AnimationDialog.h"
#include "window/FileCommands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class AnimationFixture : public WindowFixture {
public:
    AnimationFixture()
    {
        QSettings().remove(QStringLiteral("Animation")); // the choices of no earlier test
        quit = file.addAction(QStringLiteral("Quit"));
        commands = new FileCommands(w(), file, quit, copy);
        commands->setAnimationAnswer([this](AnimationDialog& dialog) {
            ++dialogs;
            return answer ? answer(dialog) : true;
        });
    }
    void exportTo(const QString& path, const QString& filter = {}) const
    {
        services->saveDialog = [path, filter](const QString&, const QString&, const QStringList&,
                                              const QString&) {
            return std::optional<SaveChoice>(SaveChoice{path.toStdString(), filter.toStdString()});
        };
        trigger();
    }
    void trigger() const { file.findChild<QAction*>(QStringLiteral("ExportAnimation"))->trigger(); }

    QMenu file;
    QAction* quit = nullptr;
    FileCommands* commands = nullptr;
    // Sets the dialog's fields and says OK (true) or Cancel; OK with the choices as they are
    // when unset.
    std::function<bool(AnimationDialog&)> answer;
    int dialogs = 0;
    QAction copy{QStringLiteral("Copy")};
};

} // namespace

class TestAnimationExport : public WindowTest<AnimationFixture> {
    Q_OBJECT

private slots:
    void recordsTheTrajectoryAsItGrew_data();
    void recordsTheTrajectoryAsItGrew();
    void cancelLeavesTheOldFile();
    void nothingToRecordOnlyBeeps();
    void recordsWhatWasChosen_data();
    void recordsWhatWasChosen();
    void largerPlotTextKeepsTheSize_data();
    void largerPlotTextKeepsTheSize();
    void theNextStepsAreTheRunsOwn();
    void aTailFadesTheOlderPoints();
    void cancelledChoicesAskForNoFile();
    void choicesAreRemembered();
};

void TestAnimationExport::recordsTheTrajectoryAsItGrew_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::newRow("mp4") << "orbit.mp4"
                         << "";
    QTest::newRow("gif by its filter") << "orbit"
                                       << "Animated GIF (*.gif)";
}

// 100 steps after a Reset are 100 points, one a frame, then a second of the last frame at 30
// frames a second, at the plot's size made even; the file is the one chosen, and nothing else.
void TestAnimationExport::recordsTheTrajectoryAsItGrew()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    w().sim().OmFrac = 0.9;
    w().PBReset()->click();
    w().PB100()->click();
    const QTemporaryDir dir;
    fixture().exportTo(dir.filePath(name), filter);
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    const QString written = filter.isEmpty() ? dir.filePath(name) : dir.filePath(name + ".gif");
    const std::optional<VideoProbe> found = probeVideo(written);
    QVERIFY(found);
    QCOMPARE(found->frames, 100 + 30);
    QCOMPARE(found->width, int(graph().FWidth) / 2 * 2);
    QCOMPARE(found->height, int(graph().FHeight) / 2 * 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    QCOMPARE(rec().progressTotals, std::vector<std::int64_t>{130});
}

// Cancel in the progress stops the frames at once; no new file, and an earlier one as it was.
void TestAnimationExport::cancelLeavesTheOldFile()
{
    w().sim().OmFrac = 0.9;
    w().PBReset()->click();
    w().PB100()->click();
    const QTemporaryDir dir;
    const QString path = dir.filePath("orbit.gif");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier animation");
    }
    rec().cancelProgressAt = 5;
    fixture().exportTo(path);
    QCOMPARE(rec().progressAdvances.size(), std::size_t(5));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("an earlier animation"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"orbit.gif"});
}

// An empty trajectory (after Reset, before a step) has nothing to move: a beep and no dialog.
void TestAnimationExport::nothingToRecordOnlyBeeps()
{
    w().PBReset()->click();
    fixture().exportTo(QStringLiteral("/nonexistent/orbit.mp4"));
    QCOMPARE(rec().beeps, 1);
    QCOMPARE(rec().saveDialogs, 0);
}

void TestAnimationExport::recordsWhatWasChosen_data()
{
    QTest::addColumn<QString>("record"); // run, next N, orbit
    QTest::addColumn<QString>("size");   // empty: the plot's
    QTest::addColumn<int>("fps");
    QTest::addColumn<QString>("pace"); // steps a frame, or "run" for the run's own speed
    QTest::addColumn<int>("stepsPerTick");
    QTest::addColumn<int>("frames");

    // 100 points on the plot (a circle of 100 steps a period): the first frame shows them as they
    // stand, each next one a step more, then a second of the last.
    QTest::newRow("the next 60 steps") << "next 60"
                                       << "" << 30 << "1" << 1 << 1 + 60 + 30;
    // One orbit of a circle is its 100 steps a period.
    QTest::newRow("one orbit") << "orbit"
                               << "" << 24 << "1" << 1 << 1 + 100 + 24;
    QTest::newRow("one orbit, 7 a frame") << "orbit"
                                          << "" << 60 << "7" << 1 << 1 + 15 + 60;
    // 1000 steps a tick of 50 ms are 20 000 a second, 2000 every 3 frames at 30 frames a second.
    QTest::newRow("the run's own speed") << "next 2000"
                                         << "" << 30 << "run" << 1000 << 1 + 3 + 30;
    // The trajectory as it grew, 99 steps after its first point at 5 a frame, at a chosen size.
    QTest::newRow("a chosen size") << "run"
                                   << "320x240" << 24 << "5" << 1 << 1 + 20 + 24;
    QTest::newRow("full HD") << "next 10"
                             << "1920x1080" << 30 << "10" << 1 << 1 + 1 + 30;
}

// Each choice makes its frames at its size; the window is as before the export: its simulation,
// its trajectory and its runs, whatever was replayed to record what comes next.
void TestAnimationExport::recordsWhatWasChosen()
{
    QFETCH(QString, record);
    QFETCH(QString, size);
    QFETCH(int, fps);
    QFETCH(QString, pace);
    QFETCH(int, stepsPerTick);
    QFETCH(int, frames);
    w().sim().OmFrac = 1;
    w().PBReset()->click();
    w().PB100()->click();
    QVERIFY(w().setRunSpeed(stepsPerTick));
    const Math before = w().sim();
    const std::size_t points = w().thePoints.size();
    const Point last = w().thePoints.back();
    fixture().answer = [&](AnimationDialog& dialog) {
        if (record.startsWith("next")) {
            dialog.recordButton(AnimationChoice::Record::NextSteps)->setChecked(true);
            dialog.nextStepsField()->setText(record.section(' ', 1));
        } else if (record == "orbit") {
            dialog.recordButton(AnimationChoice::Record::OneOrbit)->setChecked(true);
        }
        if (!size.isEmpty()) {
            dialog.chosenSizeButton()->setChecked(true);
            dialog.sizeField()->setText(size);
        }
        dialog.fpsMenu()->setCurrentIndex(dialog.fpsMenu()->findData(fps));
        if (pace == "run") {
            dialog.runSpeedButton()->setChecked(true);
        } else {
            dialog.stepsPerFrameButton()->setChecked(true);
            dialog.stepsPerFrameField()->setText(pace);
        }
        return true;
    };
    const QTemporaryDir dir;
    fixture().exportTo(dir.filePath("orbit.mp4"));
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    const std::optional<VideoProbe> found = probeVideo(dir.filePath("orbit.mp4"));
    QVERIFY(found);
    QCOMPARE(found->frames, frames);
    const QSize expected = size.isEmpty()
                               ? QSize(int(graph().FWidth) / 2 * 2, int(graph().FHeight) / 2 * 2)
                               : QSize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
    QCOMPARE(QSize(found->width, found->height), expected);
    QVERIFY(w().sim() == before);
    QCOMPARE(w().thePoints.size(), points);
    QCOMPARE(w().thePoints.back(), last);
}

void TestAnimationExport::largerPlotTextKeepsTheSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("size"); // empty: the plot's
    QTest::newRow("the plot's at 1.5") << 1.5 << "";
    QTest::newRow("the plot's at 3") << 3.0 << "";
    QTest::newRow("chosen at 1.5") << 1.5 << "642x362";
    QTest::newRow("chosen at 3") << 3.0 << "1282x722";
}

// With Larger Plot Text the frames are the pixels the plot takes on the screen, or the chosen
// ones: a fractional text size lays the plot out a pixel short of neither.
void TestAnimationExport::largerPlotTextKeepsTheSize()
{
    QFETCH(double, scale);
    QFETCH(QString, size);
    w().sim().OmFrac = 0.9;
    w().PBReset()->click();
    w().PB100()->click();
    graph().setPlotScale(scale);
    fixture().answer = [&size](AnimationDialog& dialog) {
        if (!size.isEmpty()) {
            dialog.chosenSizeButton()->setChecked(true);
            dialog.sizeField()->setText(size);
        }
        return true;
    };
    const QTemporaryDir dir;
    fixture().exportTo(dir.filePath("orbit.mp4"));
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    const std::optional<VideoProbe> found = probeVideo(dir.filePath("orbit.mp4"));
    QVERIFY(found);
    const QSize expected = size.isEmpty()
                               ? QSize(int(DeviceEdge(graph().FWidth, scale)) / 2 * 2,
                                       int(DeviceEdge(graph().FHeight, scale)) / 2 * 2)
                               : QSize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
    QCOMPARE(QSize(found->width, found->height), expected);
    QCOMPARE(found->frames, 100 + 30);
}

// The next 60 steps, replayed beside the window, end on the plot the window draws once it has
// made those steps itself: the GIF's last frame is that plot, pixel for pixel where the plot is
// of the palette's exact greys (black, white and the grid's grey among them).
void TestAnimationExport::theNextStepsAreTheRunsOwn()
{
    w().sim().OmFrac = 0.9;
    w().PBReset()->click();
    w().PB100()->click();
    fixture().answer = [](AnimationDialog& dialog) {
        dialog.recordButton(AnimationChoice::Record::NextSteps)->setChecked(true);
        dialog.nextStepsField()->setText("60");
        dialog.stepsPerFrameField()->setText("20");
        return true;
    };
    const QTemporaryDir dir;
    fixture().exportTo(dir.filePath("next.gif"));
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    const QImage last = lastVideoFrame(dir.filePath("next.gif"));
    QVERIFY(!last.isNull());
    for (int press = 0; press < 3; ++press)
        w().PB20()->click();
    Picture plot(graph().FWidth, graph().FHeight, 1, PaintPixels);
    graph().DrawWhole(*plot.graphics());
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x) {
            const Pixel p = plot.pixels().row(y)[x];
            const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), b = int(p & 0xff);
            if (r != g || g != b || r % 51 != 0)
                continue;
            ++compared;
            differing += qRed(last.pixel(x, y)) != r || qGreen(last.pixel(x, y)) != r;
        }
    QVERIFY(compared > last.width() * last.height() / 2);
    QCOMPARE(differing, 0);
}

// The latest 10 of 100 points whole, the 90 before them faded: the last frame holds many more
// pixels of the faded grey (in the GIF's palette, its nearest grey) than the plot without a tail.
void TestAnimationExport::aTailFadesTheOlderPoints()
{
    w().sim().OmFrac = 0.9;
    w().PBReset()->click();
    w().PB100()->click();
    const QTemporaryDir dir;
    const auto fadedPixels = [](const QImage& frame) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                count += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && std::abs(qRed(p) - 190) <= 3;
            }
        return count;
    };
    fixture().exportTo(dir.filePath("whole.gif"));
    fixture().answer = [](AnimationDialog& dialog) {
        dialog.tailButton()->setChecked(true);
        dialog.tailField()->setText("10");
        return true;
    };
    fixture().exportTo(dir.filePath("tail.gif"));
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    const QImage whole = lastVideoFrame(dir.filePath("whole.gif"));
    const QImage tail = lastVideoFrame(dir.filePath("tail.gif"));
    QVERIFY(!whole.isNull() && !tail.isNull());
    QCOMPARE(tail.size(), whole.size());
    // Each faded dot is a disk of a few pixels, some under the others.
    QVERIFY2(fadedPixels(tail) > fadedPixels(whole) + 90 * 5,
             qPrintable(QString("%1 against %2").arg(fadedPixels(tail)).arg(fadedPixels(whole))));
    QCOMPARE(probeVideo(dir.filePath("tail.gif"))->frames, 100 + 30);
}

// Cancel in the dialog of choices: no file dialog, no file, nothing remembered.
void TestAnimationExport::cancelledChoicesAskForNoFile()
{
    w().PB100()->click();
    fixture().answer = [](AnimationDialog& dialog) {
        dialog.fpsMenu()->setCurrentIndex(dialog.fpsMenu()->findData(60));
        return false;
    };
    fixture().exportTo(QStringLiteral("/nonexistent/orbit.mp4"));
    QCOMPARE(fixture().dialogs, 1);
    QCOMPARE(rec().saveDialogs, 0);
    QCOMPARE(AnimationChoice::remembered().fps, 30);
}

// The choices taken come back in the next dialog, also when no file was chosen after them.
void TestAnimationExport::choicesAreRemembered()
{
    w().sim().OmFrac = 0.9;
    w().PBReset()->click();
    w().PB100()->click();
    fixture().answer = [](AnimationDialog& dialog) {
        dialog.recordButton(AnimationChoice::Record::NextSteps)->setChecked(true);
        dialog.nextStepsField()->setText("250");
        dialog.chosenSizeButton()->setChecked(true);
        dialog.sizeField()->setText("640x360");
        dialog.fpsMenu()->setCurrentIndex(dialog.fpsMenu()->findData(24));
        dialog.runSpeedButton()->setChecked(true);
        dialog.tailButton()->setChecked(true);
        dialog.tailField()->setText("500");
        return true;
    };
    rec().saveDialog = [](const QString&, const QString&, const QStringList&, const QString&) {
        return std::optional<SaveChoice>(); // the file dialog cancelled
    };
    fixture().trigger();
    QCOMPARE(rec().saveDialogs, 1);
    AnimationChoice expected;
    expected.record = AnimationChoice::Record::NextSteps;
    expected.nextSteps = 250;
    expected.plotSize = false;
    expected.size = {640, 360};
    expected.fps = 24;
    expected.pace = AnimationChoice::Pace::RunSpeed;
    expected.tail = 500;
    QVERIFY(AnimationChoice::remembered() == expected);
    int accepted = 0;
    fixture().answer = [&expected, &accepted](AnimationDialog& dialog) {
        accepted += dialog.reading().choice == expected;
        return false;
    };
    fixture().trigger();
    QCOMPARE(accepted, 1);
}

QTEST_MAIN(TestAnimationExport)
#include "tst_animationexport.moc"
