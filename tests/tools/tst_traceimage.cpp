// quillon-trace --image: the real program, run as a script would run it, with no display.

#include "FileSizeLimit.h"
#include "TraceProcess.h"
#include "gui/PixelPainting.h"
#include "tests/window/WindowFixture.h"

#include "io/Lesson.h"
#include "orbitplot/OverlayStyle.h"
#include "session/Lessons.h"
#include "sim/Nudge.h"
#include "sim/OrbitStart.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        environment.remove(name);
    return environment;
}

// The tool without a display and without a chosen platform, as on a server or in a cron job.
// scaleFactor, when given, is the screen scale factor a user may have set (QT_SCALE_FACTOR).
TraceResult traceWithoutDisplay(const QStringList& arguments, const QString& scaleFactor = {})
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    if (!scaleFactor.isEmpty())
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLON_TRACE_PATH), arguments);
    return finished(process);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of an SVG's <text> elements, or nothing when it does not parse as XML.
QStringList svgTexts(const QByteArray& svg, QString* error)
{
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    if (reader.hasError()) {
        *error = reader.errorString();
        return {};
    }
    return texts;
}

// The pixels of one image that differ from the same place in another of its size.
QList<QPoint> differences(const QImage& a, const QImage& b)
{
    QList<QPoint> differing;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differing << QPoint(x, y);
    return differing;
}

// The columns more than three quarters of whose pixels are black: the plot's vertical lines.
QList<int> longVerticalLines(const QImage& image)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            dark += qGray(image.pixel(x, y)) < 64;
        if (4 * dark > 3 * image.height())
            columns << x;
    }
    return columns;
}

QStringList startArguments(const OrbitStart& start)
{
    QStringList arguments{"--r0",     QString::number(start.r0, 'g', 17),
                          "--omfrac", QString::number(start.omFrac, 'g', 17),
                          "--tdiv",   QString::number(start.tdiv)};
    if (start.spin != 0)
        arguments << "--spin" << QString::number(start.spin, 'g', 17);
    if (start.newton)
        arguments << "--newton";
    return arguments;
}

} // namespace

Q_DECLARE_METATYPE(OrbitStart)
Q_DECLARE_METATYPE(OverlayChoice)

class TestTraceImage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pngSizeWithoutDisplay_data();
    void pngSizeWithoutDisplay();
    void scaledIsDrawnNotEnlarged();
    void svgKeepsTitlesAsText();
    void pdfIsOnePage();
    void imageLeavesTheRunAlone();
    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void lessonDrawsItsComparisons();
    void lessonPictureIsTheWindows();
    void overlayOnlyWhenAsked_data();
    void overlayOnlyWhenAsked();
    void refused_data();
    void refused();
    void fullDiskLeavesTheOldPicture_data();
    void fullDiskLeavesTheOldPicture();
    void platformWithoutDisplay();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString path(const QString& name) const { return m_folder->filePath(name); }
};

void TestTraceImage::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestTraceImage::pngSizeWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("screenScale");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("lineColumns"); // of the frame's sides and the y axis, all there

    QTest::newRow("the window's plot") << QStringList() << "" << QSize(670, 670) << 3;
    QTest::newRow("scale 2") << QStringList{"--scale", "2"} << "" << QSize(1340, 1340) << 6;
    QTest::newRow("wide") << QStringList{"--size", "800x500"} << "" << QSize(800, 500) << 3;
    QTest::newRow("wide at scale 3") << QStringList{"--size", "800x500", "--scale", "3"} << ""
                                     << QSize(2400, 1500) << 9;
    // The screen's scale factor gives the plot's own picture larger pixels; the file keeps the
    // plot's pixels, the whole plot.
    QTest::newRow("screen scaled by 2") << QStringList() << "2" << QSize(670, 670) << 3;
}

void TestTraceImage::pngSizeWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, screenScale);
    QFETCH(QSize, pixels);
    const QString png = path("orbit.png");
    const TraceResult result =
        traceWithoutDisplay(QStringList{"--omfrac", "0.9", "--image", png} + arguments, screenScale);
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QImage image;
    QVERIFY(image.load(png, "PNG"));
    QCOMPARE(image.size(), pixels);
    QTEST(int(longVerticalLines(image).size()), "lineColumns");
}

// At scale 2 the plot is drawn again at twice the resolution, not enlarged from the 1x picture:
// its long lines lie where the 1x lines lie, twice as far out, and stay thin, while the text and
// the dots differ from a pixel-doubled copy.
void TestTraceImage::scaledIsDrawnNotEnlarged()
{
    const QStringList run{"--omfrac", "0.9", "--image"};
    QCOMPARE(traceWithoutDisplay(run + QStringList{path("1.png")}).exitCode, 0);
    QCOMPARE(traceWithoutDisplay(run + QStringList{path("2.png"), "--scale", "2"}).exitCode, 0);
    QImage once, twice;
    QVERIFY(once.load(path("1.png")) && twice.load(path("2.png")));

    const QList<int> lines = longVerticalLines(once);
    const QList<int> doubled = longVerticalLines(twice);
    QCOMPARE(lines.size(), 3); // the frame's two sides and the y axis at x = 0
    for (int column : lines) {
        int near = 0;
        for (int c : doubled)
            near += qAbs(c - 2 * column) <= 1;
        QVERIFY2(near >= 1 && near <= 2, qPrintable(QStringLiteral("line at %1").arg(column)));
    }
    QCOMPARE(doubled.size(), 2 * lines.size());
    const QImage enlarged = once.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(differences(enlarged, twice).size() > 1000);
}

void TestTraceImage::svgKeepsTitlesAsText()
{
    const QString svg = path("orbit.svg");
    const TraceResult result = traceWithoutDisplay({"--omfrac", "0.9", "--image", svg, "--size", "600x400"});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QString error;
    const QStringList texts = svgTexts(contents(svg), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The bottom title in one run; the left one a word a line.
    for (const char* title : {"units of GM", "units", "of", "GM)"})
        QVERIFY2(texts.contains(QLatin1String(title)), qPrintable(texts.join(" | ")));
    QVERIFY(contents(svg).contains("viewBox=\"0 0 600 400\""));
}

void TestTraceImage::pdfIsOnePage()
{
    const QString pdf = path("orbit.pdf");
    const TraceResult result = traceWithoutDisplay({"--omfrac", "0.9", "--image", pdf, "--size", "500x400"});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    const QByteArray bytes = contents(pdf);
    QVERIFY(bytes.startsWith("%PDF-"));
    // Page objects, not the page tree ("/Type /Pages").
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
    // One point a plot pixel: the page is the picture's size.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 500(\\.0*)? 400(\\.0*)?\\]"));
    QVERIFY(QString::fromLatin1(bytes).contains(mediaBox));
}

// The picture is an addition: the CSV (or summary) on stdout and the exit status stay those of
// the same run without it.
void TestTraceImage::imageLeavesTheRunAlone()
{
    const QStringList run{"--omfrac", "0.9", "--steps", "300"};
    const TraceResult plain = traceWithoutDisplay(run);
    const TraceResult pictured = traceWithoutDisplay(run + QStringList{"--image", path("a.png")});
    QCOMPARE(pictured.exitCode, plain.exitCode);
    QCOMPARE(pictured.out, plain.out);
    QVERIFY(plain.out.count('\n') == 302);
}

void TestTraceImage::sameAsTheWindow_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<int>("hundreds"); // presses of 100 Steps
    QTest::addColumn<OverlayChoice>("overlays");
    QTest::addColumn<int>("nudgedAfter"); // the press of 100 Steps after which Nudge Outward comes; 0: none

    // Every start keeps r0 15 where the window's own first start, whose point stays in its
    // trajectory, lies; 7 shows a range the radius pop-up does not list.
    QTest::newRow("precessing") << OrbitStart{15, 0.9, 0, false, 100} << 3 << OverlayChoice{} << 0;
    QTest::newRow("all overlays, Kerr")
        << OrbitStart{15, 0.8, 0.9, false, 100} << 2 << OverlayChoice{true, true, true} << 0;
    QTest::newRow("falls in, with its note") << OrbitStart{15, 0, 0, false, 100} << 1 << OverlayChoice{} << 0;
    QTest::newRow("Newton") << OrbitStart{15, 0.7, 0, true, 200} << 2 << OverlayChoice{true, false, true}
                            << 0;
    QTest::newRow("unlisted radius") << OrbitStart{7, 0.95, 0, false, 100} << 1
                                     << OverlayChoice{true, true, false} << 0;
    // Fine steps round and round the same pixels: the tool keeps one point a pixel (a run of
    // them, with the lines), the window every point, and the pictures agree.
    QTest::newRow("three turns on the same pixels")
        << OrbitStart{15, 1, 0, false, 2000} << 60 << OverlayChoice{} << 0;
    QTest::newRow("fine steps, connected")
        << OrbitStart{15, 0.9, 0, false, 1000} << 30 << OverlayChoice{false, false, true} << 0;
    // The rings where the particle was pushed, over the dots on the screen as in the picture.
    QTest::newRow("nudged circle") << OrbitStart{15, 1, 0, false, 100} << 3 << OverlayChoice{} << 1;
    QTest::newRow("nudged, connected")
        << OrbitStart{15, 0.9, 0, false, 100} << 2 << OverlayChoice{true, false, true} << 1;
}

// The tool draws the whole run at once, as the window's own full redraw (a resize, a zoom) does:
// the two give the very same picture. The window draws each step as it comes; without the
// connecting lines that, too, is the same picture. With them it cannot be: a new step's line is
// drawn over the dots before it, while a full redraw puts every line under every dot.
void TestTraceImage::sameAsTheWindow()
{
    QFETCH(OrbitStart, start);
    QFETCH(int, hundreds);
    QFETCH(OverlayChoice, overlays);
    QFETCH(int, nudgedAfter);

    QStringList arguments = startArguments(start) << "--steps" << QString::number(100 * hundreds);
    if (nudgedAfter > 0)
        arguments << "--nudge"
                  << QStringLiteral("%1:%2").arg(100 * nudgedAfter).arg(Nudging::defaultFraction);
    if (overlays.horizon)
        arguments << "--show-horizon";
    if (overlays.specialOrbits)
        arguments << "--show-orbits";
    if (overlays.connectDots)
        arguments << "--connect";
    const QString png = path("tool.png");
    const TraceResult result = traceWithoutDisplay(arguments << "--image" << png);
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QImage tool;
    QVERIFY(tool.load(png, "PNG"));

    WindowFixture window;
    window.w().setOverlays(overlays);
    window.w().applyStart(start);
    for (int i = 1; i <= hundreds; ++i) {
        window.w().PB100()->click();
        if (i == nudgedAfter)
            QVERIFY(window.w().nudge(+1));
    }
    Graph& graph = window.graph();
    QCOMPARE(QSize(int(graph.FWidth), int(graph.FHeight)), tool.size());
    const auto differingFromTool = [&] {
        const QImage shown = ImageOf(*graph.GPict).copy(0, 0, tool.width(), tool.height());
        return differences(shown.convertToFormat(tool.format()), tool);
    };
    const auto described = [](const QList<QPoint>& differing) {
        return QStringLiteral("%1 pixels differ, the first at %2, %3")
            .arg(differing.size())
            .arg(differing.value(0).x())
            .arg(differing.value(0).y());
    };
    if (!overlays.connectDots) {
        const QList<QPoint> differing = differingFromTool();
        QVERIFY2(differing.isEmpty(), qPrintable(described(differing)));
    }
    graph.ReDrawAll();
    const QList<QPoint> differing = differingFromTool();
    QVERIFY2(differing.isEmpty(), qPrintable(described(differing)));
}

// A lesson's start with "compare" is pictured as the window shows it: its comparison's turn in
// the first kept colour under the run, on the pixels the comparison's own picture dots.
void TestTraceImage::lessonDrawsItsComparisons()
{
    const QString lesson = path("l.quillon");
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"version": 1, "title": "t", "starts": [
        {"name": "alone", "r0": 15, "omfrac": 0.9, "tdiv": 200},
        {"name": "vs Newton", "r0": 15, "omfrac": 0.9, "tdiv": 200, "compare": [{"relativity": false}]}]})");
    file.close();
    const auto picture = [&](const QStringList& arguments, const QString& name) {
        const TraceResult result = traceWithoutDisplay(arguments + QStringList{"--image", path(name)});
        QImage image;
        if (result.exitCode != 0 || !image.load(path(name)))
            qWarning("%s", result.err.constData());
        return image;
    };
    const QImage alone = picture({"--lesson", lesson, "--start", "1", "--steps", "300"}, "alone.png");
    const QImage compared = picture({"--lesson", lesson, "--start", "2", "--steps", "300"}, "compared.png");
    const QImage newton = picture(
        {"--r0", "15", "--omfrac", "0.9", "--tdiv", "200", "--newton", "--orbits", "1"}, "newton.png");
    QVERIFY(!alone.isNull() && !compared.isNull() && !newton.isNull());
    const QRgb kept = qRgb(OverlayStyle::kept[0].r, OverlayStyle::kept[0].g, OverlayStyle::kept[0].b);
    int keptPixels = 0;
    for (int y = 0; y < compared.height(); ++y)
        for (int x = 0; x < compared.width(); ++x) {
            QCOMPARE(alone.pixel(x, y) == kept, false);
            keptPixels += compared.pixel(x, y) == kept;
            // The Newtonian ellipse's dots: kept colour, or the run's black over it.
            if (qGray(newton.pixel(x, y)) < 64 && qGray(alone.pixel(x, y)) >= 64)
                QVERIFY2(compared.pixel(x, y) == kept, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    QVERIFY(keptPixels > 500);
}

// The picture of a lesson's start is the window's plot after the same start and steps: the
// comparison's turn, the legend naming both orbits where the orbit is not, and the start's note.
void TestTraceImage::lessonPictureIsTheWindows()
{
    const QString lesson = path("legend.quillon");
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"version": 1, "title": "t", "starts": [{"name": "vs Newton", "r0": 15, "omfrac": 0.9,
        "tdiv": 200, "note": "The same start under Newton, kept for comparison.",
        "compare": [{"relativity": false}]}]})");
    file.close();
    const QString png = path("legend.png");
    const TraceResult result =
        traceWithoutDisplay({"--lesson", lesson, "--start", "1", "--steps", "300", "--image", png});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    QImage tool;
    QVERIFY(tool.load(png, "PNG"));

    WindowFixture window;
    const Result<Lesson> read = readLessonFile(lesson.toStdString());
    QVERIFY(read.ok());
    runLessonStart(window.w(), read->starts.front());
    for (int i = 0; i < 3; ++i)
        window.w().PB100()->click();
    QCOMPARE(window.w().keptOrbits().orbits().size(), std::size_t(1));
    Graph& graph = window.graph();
    graph.ReDrawAll();
    const QImage shown = ImageOf(*graph.GPict).copy(0, 0, tool.width(), tool.height());
    const QList<QPoint> differing = differences(shown.convertToFormat(tool.format()), tool);
    QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                                                 .arg(differing.size())
                                                 .arg(differing.value(0).x())
                                                 .arg(differing.value(0).y())));
}

void TestTraceImage::overlayOnlyWhenAsked_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("alone"); // whether the overlay adds nothing but its colour

    // Both are filled without antialiasing, so their colour is exact.
    QTest::newRow("horizon") << "--show-horizon" << QColor(64, 64, 64) << true;
    // The connecting lines come with the arrow.
    QTest::newRow("arrow at the latest point") << "--connect" << QColor(200, 30, 30) << false;
}

// What the flag adds is there with it and missing without it: the horizon is a round disk of its
// own colour, changing nothing else; the arrow's red is nowhere in the plain plot.
void TestTraceImage::overlayOnlyWhenAsked()
{
    QFETCH(QString, flag);
    QFETCH(QColor, colour);
    QFETCH(bool, alone);
    const QStringList run{"--omfrac", "0.9", "--steps", "150", "--image"};
    QCOMPARE(traceWithoutDisplay(run + QStringList{path("plain.png")}).exitCode, 0);
    QCOMPARE(traceWithoutDisplay(run + QStringList{path("with.png"), flag}).exitCode, 0);
    QImage plain, with;
    QVERIFY(plain.load(path("plain.png")) && with.load(path("with.png")));

    const QList<QPoint> differing = differences(plain, with);
    QRect box;
    int ofColour = 0;
    for (const QPoint& p : differing) {
        box |= QRect(p, QSize(1, 1));
        ofColour += with.pixelColor(p) == colour;
    }
    QVERIFY2(ofColour >= 20, qPrintable(QString::number(ofColour)));
    if (alone) {
        QCOMPARE(ofColour, differing.size());
        QVERIFY2(qAbs(box.width() - box.height()) <= 1, "the disk is not round");
        return;
    }
    int inPlain = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            inPlain += plain.pixelColor(x, y) == colour;
    QCOMPARE(inPlain, 0);
}

void TestTraceImage::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file"); // the picture asked for, which must not exist afterwards

    // Every kind of bad value is the parser's table (tst_traceoptions); here the program's answer.
    QTest::newRow("unknown suffix") << QStringList{"--image", "@/orbit.gif"} << 2 << "--image"
                                    << "@/orbit.gif";
    QTest::newRow("scale of an SVG") << QStringList{"--image", "@/o.svg", "--scale", "2"} << 2 << "--scale"
                                     << "@/o.svg";
    QTest::newRow("overlay without image")
        << QStringList{"--show-horizon"} << 2 << "--show-horizon needs --image"
        << "";
    QTest::newRow("too small for the plot")
        << QStringList{"--image", "@/o.png", "--size", "120x120"} << 2 << "--size 120x120"
        << "@/o.png";
    QTest::newRow("folder missing") << QStringList{"--image", "@/none/o.png"} << 4 << "cannot write"
                                    << "@/none/o.png";
    QTest::newRow("a folder of that name") << QStringList{"--image", "@/taken.svg"} << 4 << "cannot write"
                                           << "";
}

// Refused pictures leave no file behind, not even a temporary one, and say why on stderr.
void TestTraceImage::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, file);
    QVERIFY(QDir(m_folder->path()).mkdir("taken.svg"));
    arguments.replaceInStrings(QStringLiteral("@"), m_folder->path());
    file.replace(QStringLiteral("@"), m_folder->path());

    const TraceResult result = traceWithoutDisplay(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
    if (!file.isEmpty())
        QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"taken.svg"});
}

void TestTraceImage::fullDiskLeavesTheOldPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("share"); // where the disk is full, as a share of the complete file
    for (const char* name : {"o.png", "o.svg", "o.pdf"}) {
        QTest::addRow("%s, first block", name) << name << QStringList() << 0.0;
        QTest::addRow("%s, a middle block", name) << name << QStringList() << 0.5;
        QTest::addRow("%s, last block", name) << name << QStringList() << 1.0;
    }
    QTest::newRow("o.png at 4x, a middle block") << "o.png" << QStringList{"--scale", "4"} << 0.5;
}

// A disk that fills while the picture is written: exit 4 with the system's reason, the older
// picture as it was, no temporary file, and the CSV on stdout still whole.
void TestTraceImage::fullDiskLeavesTheOldPicture()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(double, share);
    const QString file = path(name);
    const QStringList arguments =
        QStringList{"--omfrac", "0.9", "--orbits", "3", "--show-orbits", "--image", file} + options;
    const TraceResult complete = traceWithoutDisplay(arguments);
    QCOMPARE(complete.exitCode, 0);
    const qint64 size = QFileInfo(file).size();
    QVERIFY2(size > 2 * 4096, qPrintable(QString::number(size)));

    const QByteArray good("an earlier picture\n");
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(good);
    }
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    FileSizeLimit::applyTo(process, rlim_t(share < 1 ? double(size) * share : double(size - 1)));
    process.start(QStringLiteral(QUILLON_TRACE_PATH), arguments);
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(result.err.contains("File too large"), result.err.constData());
    QCOMPARE(contents(file), good);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{name});
    QCOMPARE(result.out, complete.out);
}

// A platform that needs a display the machine does not have cannot stop the picture: the tool
// draws offscreen whatever the environment names.
void TestTraceImage::platformWithoutDisplay()
{
    QProcessEnvironment environment = environmentWithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLON_TRACE_PATH), {"--steps", "10", "--image", path("o.png")});
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QImage(path("o.png")).size(), QSize(670, 670));
    QCOMPARE(result.out.count('\n'), 12); // the header, the start and ten steps
}

QTEST_MAIN(TestTraceImage)

void TestTraceImage::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QString>("option"); // in bash's $'...' quoting
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Latin-1 PNG") << "--image $'caf\\xe9.png'" << QByteArray("caf\xe9.png");
    QTest::newRow("Latin-1 SVG, written onto the option")
        << "--image=$'caf\\xe9.svg'" << QByteArray("caf\xe9.svg");
    QTest::newRow("a lone continuation byte") << "--image $'a\\x80b.pdf'"
                                              << QByteArray("a\x80"
                                                            "b.pdf");
}

// A file name that is not UTF-8 is the name the picture gets, byte for byte, and nothing else is
// left beside it. QProcess would pass the name as text, so bash gives the tool its bytes.
void TestTraceImage::namesThatAreNotUtf8()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, bytes);
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    process.setWorkingDirectory(m_folder->path());
    process.start(QStringLiteral("bash"),
                  {QStringLiteral("-c"), QStringLiteral("exec %1 --steps 10 --summary %2 >/dev/null")
                                             .arg(QStringLiteral(QUILLON_TRACE_PATH), option)});
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 0);
    const QByteArray file = QFile::encodeName(m_folder->path()) + '/' + bytes;
    struct stat status {};
    QVERIFY2(::stat(file.constData(), &status) == 0 && status.st_size > 0, result.err.constData());
    // Qt's listing would show the name as text, which names no file: the folder's own bytes.
    QByteArrayList entries;
    if (DIR* folder = ::opendir(QFile::encodeName(m_folder->path()).constData())) {
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_name[0] != '.')
                entries << entry->d_name;
        ::closedir(folder);
    }
    ::unlink(file.constData());
    QCOMPARE(entries, QByteArrayList{bytes});
}

#include "tst_traceimage.moc"
