#pragma once

#include "gui/Types.h"

class Graph;
class QScrollBar;

// What a Graph asks of the window that hosts it. Every event is optional: the defaults do nothing
// and answer none. Events run synchronously inside the graph operation that raises them, so a
// handler may call back into the graph.
class GraphHost {
public:
    virtual ~GraphHost() = default;

    // At the end of opening: the host configures titles and axes and calls DefineGraph.
    virtual void Open(Graph&) {}
    virtual void Close(Graph&) {}
    // The user dragged out this rectangle (picture coordinates, x1 <= x2, y1 <= y2).
    virtual void DragSelect(Graph&, Integer /*x1*/, Integer /*y1*/, Integer /*x2*/, Integer /*y2*/) {}
    // A click within 30 ticks of the last reported Click; what and axis are the hit codes.
    virtual void DoublClick(Graph&, Integer /*what*/, Integer /*axis*/, Integer /*x*/, Integer /*y*/) {}
    virtual void Click(Graph&, Integer /*what*/, Integer /*axis*/, Integer /*x*/, Integer /*y*/) {}
    // The frame was laid out again and the picture wiped: draw the data again.
    virtual void DrawContent(Graph&) {}
    // Scroll bars that pan the picture, or none (asked once while opening).
    virtual QScrollBar* ScBarHQuery(Graph&) { return nullptr; }
    virtual QScrollBar* ScBarVQuery(Graph&) { return nullptr; }
};
