// Printing: the whole plot is drawn once more, through the printer's context instead of the
// picture's, by the normal redraw cycle.
#include "plot/Graph.h"

#include "gui/Services.h"

void Graph::PrintGraph(const QString& setup)
{
    std::unique_ptr<Graphics> printer = services().ShowPrinterDialog(setup, FWidth, FHeight);
    if (!printer)
        return; // cancelled
    Graphics* screen = GT;
    GT = printer.get();
    SetFontInfo(QStringLiteral("Helvetica"), 10, false, false);
    SetColor(CBlack);
    Printing = true;
    ReDrawAll();
    Printing = false;
    GT = screen;
    printer.reset(); // releasing the printer's context sends the page
}
