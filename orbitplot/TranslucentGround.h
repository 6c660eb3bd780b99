#pragma once

#include "graphics/PixelBuffer.h"
#include "graphics/Types.h"

class Graph;
class PictureGraphics;

// The ground of a box drawn over the orbit (the legend, the live readout): what lies under it
// shows through, faintly, so that a box never hides a dot outright. On the plot's own picture
// (the screen, a PNG, at any ratio) each pixel under the box is mixed with white, three parts white to one of
// what was there; where no pixels can be mixed (a printer's page, a vector file) the ground is
// white.
//
// A box drawn again over itself after each step keeps what lay under it the first time, and
// takes in only what was drawn into the box since (new dots), so that its own earlier text does
// not show through as a ghost of the last step's numbers.
class TranslucentGround {
public:
    // The ground of box, before the box's contents are drawn; drawn() after them.
    void lay(Graph& graph, const IRect& box);
    void drawn(const Graph& graph);
    // The picture was drawn whole again: what lay under the box is gone.
    void forget();

    // One pixel mixed with white, three parts to one.
    static Pixel faded(Pixel pixel);

private:
    // The context's pixels, where it writes them itself (the screen's picture, a PNG's).
    static PictureGraphics* pixelsOf(const Graph& graph);

    PixelBuffer m_under; // the picture under the box, without the box
    PixelBuffer m_over;  // the box as last drawn
    IRect m_box;
};
