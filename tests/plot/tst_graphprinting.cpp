// Printing a Graph: the plot is drawn again through the printer's context, to a real PDF file or
// to a recording, and the graph is as before afterwards.
#include "GraphTestHost.h"
#include "RecordingGraphics.h"
#include "RecordingServices.h"
#include "gui/GraphWidget.h"
#include "gui/PixelPainting.h"

#include "graphics/Picture.h"
#include "gui/PrinterGraphics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A trajectory-like ring of points.
void drawRing(Graph& g)
{
    for (int i = 0; i < 200; ++i)
        g.DrawPoint(12 * std::cos(i * 0.0314), 12 * std::sin(i * 0.0314));
}
} // namespace

class TestGraphPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsThePlotToAPdfFile();
    void printsThroughThePrinterContextInBlackHelvetica();
    void setupIsHandedToTheDialog_data();
    void setupIsHandedToTheDialog();
    void cancelledDialogChangesNothing();
    void messageDuringACopyWaitsUntilItIsDone();

private:
    std::unique_ptr<ScopedRecordingServices> services;
    std::unique_ptr<GraphTestHost> host;
    std::unique_ptr<GraphWidget> graph;
};

void TestGraphPrinting::init()
{
    services = std::make_unique<ScopedRecordingServices>();
    host = std::make_unique<GraphTestHost>();
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.Title->SetText("Orbit");
        g.DefineGraph();
    };
    host->onDrawContent = drawRing;
    graph = openGraph(*host, 500, 420);
    QVERIFY(!graph->UErr);
    host->events.clear();
}

void TestGraphPrinting::cleanup()
{
    // Released before checking, so that a failed check leaves nothing installed behind.
    const QStringList messages = (*services)->messages;
    graph.reset();
    host.reset();
    services.reset();
    QCOMPARE(messages, QStringList{});
}

void TestGraphPrinting::printsThePlotToAPdfFile()
{
    // Kept with the test pictures, for a reader to look at.
    QTemporaryDir fallback;
    const QString path =
        QDir(qEnvironmentVariable("QUILLON_TEST_OUTPUT", fallback.path())).filePath("graph_printed.pdf");
    QFile::remove(path);
    (*services)->printerDialog = [&](const QString&, Integer width, Integer height) {
        return std::unique_ptr<Graphics>(PrinterGraphics::toPdf(path, width, height));
    };
    Graphics* screen = graph->GT;
    const QImage before = ImageOf(*graph->GPict).copy();

    graph->PrintGraph({});
    QCOMPARE(host->events, QStringList{"DrawContent(printing)"});
    QCOMPARE(graph->GT, screen);
    QVERIFY(!graph->Printing);
    QCOMPARE(ImageOf(*graph->GPict), before);

    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
    // Frame, ticks, labels with their embedded fonts and 200 dots: far more than an empty page.
    QVERIFY2(pdf.size() > 8000, qPrintable(QString::number(pdf.size())));
}

void TestGraphPrinting::printsThroughThePrinterContextInBlackHelvetica()
{
    std::vector<RecordingGraphics::Call> printed;
    (*services)->printerDialog = [&](const QString&, Integer, Integer) {
        auto printer = std::make_unique<ReleasedRecording>(printed);
        printer->TextFont = "Times";
        printer->ForeColor = RGB(0, 0, 255);
        return std::unique_ptr<Graphics>(std::move(printer));
    };
    graph->SetColor(RGB(255, 0, 0)); // the screen's colour stays the screen's

    graph->PrintGraph({});
    QVERIFY(!printed.empty());
    QCOMPARE(printed.front().op, QStringLiteral("FillRect"));
    QCOMPARE(printed.front().color, graph->CWhite);
    // The same layout as on screen, in the same units.
    const std::vector<Integer> frame{graph->GLeft(), graph->GTop(), graph->GWidth(), graph->GHeight()};
    QVERIFY(std::any_of(printed.begin(), printed.end(),
                        [&](const auto& c) { return c.op == "DrawRect" && c.args == frame; }));
    int dots = 0;
    for (const auto& c : printed)
        if (c.op == "FillOval") {
            ++dots;
            QCOMPARE(c.color, graph->CBlack);
            QCOMPARE(QString::fromStdString(c.textState.font), QStringLiteral("Helvetica"));
        }
    QCOMPARE(dots, 200);
    QCOMPARE(graph->GT->ForeColor, RGB(255, 0, 0));
}

void TestGraphPrinting::setupIsHandedToTheDialog_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("empty: the default setup") << QString();
    QTest::newRow("a printer's setup") << QStringLiteral("Office laser");
}

void TestGraphPrinting::setupIsHandedToTheDialog()
{
    QFETCH(QString, setup);
    QString asked = QStringLiteral("(not asked)");
    Integer askedWidth = 0, askedHeight = 0;
    (*services)->printerDialog = [&](const QString& s, Integer width, Integer height) {
        asked = s;
        askedWidth = width;
        askedHeight = height;
        return std::unique_ptr<Graphics>();
    };
    graph->PrintGraph(setup.toStdString());
    QCOMPARE(asked, setup);
    QCOMPARE(askedWidth, graph->FWidth);
    QCOMPARE(askedHeight, graph->FHeight);
}

void TestGraphPrinting::cancelledDialogChangesNothing()
{
    (*services)->printerDialog = [](const QString&, Integer, Integer) { return std::unique_ptr<Graphics>(); };
    Graphics* screen = graph->GT;
    const QImage before = ImageOf(*graph->GPict).copy();
    const Integer left = graph->GLeft();

    graph->PrintGraph({});
    QCOMPARE(graph->GT, screen);
    QVERIFY(!graph->Printing);
    QCOMPARE(ImageOf(*graph->GPict), before);
    QCOMPARE(graph->GLeft(), left);
    QVERIFY(host->events.isEmpty());
}

// A box's event loop can deliver a timer's dot; while the plot is drawn into a copy that dot would
// go into the copy, and the screen would miss it. So the box opens once the copy is done.
void TestGraphPrinting::messageDuringACopyWaitsUntilItIsDone()
{
    // Too low for a frame: the screen's layout has said so, and the copy's says it again.
    graph->resize(500, 60);
    graph->HandleResize();
    QCOMPARE((*services)->messages.size(), 1);
    (*services)->messages.clear();
    (*services)->box = RecordingServices::Box::Modal;
    Graphics* const screen = graph->GT;
    Graphics* drawingDuringBox = nullptr;
    (*services)->whileOpen = [&] { drawingDuringBox = graph->GT; };
    RecordingGraphics copy;

    graph->DrawWhole(copy);
    QCOMPARE(graph->GT, screen);
    QVERIFY(!graph->Printing);
    QCOMPARE((*services)->messages, QStringList{});
    QTRY_COMPARE((*services)->messages,
                 QStringList{QStringLiteral("Graph.DefineGRect: Graph is not tall enough.")});
    QTRY_VERIFY(drawingDuringBox != nullptr);
    QCOMPARE(drawingDuringBox, screen);
    (*services)->messages.clear(); // told, as expected
}

QTEST_MAIN(TestGraphPrinting)
#include "tst_graphprinting.moc"
