#pragma once

#include "gui/PainterGraphics.h"
#include "io/Result.h"

#include <memory>

class QPdfWriter;
class QPrinter;
class WholeFile;

// The drawing context of a printed page, vector output. Its units are chosen so that an area of
// width x height units fills as much of the printable page as it can with its aspect ratio kept,
// centred on the page; a line is one unit wide, as a picture's line is one pixel.
// The page is finished and the job sent when the context is destroyed.
//
// A printer set to print into a PDF file writes the page, laid out as the printer's, through a
// WholeFile: the file takes its place only when complete, and a failure (a full disk) leaves an
// older file as it was and is told in a message box, never passed over.
class PrinterGraphics : public PainterGraphics {
public:
    PrinterGraphics(std::unique_ptr<QPrinter> printer, Integer width, Integer height);
    ~PrinterGraphics() override;

    // A context that prints straight into the PDF file at path, without a dialog.
    static std::unique_ptr<PrinterGraphics> toPdf(const QString& path, Integer width, Integer height);

    // Sets a printer up from a setup text: the name of the printer to print on, or, when the text
    // ends in ".pdf", the path of a PDF file to print into. An empty text keeps the default.
    static void applySetup(QPrinter& printer, const QString& setup);

    // False when the printer or the file could not be opened; the context then draws nothing.
    bool isActive();

private:
    // Ends the job; for a PDF file, puts it in its place, or fails with why it could not be
    // written.
    Result<void, QString> finish();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<WholeFile> m_file; // only when printing into a PDF file
    std::unique_ptr<QPdfWriter> m_pdf; // writes m_file
};
