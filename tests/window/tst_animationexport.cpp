#include "WindowTest.h"

#include "VideoProbe.h"
#include "window/FileCommands.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

class AnimationFixture : public WindowFixture {
public:
    AnimationFixture()
    {
        quit = file.addAction(QStringLiteral("Quit"));
        new FileCommands(w(), file, quit, copy);
    }
    void exportTo(const QString& path, const QString& filter = {}) const
    {
        services->saveDialog = [path, filter](const QString&, const QString&, const QStringList&,
                                              const QString&) {
            return std::optional<SaveChoice>(SaveChoice{path.toStdString(), filter.toStdString()});
        };
        file.findChild<QAction*>(QStringLiteral("ExportAnimation"))->trigger();
    }

    QMenu file;
    QAction* quit = nullptr;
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

QTEST_MAIN(TestAnimationExport)
#include "tst_animationexport.moc"
