/*
 * Prints one page, either through the printer itself or, for a PDF with a file name, through a
 * QPdfWriter on a WholeFile. The constructor picks that device and starts the painter on it,
 * callers draw, and the destructor runs finish() and reports a failure. A null m_pdf beside a set
 * m_file is how finish() knows that opening failed.
 */
#include "gui/PrinterGraphics.h"

#include "gui/QtTypes.h"

#include "graphics/Services.h"
#include "gui/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace {
bool printsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}
} // namespace

PrinterGraphics::PrinterGraphics(std::unique_ptr<QPrinter> printer, Integer width, Integer height)
    : m_printer(std::move(printer))
{
    QPaintDevice* page = m_printer.get();
    if (printsToFile(*m_printer)) {
        m_file = std::make_unique<WholeFile>(m_printer->outputFileName());
        if (!m_file->open().ok())
            return; // nothing is drawn; the destructor tells why
        m_pdf = std::make_unique<QPdfWriter>(m_file.get());
        m_pdf->setCreator(QStringLiteral("Quillon"));
        m_pdf->setTitle(m_printer->docName());
        // Resolution and layout are copied before the page is measured below, since its width and
        // height depend on them.
        m_pdf->setResolution(m_printer->resolution());
        m_pdf->setPageLayout(m_printer->pageLayout());
        page = m_pdf.get();
    }
    // One unit of the area, in device pixels of the printable page; at least one unit on a side.
    const double w = static_cast<double>(std::max<Integer>(width, 1));
    const double h = static_cast<double>(std::max<Integer>(height, 1));
    const double scale = std::min(page->width() / w, page->height() / h);
    // On a 6000 x 9000 page a 600 x 400 area gets scale min(10, 22.5) = 10 and starts at (0,
    // 2500), half the height left over.
    beginScaled(page, scale, (page->width() - scale * w) / 2, (page->height() - scale * h) / 2);
}

PrinterGraphics::~PrinterGraphics()
{
    // finish() fails only when m_file exists, so the message can use it.
    if (const Result<void, QString> finished = finish(); !finished.ok())
        services().MsgBox(
            toUtf8(QCoreApplication::translate("PrinterGraphics", "The plot could not be printed to %1: %2.")
                       .arg(QDir::toNativeSeparators(m_file->fileName()), finished.message())));
}

Result<void, QString> PrinterGraphics::finish()
{
    // Ends the job while the printer (or the file's writer) still exists.
    painter().end();
    if (!m_file)
        return {};
    if (!m_pdf)
        return Failure{m_file->reason()}; // the file could not be made
    // The writer points at the file, so it goes before the file is put in place.
    m_pdf.reset();
    return m_file->commitWhole();
}

std::unique_ptr<PrinterGraphics> PrinterGraphics::toPdf(const QString& path, Integer width, Integer height)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return std::make_unique<PrinterGraphics>(std::move(printer), width, height);
}

void PrinterGraphics::applySetup(QPrinter& printer, const QString& setup)
{
    if (setup.isEmpty())
        return;
    if (setup.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        // With format and name both set the constructor takes its file branch, so this must run
        // before the printer is handed to it.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup);
    } else {
        printer.setPrinterName(setup);
    }
}

bool PrinterGraphics::isActive() { return painter().isActive(); }
