#include "gui/PrinterGraphics.h"

#include <QPrinter>
#include <algorithm>

PrinterGraphics::PrinterGraphics(std::unique_ptr<QPrinter> printer, Integer width, Integer height)
    : m_printer(std::move(printer))
{
    // One unit of the area, in device pixels of the printable page; at least one unit on a side.
    const double w = static_cast<double>(std::max<Integer>(width, 1));
    const double h = static_cast<double>(std::max<Integer>(height, 1));
    const double scale = std::min(m_printer->width() / w, m_printer->height() / h);
    beginScaled(m_printer.get(), scale, (m_printer->width() - scale * w) / 2,
                (m_printer->height() - scale * h) / 2);
}

PrinterGraphics::~PrinterGraphics()
{
    // Ends the job while the printer still exists.
    painter().end();
}

std::unique_ptr<PrinterGraphics> PrinterGraphics::toPdf(const QString& path, Integer width,
                                                        Integer height)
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
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(setup);
    } else {
        printer.setPrinterName(setup);
    }
}

bool PrinterGraphics::isActive() { return painter().isActive(); }
