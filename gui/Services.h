#pragma once

#include "gui/Types.h"

#include <QString>
#include <memory>

class Graphics;

// What the system takes from the desktop around it besides drawing. The application installs the
// real ones; a test installs recorders, so nothing blocks on a dialog and time and keys are the
// test's to set.
class Services {
public:
    virtual ~Services() = default;

    // Shows text in a modal message box and returns when the user dismisses it.
    virtual void MsgBox(const QString& text) = 0;
    virtual void Beep() = 0;
    // A counter that advances 60 times per second.
    virtual Integer Ticks() = 0;
    virtual bool ShiftKey() = 0;
    virtual bool AltKey() = 0;
    // Ends the application once control returns to the event loop. The system quits this way only
    // after a fatal error, so the desktop implementation ends with exit status 1.
    virtual void Quit() = 0;
    // Shows the print dialog for a printer set up from setup: the name of a printer, or the path
    // of a PDF file to print into when it ends in ".pdf"; empty for the default setup. Returns
    // the printer's drawing context, or null when the user cancelled. Its units are chosen so that
    // an area of width x height units fits the printable page with its aspect ratio kept; the page
    // is printed when the context is destroyed.
    virtual std::unique_ptr<Graphics> ShowPrinterDialog(const QString& setup, Integer width,
                                                        Integer height) = 0;
};

// The installed services. Before anything is installed these are the real desktop ones.
Services& services();

// Installs s and returns the services it replaces.
std::unique_ptr<Services> InstallServices(std::unique_ptr<Services> s);
