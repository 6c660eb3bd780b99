// Printing and export: the whole plot is drawn once more, through another context instead of the
// picture's, by the normal redraw cycle.
#include "plot/Graph.h"

#include "graphics/Services.h"
#include <cmath>

namespace {
// The caption line under a printed plot: its text size, and the band it takes below the plot.
constexpr Integer captionSize = 10;
constexpr Integer captionBand = 24;
} // namespace

void Graph::DrawWhole(Graphics& g)
{
    // A box's event loop could deliver a timer tick that draws into g, not the picture.
    const MessageHold hold;
    Graphics* screen = GT;
    GT = &g;
    SetFontInfo("Helvetica", 10, false, false);
    SetColor(CBlack);
    Printing = true;
    ReDrawAll();
    Printing = false;
    GT = screen;
}

void Graph::PrintGraph(const std::string& setup) { PrintGraph(setup, std::string()); }

void Graph::PrintGraph(const std::string& setup, const std::string& caption)
{
    const Integer band = caption.empty() ? 0 : captionBand;
    std::unique_ptr<Graphics> printer = services().ShowPrinterDialog(setup, FWidth, FHeight + band);
    if (!printer)
        return; // cancelled
    DrawWhole(*printer);
    if (band > 0) {
        Graphics& g = *printer;
        g.TextFont = "Helvetica";
        g.TextSize = captionSize;
        g.Bold = g.Italic = false;
        g.ForeColor = CBlack;
        const auto width = static_cast<Integer>(std::lround(g.StringWidth(caption)));
        g.DrawString(caption, (FWidth - width) / 2, FHeight + band / 2 + captionSize / 2);
    }
    printer.reset(); // releasing the printer's context sends the page
}
