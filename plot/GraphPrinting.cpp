// Printing and other copies: the whole plot is drawn once more, through another context instead
// of the picture's, by the normal redraw cycle.
#include "plot/Graph.h"

#include "gui/Services.h"

void Graph::PrintGraph(const QString& setup)
{
    std::unique_ptr<Graphics> printer = services().ShowPrinterDialog(setup, FWidth, FHeight);
    if (!printer)
        return; // cancelled
    DrawWhole(*printer);
    printer.reset(); // releasing the printer's context sends the page
}

void Graph::DrawWhole(Graphics& target)
{
    // A box opened here would run its event loop while GT is the target: a timer's dot would go
    // to the copy instead of the screen. Its message waits until the copy is done.
    const MessageHold hold;
    Graphics* screen = GT;
    GT = &target;
    SetFontInfo(QStringLiteral("Helvetica"), 10, false, false);
    SetColor(CBlack);
    Printing = true;
    ReDrawAll();
    Printing = false;
    GT = screen;
}
