/*
 * Draws an arrow or particle marker so that it can be lifted off without redrawing the plot. Both
 * draw methods erase the previous mark, then drawKept copies one square of pixels before and after
 * drawing. erase compares the picture with the second copy and puts back the first.
 */
#include "orbitplot/MovingArrow.h"

#include "graphics/Picture.h"
#include "orbitplot/OrbitOverlays.h"
#include "orbitplot/ParticleMarker.h"
#include "plot/Graph.h"

#include <optional>
#include <utility>

void MovingArrow::forget()
{
    m_under = PixelBuffer();
    m_over = PixelBuffer();
}

PixelBuffer MovingArrow::keptSquare(const Graph& graph) const
{
    return graph.GPict->region(m_left, m_top, m_size, m_size);
}

void MovingArrow::erase(Graph& graph)
{
    if (!onPicture(graph))
        return; // a printer's page: the picture's arrow stays as it was kept
    if (!m_under.isEmpty() && keptSquare(graph) == m_over)
        graph.GPict->putRegion(m_under, m_left, m_top);
    forget();
}

bool MovingArrow::onPicture(const Graph& graph) { return graph.GPict && graph.GT == graph.GPict->graphics(); }

template <typename Drawing>
void MovingArrow::drawKept(Graph& graph, std::pair<Integer, Integer> pixel, Integer box, Drawing drawing)
{
    // With box 10, pixel (100, 50) gives left 90, top 40 and side 21, the pixel in the centre.
    m_left = pixel.first - box;
    m_top = pixel.second - box;
    m_size = 2 * box + 1;
    m_under = keptSquare(graph);
    drawing();
    m_over = keptSquare(graph);
}

void MovingArrow::draw(Graph& graph, Point from, Point at)
{
    if (!onPicture(graph)) {
        OrbitOverlays::drawArrow(graph, from, at);
        return;
    }
    erase(graph);
    const std::optional<std::pair<Integer, Integer>> pixel = OrbitOverlays::arrowPixel(graph, at);
    if (!pixel)
        return; // the arrow would not be drawn either
    // drawArrow may still draw nothing, as when a corner leaves the frame; both copies are then
    // equal.
    drawKept(graph, *pixel, OrbitOverlays::arrowBox, [&] { OrbitOverlays::drawArrow(graph, from, at); });
}

void MovingArrow::drawParticle(Graph& graph, std::optional<Point> from, Point at)
{
    if (!onPicture(graph)) {
        ParticleMarker::draw(graph, from, at);
        return;
    }
    // Must precede drawKept, or an overlapping old marker would be kept as background.
    erase(graph);
    const std::optional<std::pair<Integer, Integer>> pixel = ParticleMarker::pixelOf(graph, at);
    if (!pixel)
        return;
    drawKept(graph, *pixel, ParticleMarker::box, [&] { ParticleMarker::draw(graph, from, at); });
}

void MovingArrow::keepDrawnOver(const Graph& graph)
{
    if (m_under.isEmpty() || !onPicture(graph))
        return;
    const PixelBuffer now = keptSquare(graph);
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.row(y)[x] != m_over.row(y)[x])
                m_under.row(y)[x] = now.row(y)[x];
    // Without this the next erase would find the square changed and leave the arrow standing.
    m_over = now;
}
