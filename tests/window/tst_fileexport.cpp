// File > Save Plot Image, Export Trajectory and Print, and Edit > Copy: what they write, that a
// failed write leaves nothing behind, and that a continuous run ticking while the modal dialog
// or box is open neither corrupts the files nor crashes.
#include "FileSizeLimit.h"
#include "WindowTest.h"
#include "gui/PixelPainting.h"

#include "gui/PlotExport.h"
#include "gui/PrinterGraphics.h"
#include "gui/QtTypes.h"
#include "io/TrajectoryCsv.h"
#include "plot/Axis.h"
#include "session/KeptOrbits.h"
#include "window/FileCommands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <unistd.h>

Q_DECLARE_METATYPE(OrbitStart)

namespace {

// A fresh window with the File commands in a menu of their own, before a stand-in for Quit, and
// a Copy item, as the menu bar holds them.
class FileMenuFixture : public WindowFixture {
public:
    FileMenuFixture()
    {
        quit = file.addAction(QStringLiteral("Quit"));
        new FileCommands(w(), file, quit, copy);
    }

    void trigger(const QString& name) const { file.findChild<QAction*>(name)->trigger(); }
    // The save dialog answers with this path and filter.
    void answer(const QString& path, const QString& filter = {}) const
    {
        services->saveDialog = [path, filter](const QString&, const QString&, const QStringList&,
                                              const QString&) {
            return std::optional<SaveChoice>(SaveChoice{path.toStdString(), filter.toStdString()});
        };
    }
    // Starts a run from a clean trajectory, as Reset leaves it.
    void startRun(const OrbitStart& start) const
    {
        w().applyStart(start);
        w().PBReset()->click();
    }

    QMenu file;
    QAction* quit = nullptr;
    QAction copy{QStringLiteral("Copy")};
};

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

// What quillon-trace writes for the start and number of steps, with more of its options.
QByteArray traceOutput(const OrbitStart& start, qint64 steps, const QStringList& more = {})
{
    QStringList arguments{
        "--r0",   QString::number(start.r0, 'g', 17), "--omfrac", QString::number(start.omFrac, 'g', 17),
        "--tdiv", QString::number(start.tdiv),        "--steps",  QString::number(steps)};
    if (start.newton)
        arguments << "--newton";
    else
        arguments << "--spin" << QString::number(start.spin, 'g', 17);
    arguments << more;
    QProcess trace;
    trace.start(QStringLiteral(QUILLON_TRACE_PATH), arguments);
    if (!trace.waitForFinished(120'000) || trace.exitCode() != 0)
        return "(quillon-trace failed: " + trace.readAllStandardError() + ")";
    return trace.readAllStandardOutput();
}

QByteArray withoutHeader(const QByteArray& csv) { return csv.mid(qsizetype(TrajectoryCsv::Header.size())); }

// Steps made in the latest run, as its stored span says.
qint64 stepsOf(const MainWndo& window)
{
    const auto& span = window.record().spans().back();
    return span.firstStep + span.count - 1;
}

// Everything inside the SVG's <text> elements, joined by spaces; empty if the XML is broken.
QString svgText(const QByteArray& svg, QString* error)
{
    QXmlStreamReader xml(svg);
    QStringList texts;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            ++depth;
        else if (xml.isEndElement() && xml.name() == QLatin1String("text"))
            --depth;
        else if (xml.isCharacters() && depth > 0)
            texts << xml.text().toString();
    }
    *error = xml.hasError() ? xml.errorString() : QString();
    return texts.join(QLatin1Char(' '));
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

const OrbitStart ellipse{15, 0.9, 0, false, 1000};

} // namespace

class TestFileExport : public WindowTest<FileMenuFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_fileexport"));
        QSettings().clear();
    }

    void pngAtEachScale_data();
    void pngAtEachScale();
    void largerPlotTextKeepsItsSize();
    void svgHoldsTheAxisTitlesAsText();
    void pdfIsOnePageWithTheAxisTitlesAsText();
    void typeFollowsSuffixOrFilter_data();
    void typeFollowsSuffixOrFilter();
    void screenStaysAsItWas_data();
    void screenStaysAsItWas();
    void cancelledDialogWritesNothing();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void fullDiskKeepsTheOldFiles_data();
    void fullDiskKeepsTheOldFiles();
    void csvEqualsTheTraceTool_data();
    void csvEqualsTheTraceTool();
    void nudgedRunEqualsTheTraceTool_data();
    void nudgedRunEqualsTheTraceTool();
    void csvHoldsEachRunInTurn();
    void launchStartLeavesNoDefaultPoint();
    void keptOrbitsGoBeside();
    void asksOnceAboutEveryFileInTheWay_data();
    void asksOnceAboutEveryFileInTheWay();
    void printShowsTheCaption();
    void copyPutsThePlotOnTheClipboard();
    void runTickingWhileTheDialogIsOpen_data();
    void runTickingWhileTheDialogIsOpen();
    void runTickingWhileTheFailureIsShown();
    void runTickingWhileTheExportProgresses();
    void cancelledExportKeepsTheOldFiles();

private:
    void prepare() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void tidy() override
    {
        m_dir.reset();
        QSettings().clear();
    }
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString folder() const { return m_dir->path(); }

    std::unique_ptr<QTemporaryDir> m_dir; // a fresh one for each test
};

void TestFileExport::pngAtEachScale_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
    QTest::newRow("4x") << 4;
}

void TestFileExport::pngAtEachScale()
{
    QFETCH(int, scale);
    fixture().startRun(ellipse);
    w().PB500_Action();
    const QString filter = PlotExport::filters()[scale == 1 ? 0 : scale == 2 ? 1 : 2];
    fixture().answer(path("plot"), filter);
    fixture().trigger("SavePlotImage");
    QVERIFY(rec().messages.isEmpty());

    const QImage image(path("plot.png"));
    QCOMPARE(image.size(), QSize(int(graph().FWidth) * scale, int(graph().FHeight) * scale));
    // Drawn at that resolution: the frame's edge is scale pixels wide, as on the screen it is
    // one. A row where the screen shows the bare edge (no tick, no grid line beside it):
    const QImage screen = ImageOf(*graph().GPict);
    const int left = int(graph().GLeft());
    int row = int(graph().GTop()) + 1;
    auto dark = [](const QImage& im, int x, int y) { return qGray(im.pixel(x, y)) < 128; };
    while (row < graph().GBot()
           && !(dark(screen, left, row) && !dark(screen, left - 2, row) && !dark(screen, left - 1, row)
                && !dark(screen, left + 1, row) && !dark(screen, left + 2, row)))
        ++row;
    QVERIFY(row < graph().GBot());
    int width = 0;
    const int y = row * scale + scale / 2;
    for (int x = (left - 2) * scale; x < (left + 3) * scale; ++x)
        width += dark(image, x, y);
    QCOMPARE(width, scale);
    // The text is drawn anew, not enlarged: the picture is not the 1x one scaled up.
    if (scale > 1) {
        const QImage small = PlotExport::render(graph().FWidth, graph().FHeight, 1,
                                                [this](Graphics& g) { graph().DrawWhole(g); });
        QVERIFY(small.scaled(image.size()).convertToFormat(image.format()) != image);
    }
}

// View > Larger Plot Text makes the plot's pixels larger than the window's: a file shows the plot
// at the size the window shows it, and a PNG at 2x at twice that.
void TestFileExport::largerPlotTextKeepsItsSize()
{
    graph().setPlotScale(1.5);
    const int width = int(std::ceil(double(graph().FWidth) * 1.5));
    const int height = int(std::ceil(double(graph().FHeight) * 1.5));
    QVERIFY(qAbs(width - graph().width()) <= 2); // about the control's own size
    fixture().answer(path("large.png"), PlotExport::filters()[1]);
    fixture().trigger("SavePlotImage");
    QCOMPARE(QImage(path("large.png")).size(), QSize(2 * width, 2 * height));
    fixture().answer(path("large.pdf"));
    fixture().trigger("SavePlotImage");
    const QString info = run("pdfinfo", {path("large.pdf")});
    QVERIFY2(info.contains(QStringLiteral("Page size:       %1 x %2 pts").arg(width).arg(height)),
             qPrintable(info));
    QVERIFY(rec().messages.isEmpty());
}

void TestFileExport::svgHoldsTheAxisTitlesAsText()
{
    fixture().answer(path("plot.svg"));
    fixture().trigger("SavePlotImage");
    QVERIFY(rec().messages.isEmpty());
    QString error;
    const QString text = svgText(contentsOf(path("plot.svg")), &error);
    QCOMPARE(error, QString());
    QVERIFY2(text.contains("units of GM"), qPrintable(text)); // the x axis's title
    QVERIFY2(text.count("units") >= 2, qPrintable(text));     // and the y axis's, word by word
}

void TestFileExport::pdfIsOnePageWithTheAxisTitlesAsText()
{
    fixture().answer(path("plot.pdf"));
    fixture().trigger("SavePlotImage");
    QVERIFY(rec().messages.isEmpty());
    const QString info = run("pdfinfo", {path("plot.pdf")});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const QString text = run("pdftotext", {path("plot.pdf"), "-"});
    QVERIFY2(text.contains("units of GM"), qPrintable(text));
    QVERIFY2(text.count("units") >= 2, qPrintable(text));
}

void TestFileExport::typeFollowsSuffixOrFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("suffix over filter: pdf") << "a.pdf" << 0 << "a.pdf" << QByteArray("%PDF");
    QTest::newRow("suffix in capitals: svg") << "b.SVG" << 4 << "b.SVG" << QByteArray("<?xml");
    QTest::newRow("no suffix: the filter's") << "c" << 4 << "c.pdf" << QByteArray("%PDF");
    QTest::newRow("unknown suffix: the filter's added") << "d.v2" << 3 << "d.v2.svg" << QByteArray("<?xml");
    QTest::newRow("png") << "e.png" << 3 << "e.png" << QByteArray("\x89PNG");
}

void TestFileExport::typeFollowsSuffixOrFilter()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    fixture().answer(path(name), PlotExport::filters()[filter]);
    fixture().trigger("SavePlotImage");
    QVERIFY(contentsOf(path(written)).startsWith(magic));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{written});
}

void TestFileExport::screenStaysAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::newRow("png, 4x") << "plot.png" << 2;
    QTest::newRow("svg") << "plot.svg" << 3;
    QTest::newRow("pdf") << "plot.pdf" << 4;
}

// The export lays the plot out again with its own text measures: they must agree with the
// screen's, or the dots drawn after it would no longer fall where the picture's earlier ones are.
void TestFileExport::screenStaysAsItWas()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    fixture().startRun(ellipse);
    w().PB500_Action();
    auto mapping = [this] {
        QList<double> m{double(graph().GLeft()), double(graph().GTop()), double(graph().GWidth()),
                        double(graph().GHeight())};
        for (const Axis* axis : {graph().XB.get(), graph().YL.get()})
            m << axis->VMin << axis->VMax << axis->VToPix << double(axis->CofMin);
        return m;
    };
    const QList<double> before = mapping();
    const QImage screen = ImageOf(*graph().GPict).copy();
    fixture().answer(path(name), PlotExport::filters()[filter]);
    fixture().trigger("SavePlotImage");
    QVERIFY(QFile::exists(path(name)));
    QCOMPARE(mapping(), before);
    QCOMPARE(ImageOf(*graph().GPict), screen);
    QVERIFY(graph().GT == graph().GPict->graphics());
}

void TestFileExport::cancelledDialogWritesNothing()
{
    fixture().trigger("SavePlotImage");
    fixture().trigger("ExportTrajectory");
    QCOMPARE(rec().saveDialogs, 2);
    QVERIFY(rec().messages.isEmpty());
}

void TestFileExport::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");
    for (const char* name : {"plot.png", "plot.svg", "plot.pdf", "orbit.csv"}) {
        const char* command = QByteArray(name).endsWith(".csv") ? "ExportTrajectory" : "SavePlotImage";
        QTest::addRow("%s, folder missing", name) << command << name << "missing";
        QTest::addRow("%s, a file where the folder should be", name) << command << name << "file";
        QTest::addRow("%s, read-only folder", name) << command << name << "read-only";
    }
}

void TestFileExport::failedWriteLeavesNoFile()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, place);
    if (place == "read-only" && geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    QDir dir(folder());
    QString folder = path("missing");
    if (place == "file") {
        folder = path("file");
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (place == "read-only") {
        folder = path("read-only");
        QVERIFY(dir.mkdir("read-only"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    const QStringList before = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // With a kept orbit, the export has two files to write.
    fixture().startRun(ellipse);
    w().PB100_Action();
    w().keepForComparison();
    w().PB100_Action();

    fixture().answer(QDir(folder).filePath(name));
    fixture().trigger(command);
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY2(rec().messages[0].contains(name), qPrintable(rec().messages[0]));
    QCOMPARE(rec().messagesOverProgress, QStringList());
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (place == "read-only") {
        QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void TestFileExport::fullDiskKeepsTheOldFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("share"); // where the disk is full, as a share of the largest file
    const struct {
        const char* command;
        const char* name;
    } targets[] = {{"SavePlotImage", "plot.png"},
                   {"SavePlotImage", "plot.svg"},
                   {"SavePlotImage", "plot.pdf"},
                   {"ExportTrajectory", "orbit.csv"},
                   {"PrintPlot", "print.pdf"}};
    for (const auto& target : targets) {
        QTest::addRow("%s, first block", target.name) << target.command << target.name << 0.0;
        QTest::addRow("%s, a middle block", target.name) << target.command << target.name << 0.5;
        QTest::addRow("%s, last block", target.name) << target.command << target.name << 1.0;
    }
}

// A disk that fills during the write: every file the command writes (the trajectory's and the
// kept orbit's beside it) stays as it was, nothing is left beside them, and the one message names
// the file and the system's reason.
void TestFileExport::fullDiskKeepsTheOldFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(double, share);
    fixture().startRun(ellipse);
    w().PB500_Action();
    w().keepForComparison();
    w().PB500_Action();
    const QString file = path(name);
    fixture().answer(file);
    rec().printerDialog = [file](const QString&, Integer width, Integer height) {
        return std::unique_ptr<Graphics>(PrinterGraphics::toPdf(file, width, height));
    };

    fixture().trigger(command);
    QCOMPARE(rec().messages, QStringList());
    const QStringList written = QDir(folder()).entryList(QDir::Files);
    qint64 largest = 0;
    for (const QString& each : written)
        largest = std::max(largest, QFileInfo(QDir(folder()).filePath(each)).size());
    QVERIFY2(largest > 2 * 4096, qPrintable(QString::number(largest)));
    const QByteArray good("an earlier file\n");
    for (const QString& each : written) {
        QFile old(QDir(folder()).filePath(each));
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(good);
    }

    {
        const FileSizeLimit full(rlim_t(share < 1 ? double(largest) * share : double(largest - 1)));
        fixture().trigger(command);
    }
    QCOMPARE(QDir(folder()).entryList(QDir::Files), written);
    for (const QString& each : written)
        QCOMPARE(contentsOf(QDir(folder()).filePath(each)), good);
    QCOMPARE(rec().messages.size(), 1);
    QCOMPARE(rec().messagesOverProgress, QStringList());
    const QString& message = rec().messages[0];
    QVERIFY2(message.contains(QDir(folder()).path()) && message.endsWith(QStringLiteral(": File too large.")),
             qPrintable(message));
}

void TestFileExport::csvEqualsTheTraceTool_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::newRow("precessing ellipse, 500 steps") << ellipse << "500" << 1;
    QTest::newRow("Kerr, a = 0.9, one orbit") << OrbitStart{10, 0.9, 0.9, false, 1000} << "orbit" << 1;
    QTest::newRow("Newton, 3 x 100 steps") << OrbitStart{8, 0.7, 0, true, 200} << "100" << 3;
    // The run stops where the particle reaches the centre; the rows stop with it.
    QTest::newRow("plunge to the centre") << OrbitStart{15, 0, 0, true, 100} << "500" << 2;
    QTest::newRow("start only") << ellipse << "" << 0;
}

void TestFileExport::csvEqualsTheTraceTool()
{
    QFETCH(OrbitStart, start);
    QFETCH(QString, button);
    QFETCH(int, presses);
    fixture().startRun(start);
    for (int i = 0; i < presses; ++i)
        (button == "orbit" ? w().PBOrbit() : button == "100" ? w().PB100() : w().PB500())->click();
    fixture().answer(path("orbit.csv"));
    fixture().trigger("ExportTrajectory");
    QVERIFY(rec().messages.isEmpty());
    const QByteArray exported = contentsOf(path("orbit.csv"));
    QVERIFY(exported.count('\n') > presses);
    QCOMPARE(exported, traceOutput(start, stepsOf(w())));
}

void TestFileExport::nudgedRunEqualsTheTraceTool_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<QString>("actions"); // digits: steps by PB100 per "1"; "+"/"-": a nudge; "k": Keep
    QTest::addColumn<QStringList>("nudges");
    const OrbitStart unstable{5.9, 1, 0, false, 1000};
    QTest::newRow("unstable circle out") << unstable << "1+11" << QStringList{"--nudge", "100:0.01"};
    QTest::newRow("unstable circle in") << unstable << "1-1" << QStringList{"--nudge", "100:-0.01"};
    QTest::newRow("stable circle, at the start and twice later")
        << OrbitStart{15, 1, 0, false, 1000} << "+1+-1+"
        << QStringList{"--nudge", "0:0.01",    "--nudge", "100:0.01",
                       "--nudge", "100:-0.01", "--nudge", "200:0.01"};
    QTest::newRow("kept in between") << OrbitStart{10, 0.95, 0.5, false, 1000} << "1+k1-1"
                                     << QStringList{"--nudge", "100:0.01", "--nudge", "200:-0.01"};
    QTest::newRow("newton") << OrbitStart{15, 0.8, 0, true, 500} << "1-1"
                            << QStringList{"--nudge", "100:-0.01"};
}

// A nudged run exports as quillon-trace writes it with the same nudges, byte for byte: the record
// keeps each push with its step, and every span after it replays it.
void TestFileExport::nudgedRunEqualsTheTraceTool()
{
    QFETCH(OrbitStart, start);
    QFETCH(QString, actions);
    QFETCH(QStringList, nudges);
    fixture().startRun(start);
    QByteArray kept;
    for (const QChar action : actions) {
        if (action == QLatin1Char('1'))
            w().PB100()->click();
        else if (action == QLatin1Char('k'))
            w().keepForComparison();
        else
            QVERIFY(w().nudge(action == QLatin1Char('+') ? 1 : -1));
    }
    fixture().answer(path("nudged.csv"));
    fixture().trigger("ExportTrajectory");
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    const qint64 steps = stepsOf(w());
    const QByteArray whole = traceOutput(start, steps, nudges);
    QVERIFY2(whole.startsWith(TrajectoryCsv::Header.data()), whole.constData());
    if (actions.contains(QLatin1Char('k'))) {
        // The current trajectory begins where Keep left it; its rows are the trace's from there.
        const qint64 first = w().record().spans().front().firstStep;
        const qsizetype at = whole.indexOf("\n" + QByteArray::number(first) + ",") + 1;
        QCOMPARE(contentsOf(path("nudged.csv")), QByteArray(TrajectoryCsv::Header.data()) + whole.mid(at));
    } else {
        QCOMPARE(contentsOf(path("nudged.csv")), whole);
    }
    // And without the nudges the rows differ: the push is in the file.
    QVERIFY(traceOutput(start, steps) != whole);
}

// A start from the command line replaces the one the window opened with: the file holds the
// chosen run alone, as quillon-trace writes it, without the default start's point at r 15.
void TestFileExport::launchStartLeavesNoDefaultPoint()
{
    const OrbitStart start{6, 0.95, 0.5, false, 1000};
    w().launchAt(start);
    QCOMPARE(w().thePoints.size(), std::size_t(1));
    w().PB100()->click();
    fixture().answer(path("launched.csv"));
    fixture().trigger("ExportTrajectory");
    QVERIFY(rec().messages.isEmpty());
    QCOMPARE(contentsOf(path("launched.csv")), traceOutput(start, 100));
}

// Without a Reset between them, the trajectory holds both runs. The dialog offers the latest run
// alone, first and chosen unless the user picks the other, or every run, each with the rows it
// would write; every run keeps its own step numbers.
void TestFileExport::csvHoldsEachRunInTurn()
{
    const OrbitStart newton{12, 0.8, 0, true, 300};
    fixture().startRun(ellipse);
    w().PB100_Action();
    w().applyStart(newton);
    w().PB20_Action();
    QStringList offered;
    QString selected;
    const auto answerWith = [&](const QString& file, bool everyRun) {
        rec().saveDialog = [&, file, everyRun](const QString&, const QString&, const QStringList& filters,
                                               const QString& filter) {
            offered = filters;
            selected = filter;
            return std::optional<SaveChoice>(
                SaveChoice{file.toStdString(), (everyRun ? filters.back() : filter).toStdString()});
        };
    };
    answerWith(path("latest"), false);
    fixture().trigger("ExportTrajectory");
    QCOMPARE(offered, (QStringList{"CSV table, this run only: 21 rows (*.csv)",
                                   "CSV table, all 2 runs since Reset: 122 rows (*.csv)"}));
    QCOMPARE(selected, offered.front());
    QCOMPARE(contentsOf(path("latest.csv")), traceOutput(newton, 20));

    answerWith(path("both"), true);
    fixture().trigger("ExportTrajectory");
    QCOMPARE(contentsOf(path("both.csv")),
             traceOutput(ellipse, 100) + withoutHeader(traceOutput(newton, 20)));
    QVERIFY(rec().messages.isEmpty());
}

void TestFileExport::keptOrbitsGoBeside()
{
    const OrbitStart kerr{10, 0.9, 0.5, false, 500};
    fixture().startRun(ellipse);
    w().PB500_Action();
    w().keepForComparison();
    fixture().startRun(kerr);
    w().PB100_Action();
    w().keepForComparison();
    fixture().startRun(ellipse);
    w().PB20_Action();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(2));

    fixture().answer(path("class.csv"));
    fixture().trigger("ExportTrajectory");
    QVERIFY(rec().messages.isEmpty());
    QCOMPARE(contentsOf(path("class.csv")), traceOutput(ellipse, 20));
    QCOMPARE(contentsOf(path("class-kept1.csv")), traceOutput(ellipse, 500));
    QCOMPARE(contentsOf(path("class-kept2.csv")), traceOutput(kerr, 100));
    QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 3);
}

void TestFileExport::asksOnceAboutEveryFileInTheWay_data()
{
    QTest::addColumn<QStringList>("before"); // files there before the export
    QTest::addColumn<int>("kept");           // kept orbits
    QTest::addColumn<bool>("replace");       // the answer to the question
    QTest::addColumn<QStringList>("replaced");
    QTest::addColumn<QStringList>("stale");
    QTest::addColumn<QStringList>("after");
    const QStringList three{"class-kept1.csv", "class-kept2.csv", "class.csv"};
    QTest::newRow("nothing there: no question")
        << QStringList() << 2 << true << QStringList() << QStringList() << three;
    QTest::newRow("an earlier export with more kept orbits")
        << (three + QStringList{"class-kept3.csv", "class-kept12.csv"}) << 1 << true
        << QStringList{"class.csv", "class-kept1.csv"}
        << QStringList{"class-kept12.csv", "class-kept2.csv", "class-kept3.csv"}
        << QStringList{"class-kept1.csv", "class.csv"};
    QTest::newRow("the same, cancelled")
        << (three + QStringList{"class-kept3.csv"}) << 1 << false
        << QStringList{"class.csv", "class-kept1.csv"} << QStringList{"class-kept2.csv", "class-kept3.csv"}
        << QStringList{"class-kept1.csv", "class-kept2.csv", "class-kept3.csv", "class.csv"};
    QTest::newRow("only what an earlier export left")
        << QStringList{"class-kept1.csv"} << 0 << true << QStringList() << QStringList{"class-kept1.csv"}
        << QStringList{"class.csv"};
    const QStringList others{"class-kept0.csv", "class-keptX.csv", "class-kept1.txt", "other-kept1.csv"};
    QTest::newRow("names of no export: no question")
        << others << 0 << true << QStringList() << QStringList()
        << QStringList{"class-kept0.csv", "class-kept1.txt", "class-keptX.csv", "class.csv",
                       "other-kept1.csv"};
}

// Export Trajectory writes several files: the save dialog does not ask about the one chosen, the
// export asks once, naming every file it would replace and those an earlier export left that
// would look like part of it, and removes those with the new export. Cancelled, every file
// stays as it was.
void TestFileExport::asksOnceAboutEveryFileInTheWay()
{
    QFETCH(QStringList, before);
    QFETCH(int, kept);
    QFETCH(bool, replace);
    QFETCH(QStringList, replaced);
    QFETCH(QStringList, stale);
    QFETCH(QStringList, after);
    const QByteArray earlier("an earlier export\n");
    for (const QString& name : before) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    for (int orbit = 0; orbit < kept; ++orbit) {
        fixture().startRun(ellipse);
        w().PB20_Action();
        w().keepForComparison();
    }
    fixture().startRun(ellipse);
    w().PB5_Action();
    rec().replaceAnswer = replace;

    fixture().answer(path("class.csv"));
    fixture().trigger("ExportTrajectory");
    QCOMPARE(rec().saveDialogCheck, std::optional<ReplaceCheck>(ReplaceCheck::Caller));
    QVERIFY2(rec().messages.isEmpty(), qPrintable(rec().messages.join('\n')));
    QCOMPARE(rec().replaceQuestions.size(), replaced.isEmpty() && stale.isEmpty() ? 0 : 1);
    const QString question = rec().replaceQuestions.value(0);
    for (const QString& name : before)
        QCOMPARE(question.contains(QStringLiteral("    ") + name + QLatin1Char('\n'))
                     || question.endsWith(QStringLiteral("    ") + name),
                 replaced.contains(name) || stale.contains(name));
    QCOMPARE(QDir(folder()).entryList(QDir::Files, QDir::Name), after);
    // The export's own files are new where it ran; every other file is as it was.
    const bool exported = replace || rec().replaceQuestions.isEmpty();
    QStringList written{"class.csv"};
    for (int orbit = 1; orbit <= kept; ++orbit)
        written << QStringLiteral("class-kept%1.csv").arg(orbit);
    for (const QString& name : after)
        QVERIFY2((contentsOf(path(name)) == earlier) == !(exported && written.contains(name)),
                 qPrintable(name));
}

void TestFileExport::printShowsTheCaption()
{
    fixture().startRun(ellipse);
    w().PB500_Action();
    std::vector<RecordingGraphics::Call> printed;
    Integer askedWidth = 0, askedHeight = 0;
    rec().printerDialog = [&](const QString&, Integer width, Integer height) {
        askedWidth = width;
        askedHeight = height;
        return std::unique_ptr<Graphics>(std::make_unique<ReleasedRecording>(printed));
    };
    fixture().trigger("PrintPlot");
    const QString caption = toQt(describeRun(ellipse, w().sim().tau));
    QCOMPARE(caption, QStringLiteral("Schwarzschild, r 15, ω 0.90, a 0.00, 1000 steps/period, τ ")
                          + QString::number(w().sim().tau, 'f', 3));
    // The page's area holds the plot and a band under it for the caption, centred below it.
    QCOMPARE(askedWidth, graph().FWidth);
    QVERIFY(askedHeight > graph().FHeight);
    const auto line = std::find_if(printed.begin(), printed.end(), [&](const auto& call) {
        return call.op == "DrawString" && call.text == caption;
    });
    QVERIFY(line != printed.end());
    QVERIFY(line->args[1] > graph().FHeight && line->args[1] <= askedHeight);
    const auto width = Integer(std::lround(caption.size() * line->textState.size / 2)); // recorder's metrics
    QVERIFY(qAbs(2 * line->args[0] + width - graph().FWidth) <= 1);
    QCOMPARE(
        std::count_if(printed.begin(), printed.end(), [](const auto& call) { return call.op == "FillOval"; }),
        qsizetype(500)); // the trajectory's: the start point left it with the Reset
    QVERIFY(rec().messages.isEmpty());
}

void TestFileExport::copyPutsThePlotOnTheClipboard()
{
    fixture().startRun(ellipse);
    w().PB500_Action();
    QGuiApplication::clipboard()->clear();
    fixture().copy.trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat("image/png"));
    const QImage pasted = QImage::fromData(data->data("image/png"), "PNG");
    const qreal ratio = graph().devicePixelRatioF();
    QCOMPARE(pasted.size(), QSize(qRound(graph().FWidth * ratio), qRound(graph().FHeight * ratio)));
    // The same picture as a 1x export, which is the plot as drawn.
    QCOMPARE(pasted.convertToFormat(QImage::Format_RGB32),
             PlotExport::render(graph().FWidth, graph().FHeight, ratio,
                                [this](Graphics& g) { graph().DrawWhole(g); }));
}

void TestFileExport::runTickingWhileTheDialogIsOpen_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::newRow("export trajectory") << "ExportTrajectory"
                                       << "run.csv";
    QTest::newRow("save image") << "SavePlotImage"
                                << "run.png";
}

void TestFileExport::runTickingWhileTheDialogIsOpen()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    fixture().startRun(ellipse);
    w().runSpeed().setStepsPerTick(100);
    w().PBGo()->click();
    std::size_t pointsWhenOpened = 0;
    rec().saveDialogOpenMs = 400;
    const QString target = path(name);
    rec().saveDialog = [&](const QString&, const QString&, const QStringList&, const QString&) {
        return std::optional<SaveChoice>(SaveChoice{target.toStdString(), {}});
    };
    pointsWhenOpened = w().thePoints.size();
    fixture().trigger(command);
    // The export ran to its end before any further tick: these are the steps it wrote.
    const qint64 steps = stepsOf(w());
    w().PBGo()->click();
    QVERIFY2(steps > qint64(pointsWhenOpened), "the run went on while the dialog was open");
    QVERIFY(rec().messages.isEmpty());
    if (command == "ExportTrajectory") {
        QCOMPARE(contentsOf(target), traceOutput(ellipse, steps));
    } else {
        const QImage image(target);
        QCOMPARE(image.size(), QSize(int(graph().FWidth), int(graph().FHeight)));
        QVERIFY(graph().GT == graph().GPict->graphics());
    }
}

// The box telling of a failed write is modal too: the run's ticks while it is open draw on the
// screen's picture, and the box is not repeated.
void TestFileExport::runTickingWhileTheFailureIsShown()
{
    rec().box = RecordingServices::Box::Modal;
    rec().boxOpenMs = 300;
    fixture().startRun(ellipse);
    w().runSpeed().setStepsPerTick(10);
    w().PBGo()->click();
    const std::size_t before = w().thePoints.size();
    fixture().answer(path("missing/plot.pdf"));
    fixture().trigger("SavePlotImage");
    QVERIFY(w().thePoints.size() > before);
    w().PBGo()->click();
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY(graph().GT == graph().GPict->graphics());
    QVERIFY(!graph().Printing);
    QVERIFY(!QFile::exists(path("missing")));
}

// A long export shows its progress, and the dialog delivers events: the run's ticks step the
// window's own run between the export's blocks (one tick at each step of the progress, so that
// the run goes on however fast the export is). The file holds the steps there were when the
// dialog closed, exactly, and the run that went on is the very run, not one disturbed by the
// replay: its last point is where the trace tool puts that step.
void TestFileExport::runTickingWhileTheExportProgresses()
{
    const OrbitStart fine{15, 0.9, 0, false, 100'000}; // an orbit is about 68 000 rows
    fixture().startRun(fine);
    for (int orbit = 0; orbit < 4; ++orbit)
        w().PBOrbit_Action();
    w().runSpeed().setStepsPerTick(100);
    w().PBGo()->click();
    rec().atEachAdvance = [this] {
        if (w().TMCont()->isActive())
            w().TMCont_Action();
    };
    fixture().answer(path("orbit.csv"));
    const qint64 exported = stepsOf(w());
    fixture().trigger("ExportTrajectory");
    const qint64 reached = stepsOf(w());
    w().PBGo()->click();
    QVERIFY(rec().messages.isEmpty());
    QCOMPARE(rec().progressTotals, std::vector<std::int64_t>{exported + 1});
    QVERIFY(rec().progressAdvances.size() >= 3);
    QVERIFY2(reached > exported, "the run went on during the export");
    QVERIFY2(reached - exported >= 100 * qint64(rec().progressAdvances.size()), "a tick at every step");
    QCOMPARE(contentsOf(path("orbit.csv")), traceOutput(fine, exported));

    const QList<QByteArray> rows = traceOutput(fine, stepsOf(w())).trimmed().split('\n');
    const QList<QByteArray> last = rows.last().split(',');
    QCOMPARE(last.size(), 7);
    QCOMPARE(last[4].toDouble(), w().thePoints.back().x());
    QCOMPARE(last[5].toDouble(), w().thePoints.back().y());
}

// Cancel stops the export at once; the files written before stay as they were and nothing else
// is left in the folder, and there is nothing to tell.
void TestFileExport::cancelledExportKeepsTheOldFiles()
{
    const OrbitStart fine{15, 0.9, 0, false, 100'000};
    fixture().startRun(fine);
    w().PBOrbit_Action();
    w().PBOrbit_Action();
    w().keepForComparison();
    w().PBOrbit_Action();
    w().PBOrbit_Action();
    for (const QString name : {"orbit.csv", "orbit-kept1.csv"}) {
        QFile old(path(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\n");
    }
    qint64 currentRows = 0;
    for (const TrajectoryCsv::RunSpan& span : w().record().spans())
        currentRows += span.count;
    rec().cancelProgressAt = 3;
    fixture().answer(path("orbit.csv"));
    fixture().trigger("ExportTrajectory");
    QCOMPARE(rec().progressAdvances.size(), std::size_t(3));
    QVERIFY2(rec().progressAdvances.back() > currentRows, "cancelled in the kept orbit's file");
    QVERIFY(rec().messages.isEmpty());
    QCOMPARE(contentsOf(path("orbit.csv")), QByteArray("old\n"));
    QCOMPARE(contentsOf(path("orbit-kept1.csv")), QByteArray("old\n"));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), (QStringList{"orbit-kept1.csv", "orbit.csv"}));
}

QTEST_MAIN(TestFileExport)
#include "tst_fileexport.moc"
