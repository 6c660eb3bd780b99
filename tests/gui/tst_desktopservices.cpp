// The real desktop services and the printer context, driven headless: dialogs are answered by a
// timer that finds the modal dialog the service opened.
#include "graphics/Graphics.h"
#include "gui/DesktopServices.h"
#include "gui/PrinterGraphics.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
// Runs answer on the next modal dialog to appear, from inside that dialog's own event loop.
void answerNextDialog(std::function<void(QWidget*)> answer)
{
    // The caller is about to block inside the dialog, so a timer has to find it. The application
    // owns the timer, which is therefore freed even if no dialog ever appears.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // The timer stops before the answer runs, so an answer that lets events through is not
            // started a second time. Deletion is deferred, because this code is running from the
            // timer's own signal and the answer is stored in that connection.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

QString outputPath(const QString& name)
{
    // Without the variable the files go to the temporary folder, so the tests run without any
    // setup.
    const QString folder = qEnvironmentVariable("QUILLON_TEST_OUTPUT", QDir::tempPath());
    return folder + QLatin1Char('/') + name;
}

bool isPdf(const QString& path)
{
    QFile file(path);
    // This looks only at the signature in the first five bytes, and a missing file fails at open.
    // Call it after the printing context is destroyed, when the file is finished.
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && file.read(5) == "%PDF-";
}

// Draws through the Graphics base, so that the PDF context and the one from the print dialog get
// the same content. The coordinates fit the 928 by 768 page that both callers ask for.
void drawSample(Graphics& g)
{
    g.DrawRect(0, 0, 927, 767);
    g.FillOval(100, 100, 5, 5);
    g.DrawLine(0, 0, 927, 767);
    g.FillPolygon({200, 200, 210, 215, 220, 200});
    g.TextFont = "Helvetica";
    g.TextSize = 12;
    g.DrawString("Quillon", 400, 50);
    g.TextFont = "Symbol";
    g.DrawString("abw", 400, 70);
}
} // namespace

class TestDesktopServices : public QObject {
    Q_OBJECT

private slots:
    void ticksAdvanceSixtyPerSecondAndNeverGoBack();
    void quitEndsTheEventLoopEvenWhenAskedBeforeItRuns();
    void msgBoxShowsTheTextModally();
    void printerContextWritesAPdf();
    void setupTextChoosesThePdfFile_data();
    void setupTextChoosesThePdfFile();
    void cancelledPrintDialogGivesNoContext();
    void acceptedPrintDialogGivesAPrintingContext();
};

void TestDesktopServices::ticksAdvanceSixtyPerSecondAndNeverGoBack()
{
    DesktopServices services;
    const Integer start = services.Ticks();
    Integer previous = start;
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 200) {
        const Integer now = services.Ticks();
        // Each reading is compared with the one before it, so a single step back fails even if the
        // total is right.
        QVERIFY(now >= previous);
        previous = now;
    }
    // 200 ms are 12 ticks; the counter may have been just short of its next tick at the start.
    QVERIFY2(previous - start >= 11, qPrintable(QString::number(previous - start)));
}

void TestDesktopServices::quitEndsTheEventLoopEvenWhenAskedBeforeItRuns()
{
    // As at start-up: the quit is asked for, then the application's event loop starts.
    DesktopServices services;
    // Qt ignores an exit asked for before the event loop runs, so Quit has to make its request
    // last until exec starts.
    services.Quit();
    QTimer neverQuit; // stopped with the test, so it cannot end a later test's loop
    neverQuit.setSingleShot(true);
    connect(&neverQuit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    neverQuit.start(5000);
    // The exit code tells the two endings apart: 1 comes from Quit, -1 from the timer that ends a
    // hanging loop after five seconds.
    QCOMPARE(QCoreApplication::exec(), 1);
}

void TestDesktopServices::msgBoxShowsTheTextModally()
{
    DesktopServices services;
    QString shown;
    // The answer is set up before MsgBox is called, because MsgBox returns only once the dialog is
    // closed.
    answerNextDialog([&shown](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            shown = box->text();
        // Any dialog is closed, even one of another kind. The test then fails on the empty text
        // and does not hang.
        dialog->close();
    });
    services.MsgBox("Graph.Open: Axis Initialization Error");
    QCOMPARE(shown, QStringLiteral("Graph.Open: Axis Initialization Error"));
}

void TestDesktopServices::printerContextWritesAPdf()
{
    const QString path = outputPath(QStringLiteral("printergraphics.pdf"));
    // A file left by an earlier run would let the check at the end pass without any printing.
    QFile::remove(path);
    {
        const std::unique_ptr<PrinterGraphics> printer = PrinterGraphics::toPdf(path, 928, 768);
        QVERIFY(printer->isActive());
        drawSample(*printer);
        QCOMPARE(printer->StringWidth("pw") > 0, true);
    } // the page is finished here
    QVERIFY(isPdf(path));
}

void TestDesktopServices::setupTextChoosesThePdfFile_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("toPdf");
    QTest::newRow("empty keeps the default") << "" << false;
    QTest::newRow("a .pdf path") << "/tmp/plot.pdf" << true;
    // The extension is matched without regard to case, while the path itself is kept as written.
    QTest::newRow("upper-case extension") << "/tmp/PLOT.PDF" << true;
}

void TestDesktopServices::setupTextChoosesThePdfFile()
{
    QFETCH(QString, setup);
    QFETCH(bool, toPdf);
    QPrinter printer;
    // The default is read before the setup is applied, as it depends on the system and cannot be
    // written down as a fixed value.
    const QString defaultFile = printer.outputFileName();
    PrinterGraphics::applySetup(printer, setup);
    QCOMPARE(printer.outputFileName(), toPdf ? setup : defaultFile);
    if (toPdf)
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
}

void TestDesktopServices::cancelledPrintDialogGivesNoContext()
{
    DesktopServices services;
    bool sawPrintDialog = false;
    answerNextDialog([&sawPrintDialog](QWidget* dialog) {
        sawPrintDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
        dialog->close();
    });
    // A cancelled dialog has to give a null context, which callers must test for before drawing.
    QVERIFY(!services.ShowPrinterDialog({}, 928, 768));
    // Without this check the test would also pass if no dialog had been shown and the null came
    // from elsewhere.
    QVERIFY(sawPrintDialog);
}

void TestDesktopServices::acceptedPrintDialogGivesAPrintingContext()
{
    const QString path = outputPath(QStringLiteral("printdialog.pdf"));
    QFile::remove(path);
    DesktopServices services;
    // The cast takes for granted that the modal widget is a QDialog, as the print dialog is.
    answerNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    {
        // The setup text is a path ending in .pdf, so accepting the dialog unchanged writes to
        // that file and no real printer is needed.
        std::unique_ptr<Graphics> printer = services.ShowPrinterDialog(path.toStdString(), 928, 768);
        QVERIFY(printer);
        drawSample(*printer);
    }
    QVERIFY(isPdf(path));
}

// QTEST_MAIN creates the application object before the tests; the dialogs, the event loop and the
// qApp that owns the timers need it.
QTEST_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
