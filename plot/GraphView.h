#pragma once

#include "graphics/Picture.h"
#include "graphics/Types.h"

// Where a Graph is shown: a widget on the desktop, a canvas in a browser, a file's picture in
// the trace tool. The graph asks it for its size and resolution and for a repaint, and the view
// forwards paint, mouse and key events to the graph's Event_ operations.
class GraphView {
public:
    virtual ~GraphView() = default;

    // The view's size in its logical pixels.
    virtual Integer ViewWidth() const = 0;
    virtual Integer ViewHeight() const = 0;
    // Device pixels per logical pixel of the screen the view is on.
    virtual double DeviceRatio() const = 0;
    // Paint again soon, through Graph::Event_Paint, once control returns to the event loop.
    virtual void RequestPaint() = 0;
    // The colour of the one-pixel line round the view.
    virtual Color FrameColor() const = 0;
    // How the graph's pictures draw their text.
    virtual PixelPainter Painter() const = 0;
};
