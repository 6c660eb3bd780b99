// Picture files on a full disk: a write that fails at its first, a middle or its last block
// leaves the older file as it was, no temporary file behind, and the system's reason in the
// message. The disk is made full for real, by a file-size limit on this process.
#include "FileSizeLimit.h"
#include "RecordingServices.h"
#include "ResultCheck.h"
#include "graphics/Graphics.h"
#include "gui/PlotExport.h"
#include "gui/PrinterGraphics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

constexpr Integer side = 400;

// Enough dots, lines and text that every format spans many blocks of the disk.
void drawBusyPlot(Graphics& g)
{
    g.DrawRect(10, 10, side - 20, side - 20);
    for (int i = 0; i < 3000; ++i) {
        const double angle = i * 0.037;
        const double radius = 20 + i * 0.055;
        g.FillOval(Integer(200 + radius * std::cos(angle)) - 2, Integer(200 + radius * std::sin(angle)) - 2,
                   5, 5);
    }
    g.TextFont = "Helvetica";
    g.TextSize = 12;
    for (int row = 0; row < 20; ++row)
        g.DrawString("Row " + std::to_string(row) + " of the plot's text", 20, 30 + row * 15);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
const QByteArray goodFile = QByteArray("an earlier, good picture\n").repeated(200);

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    void failedPictureLeavesTheOldFile_data();
    void failedPictureLeavesTheOldFile();
    void pictureWithinTheLimitIsWritten();
    void failedPrintToFileLeavesTheOldFileAndSaysWhy_data();
    void failedPrintToFileLeavesTheOldFileAndSaysWhy();

private:
    QTemporaryDir m_folder;
};

// Where the limit falls, as a share of the complete file's size.
enum class Block { First, Middle, Last };

void TestFullDisk::failedPictureLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<int>("scale");
    QTest::addColumn<Block>("block");
    const struct {
        const char* name;
        ImageFormat format;
        int scale;
    } formats[] = {{"plot.png", ImageFormat::Png, 1},
                   {"plot2x.png", ImageFormat::Png, 2},
                   {"plot.svg", ImageFormat::Svg, 1},
                   {"plot.pdf", ImageFormat::Pdf, 1}};
    const struct {
        const char* name;
        Block block;
    } blocks[] = {
        {"first block", Block::First}, {"a middle block", Block::Middle}, {"last block", Block::Last}};
    for (const auto& f : formats)
        for (const auto& b : blocks)
            QTest::addRow("%s, %s", f.name, b.name) << f.name << f.format << f.scale << b.block;
}

void TestFullDisk::failedPictureLeavesTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(ImageFormat, format);
    QFETCH(int, scale);
    QFETCH(Block, block);
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());

    // The complete file's size tells where its first, middle and last blocks lie.
    const QString whole = folder.filePath(QStringLiteral("whole-") + name);
    VERIFY_OK(PlotExport::write({whole, format, scale}, side, side, 1, drawBusyPlot));
    const qint64 size = QFileInfo(whole).size();
    QVERIFY2(size > 3 * 4096, qPrintable(QString::number(size)));
    QFile::remove(whole);

    const QString path = folder.filePath(name);
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(goodFile);
    }
    const rlim_t limit = block == Block::First ? 0 : block == Block::Middle ? size / 2 : size - 1;
    Result<void, QString> written;
    {
        const FileSizeLimit full(limit);
        written = PlotExport::write({path, format, scale}, side, side, 1, drawBusyPlot);
    }
    QVERIFY(!written.ok());
    QCOMPARE(written.message(), tooLarge);
    QCOMPARE(contents(path), goodFile);
    QCOMPARE(folder.entryList(QDir::Files), QStringList{name});
    QFile::remove(path);
}

// The check itself must not refuse a good write: a limit just at the file's size lets it through.
void TestFullDisk::pictureWithinTheLimitIsWritten()
{
    const QString path = QDir(m_folder.path()).filePath(QStringLiteral("fits.svg"));
    VERIFY_OK(PlotExport::write({path, ImageFormat::Svg, 1}, side, side, 1, drawBusyPlot));
    const QByteArray expected = contents(path);
    QFile::remove(path);
    {
        const FileSizeLimit exact(rlim_t(expected.size()));
        VERIFY_OK(PlotExport::write({path, ImageFormat::Svg, 1}, side, side, 1, drawBusyPlot));
    }
    QCOMPARE(contents(path).size(), expected.size());
    QFile::remove(path);
}

void TestFullDisk::failedPrintToFileLeavesTheOldFileAndSaysWhy_data()
{
    QTest::addColumn<Block>("block");
    QTest::newRow("first block") << Block::First;
    QTest::newRow("a middle block") << Block::Middle;
    QTest::newRow("last block") << Block::Last;
}

void TestFullDisk::failedPrintToFileLeavesTheOldFileAndSaysWhy()
{
    QFETCH(Block, block);
    const ScopedRecordingServices services;
    const QDir folder(m_folder.path());
    const QString whole = folder.filePath(QStringLiteral("whole-print.pdf"));
    {
        const auto printer = PrinterGraphics::toPdf(whole, side, side);
        drawBusyPlot(*printer);
    }
    const qint64 size = QFileInfo(whole).size();
    QVERIFY2(size > 3 * 4096, qPrintable(QString::number(size)));
    QVERIFY(services->messages.isEmpty());
    QFile::remove(whole);

    const QString path = folder.filePath(QStringLiteral("print.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(goodFile);
    }
    {
        const FileSizeLimit full(block == Block::First ? 0 : block == Block::Middle ? size / 2 : size - 1);
        const auto printer = PrinterGraphics::toPdf(path, side, side);
        drawBusyPlot(*printer);
    } // the page is finished here
    QCOMPARE(contents(path), goodFile);
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("print.pdf")});
    QCOMPARE(services->messages, QStringList{QStringLiteral("The plot could not be printed to %1: %2.")
                                                 .arg(QDir::toNativeSeparators(path), tooLarge)});
    QFile::remove(path);
}

QTEST_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
