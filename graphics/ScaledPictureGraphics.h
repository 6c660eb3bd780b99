#pragma once

#include "graphics/PictureGraphics.h"

// The drawing context of a Picture whose image has more than one device pixel per logical pixel.
// Coordinates stay logical; each shape is drawn at the device's resolution:
// - filled rectangles cover the device pixels between their scaled edges, so neighbours still meet;
// - lines and rectangle outlines cover the same logical pixels as at ratio 1, each one a block of
//   device pixels, so a one-pixel line is ratio device pixels thick and an axis stays crisp;
// - ovals and polygons are computed on the device's own grid: a 5 x 5 dot becomes a round disk
//   of 10 device pixels at ratio 2, not a 5 x 5 dot with its pixels doubled;
// - text is drawn by the platform's painter at the device's resolution.
class ScaledPictureGraphics : public PictureGraphics {
public:
    ScaledPictureGraphics(PixelBuffer& pixels, std::unique_ptr<Graphics> painter);

    void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
    void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
    void FillRect(Integer x, Integer y, Integer w, Integer h) override;
    void DrawOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillPolygon(const std::vector<Integer>& xy) override;

private:
    // The device box of an oval's logical box: its size scaled and rounded, centred where the
    // logical box is, so that every dot of a plot has the same size wherever it lies.
    Box deviceOvalBox(Integer x, Integer y, Integer w, Integer h) const;
    // Fills the device pixels of logical columns left .. right of logical row y.
    void fillLogicalSpan(Integer y, const Span& span);
    // The logical rows and columns that hold device pixels of the picture: up to these.
    Integer lastLogicalRow() const;
    Integer lastLogicalColumn() const;
    // Whether logical pixel (x, y) lies within those.
    bool holdsLogical(Integer x, Integer y) const;
};
