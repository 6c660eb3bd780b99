#pragma once

#include "graphics/Types.h"

class Graph;
class ScrollBar;

// The codes that cross this interface as plain numbers; the numbers themselves are part of it.

// What a click hit (the what of Click and DoublClick).
namespace HitKind {
constexpr Integer Elsewhere = 0;
constexpr Integer AxisTitle = 1;
constexpr Integer AxisLine = 2; // the strip beside a frame edge
constexpr Integer PlotArea = 3;
constexpr Integer PlotTitle = 4;
} // namespace HitKind

// Which edge an axis lies on (its XYType, and the axis of Click and DoublClick; 0 for none). The
// sign tells the far edges, the magnitude X from Y.
namespace AxisType {
constexpr Integer None = 0;
constexpr Integer XBottom = 1;
constexpr Integer XTop = -1;
constexpr Integer YLeft = 2;
constexpr Integer YRight = -2;
} // namespace AxisType

// The arrow keys as the one-character key texts that Graph::HandleNudge takes.
namespace ArrowKey {
constexpr char Left = 28;
constexpr char Right = 29;
constexpr char Up = 30;
constexpr char Down = 31;
} // namespace ArrowKey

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
    virtual ScrollBar* ScBarHQuery(Graph&) { return nullptr; }
    virtual ScrollBar* ScBarVQuery(Graph&) { return nullptr; }
};
