#pragma once

#include "graphics/PixelBuffer.h"
#include "graphics/Types.h"
#include "sim/Point.h"

#include <optional>

class Graph;

// The arrow at the latest point while points are drawn one by one: before the next one is drawn
// it is taken away again by putting back the pixels it covered, so only the latest point carries
// an arrow. Works on the graph's own picture only; a printer gets its arrow in the full redraw.
class MovingArrow {
public:
    // Puts back what the arrow covered, if the arrow is still on the graph's picture as drawn.
    void erase(Graph& graph);
    // Takes the previous arrow away, keeps the pixels the new one will cover, then draws it.
    void draw(Graph& graph, Point from, Point at);
    // The same with the particle's marker (ParticleMarker.h) for the arrow; from is none where
    // the latest point begins a run and so gives no direction.
    void drawParticle(Graph& graph, std::optional<Point> from, Point at);
    // What was drawn over the arrow since (the legend, the notes) belongs to the picture: it
    // stays when the arrow is taken away.
    void keepDrawnOver(const Graph& graph);
    // The picture was redrawn or cleared: what was kept no longer belongs there.
    void forget();

private:
    static bool onPicture(const Graph& graph);
    PixelBuffer keptSquare(const Graph& graph) const;
    // Keeps the square of box pixels either way of the pixel, draws, keeps what was drawn.
    template <typename Drawing>
    void drawKept(Graph& graph, std::pair<Integer, Integer> pixel, Integer box, Drawing drawing);

    PixelBuffer m_under; // the pixels before the arrow was drawn
    PixelBuffer m_over;  // the same square with the arrow: if it changed, the picture was redrawn
                         // and nothing is to be put back
    Integer m_left = 0;
    Integer m_top = 0;
    Integer m_size = 0; // the kept square's side
};
