#include "TraceProcess.h"

#include "VideoProbe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestTraceAnimation : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void lastFrameIsThePicture();
    void failedAnimationKeepsTheOldFile();
};

void TestTraceAnimation::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::newRow("mp4") << "orbit.mp4"
                         << "h264";
    QTest::newRow("webm") << "orbit.webm"
                          << "vp9";
    QTest::newRow("gif") << "orbit.gif"
                         << "gif";
}

// 201 points at 5 steps a frame are 41 frames of the run, then a second's worth of the last one:
// 41 + 24 at 24 frames a second, each the chosen size; nothing is left beside the file.
void TestTraceAnimation::formats()
{
    QFETCH(QString, name);
    QFETCH(QString, codec);
    const QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const TraceResult result = trace({"--r0", "15", "--omfrac", "0.9", "--steps", "200", "--animate", path,
                                      "--steps-per-frame", "5", "--fps", "24", "--size", "320x240"});
    QCOMPARE(result.exitCode, 0);
    const std::optional<VideoProbe> found = probeVideo(path);
    QVERIFY(found);
    QCOMPARE(found->codec, codec);
    QCOMPARE(found->width, 320);
    QCOMPARE(found->height, 240);
    QCOMPARE(found->frames, 41 + 24);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    QVERIFY(result.out.startsWith("step,tau,r,phi,x,y,t\n")); // the CSV goes on as without it
}

// The GIF's colours are exact for the plot's black, white and greys: its last frame is the
// picture --image draws of the same run, pixel for pixel where the picture is not coloured.
void TestTraceAnimation::lastFrameIsThePicture()
{
    const QTemporaryDir dir;
    const QStringList run{"--r0", "15", "--omfrac", "0.9", "--steps", "300", "--show-horizon"};
    QCOMPARE(trace(QStringList(run) << "--image" << dir.filePath("orbit.png")).exitCode, 0);
    QCOMPARE(trace(QStringList(run) << "--animate" << dir.filePath("orbit.gif") << "--steps-per-frame"
                                    << "50")
                 .exitCode,
             0);
    QProcess convert;
    convert.start("convert", {dir.filePath("orbit.gif"), "-coalesce", dir.filePath("frame-%d.png")});
    if (!convert.waitForFinished(60'000) || convert.exitCode() != 0)
        QSKIP("ImageMagick's convert did not take the GIF apart");
    const QStringList frames = QDir(dir.path()).entryList({"frame-*.png"});
    QCOMPARE(frames.size(), 7 + 30);
    const QImage last(dir.filePath(QString("frame-%1.png").arg(frames.size() - 1)));
    const QImage picture(dir.filePath("orbit.png"));
    QCOMPARE(last.size(), picture.size());
    int greys = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const bool grey = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            const bool exact = grey && (qRed(p) % 51 == 0); // on the palette's cube of greys
            if (exact) {
                ++greys;
                QCOMPARE(last.pixel(x, y) & 0xffffff, p & 0xffffff);
            }
        }
    QVERIFY(greys > picture.width() * picture.height() / 2);
}

// A run that cannot become an animation (its frame too small for the plot) writes nothing and
// leaves the file of an earlier one as it was.
void TestTraceAnimation::failedAnimationKeepsTheOldFile()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("orbit.mp4");
    QCOMPARE(trace({"--omfrac", "0.9", "--steps", "20", "--animate", path}).exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const TraceResult refused =
        trace({"--omfrac", "0.9", "--steps", "20", "--animate", path, "--size", "20x20"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"orbit.mp4"});
}

QTEST_MAIN(TestTraceAnimation)
#include "tst_traceanimation.moc"
